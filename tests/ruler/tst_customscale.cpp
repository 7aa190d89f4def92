#include "ruler/QtCustomScale.h"
#include "ruler/QtCustomScaleParser.h"
#include "ruler/QtPixelsAt100.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

constexpr double kRelative = 1e-4;
// Pixels of a logical centimetre at 96 dots per inch.
constexpr double kCm96 = 96 / 2.54;

using Definition = QtCustomScale::Definition;

bool near(double rActual, double rExpected)
{
    return std::abs(rActual - rExpected) <= kRelative * std::abs(rExpected);
}

// Checks a parser's result against a table row: the message (a part of
// it) when one is expected, else a valid scale of the unit and the pixels
// per unit.
void verifyResult(const QtCustomScaleParser::Result &result, const QString &strError,
                  const QString &strUnit, double rPixelsPerUnit)
{
    if (!strError.isEmpty()) {
        QVERIFY2(result.strError.contains(strError), qPrintable(result.strError));
        QVERIFY(!result.isValid());
        QVERIFY(!result.scale.isValid());
        return;
    }
    QVERIFY2(result.isValid(), qPrintable(result.strError));
    QVERIFY(result.scale.isValid());
    QCOMPARE(result.scale.unit(), strUnit);
    QVERIFY2(near(result.scale.pixelsPerUnit(), rPixelsPerUnit),
             qPrintable(QString::number(result.scale.pixelsPerUnit())));
}

} // namespace

Q_DECLARE_METATYPE(QtCustomScale)

// A scale of the user's own: the arithmetic of a span and a length or a
// ratio, the ticks it gets, what typed text gives in English and German,
// saving it in its section, and pixels counted at 100 % scaling.
class TestCustomScale : public QObject
{
    Q_OBJECT

private slots:
    void fromLength_data();
    void fromLength();
    void fromRatio_data();
    void fromRatio();
    void ticks_data();
    void ticks();
    void pixelsAt100_data();
    void pixelsAt100();
    void parse_data();
    void parse();
    void describe_data();
    void describe();
    void saveAndLoad_data();
    void saveAndLoad();
    void loadUnusable_data();
    void loadUnusable();
};

void TestCustomScale::fromLength_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<QString>("error");

    QTest::newRow("wall of 4.2 m") << 300.0 << 4.2 << "m" << 300 / 4.2 << QString();
    QTest::newRow("12 ft") << 120.0 << 12.0 << "ft" << 10.0 << QString();
    QTest::newRow("fraction of a pixel") << 37.5 << 1500.0 << "mm" << 0.025 << QString();
    QTest::newRow("unit of ten characters") << 50.0 << 2.0 << "kilometres" << 25.0 << QString();
    QTest::newRow("zero length") << 300.0 << 0.0 << "m" << 0.0 << "greater than zero";
    QTest::newRow("negative length") << 300.0 << -4.2 << "m" << 0.0 << "greater than zero";
    QTest::newRow("no number") << 300.0 << std::nan("") << "m" << 0.0 << "greater than zero";
    QTest::newRow("zero span") << 0.0 << 4.2 << "m" << 0.0 << "span is 0 px";
    QTest::newRow("unit too long") << 300.0 << 4.2 << "kilometres!" << 0.0 << "at most 10";
    QTest::newRow("too tiny a scale") << 1.0 << 1e308 * 10 << "m" << 0.0 << "greater than zero";
    QTest::newRow("too large a scale") << 1e300 << 1e-300 << "m" << 0.0 << "too small or too large";
}

void TestCustomScale::fromLength()
{
    QFETCH(double, span);
    QFETCH(double, length);
    QFETCH(QString, unit);
    QFETCH(double, pixelsPerUnit);
    QFETCH(QString, error);

    const auto result = QtCustomScaleParser::fromLength(span, length, unit);
    verifyResult(result, error, unit, pixelsPerUnit);
    if (QTest::currentTestFailed() || !error.isEmpty())
        return;
    QCOMPARE(result.scale.definition(), Definition::Length);
    // The span reads the typed length.
    QVERIFY(near(result.scale.value(span), length));
    QVERIFY(near(result.scale.pixels(length), span));
}

void TestCustomScale::fromRatio_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("screen");
    QTest::addColumn<double>("drawing");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<QString>("error");

    // 1:500 at 96 dpi: a centimetre (37.8 px) is 5 m.
    QTest::newRow("1:500") << 96.0 << 1.0 << 1.0 << 500.0 << "m" << kCm96 / 5 << QString();
    QTest::newRow("1:500 calibrated 1.25")
        << 96.0 << 1.25 << 1.0 << 500.0 << "m" << 1.25 * kCm96 / 5 << QString();
    QTest::newRow("1:500 at 144 dpi")
        << 144.0 << 1.0 << 1.0 << 500.0 << "m" << 1.5 * kCm96 / 5 << QString();
    QTest::newRow("1:500 at 144 dpi calibrated 0.8")
        << 144.0 << 0.8 << 1.0 << 500.0 << "m" << 0.8 * 1.5 * kCm96 / 5 << QString();
    QTest::newRow("1:25 000, still metres")
        << 96.0 << 1.0 << 1.0 << 25000.0 << "m" << kCm96 / 250 << QString();
    QTest::newRow("1:99 999, still metres")
        << 96.0 << 1.0 << 1.0 << 99999.0 << "m" << kCm96 / 999.99 << QString();
    QTest::newRow("1:100 000, a kilometre to the centimetre")
        << 96.0 << 1.0 << 1.0 << 100000.0 << "km" << kCm96 << QString();
    QTest::newRow("1:1 000 000") << 96.0 << 1.0 << 1.0 << 1e6 << "km" << kCm96 / 10 << QString();
    QTest::newRow("2:1, a detail enlarged")
        << 96.0 << 1.0 << 2.0 << 1.0 << "m" << kCm96 * 200 << QString();
    QTest::newRow("1:0") << 96.0 << 1.0 << 1.0 << 0.0 << QString() << 0.0 << "greater than zero";
    QTest::newRow("0:1") << 96.0 << 1.0 << 0.0 << 1.0 << QString() << 0.0 << "greater than zero";
    QTest::newRow("1:-500") << 96.0 << 1.0 << 1.0 << -500.0 << QString() << 0.0
                            << "greater than zero";
}

void TestCustomScale::fromRatio()
{
    QFETCH(double, dpi);
    QFETCH(double, factor);
    QFETCH(double, screen);
    QFETCH(double, drawing);
    QFETCH(QString, unit);
    QFETCH(double, pixelsPerUnit);
    QFETCH(QString, error);

    const auto result = QtCustomScaleParser(dpi, factor).fromRatio(screen, drawing);
    verifyResult(result, error, unit, pixelsPerUnit);
    if (QTest::currentTestFailed() || !error.isEmpty())
        return;
    QCOMPARE(result.scale.definition(), Definition::Ratio);
    QVERIFY(near(result.scale.ratio(), drawing / screen));
}

void TestCustomScale::ticks_data()
{
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("subdivisions");
    QTest::addColumn<int>("decimals");

    // At 96 dpi labelled ticks need 37.8 px.
    QTest::newRow("a centimetre per unit") << kCm96 << 96.0 << 1.0 << 10 << 0;
    QTest::newRow("just short of a centimetre") << kCm96 - 0.01 << 96.0 << 2.0 << 10 << 0;
    QTest::newRow("20 px per unit") << 20.0 << 96.0 << 2.0 << 10 << 0;
    QTest::newRow("10 px per unit") << 10.0 << 96.0 << 5.0 << 5 << 0;
    QTest::newRow("5 px per unit") << 5.0 << 96.0 << 10.0 << 10 << 0;
    // Exactly a centimetre to 5 m, as 1:500 gives: no rounding pushes it
    // to 10.
    QTest::newRow("1:500 in metres") << kCm96 / 5 << 96.0 << 5.0 << 5 << 0;
    // At 120 dpi the ratio's arithmetic lands a hair short of the
    // centimetre.
    QTest::newRow("1:500 at 120 dpi")
        << QtCustomScaleParser(120.0).fromRatio(1, 500).scale.pixelsPerUnit() << 120.0 << 5.0 << 5
        << 0;
    QTest::newRow("1:1000 at 120 dpi")
        << QtCustomScaleParser(120.0).fromRatio(1, 1000).scale.pixelsPerUnit() << 120.0 << 10.0
        << 10 << 0;
    QTest::newRow("1:25 000 in metres") << kCm96 / 250 << 96.0 << 500.0 << 5 << 0;
    QTest::newRow("1:1 000 000 in kilometres") << kCm96 / 10 << 96.0 << 10.0 << 10 << 0;
    QTest::newRow("a tenth per centimetre") << kCm96 * 10 << 96.0 << 0.1 << 10 << 1;
    QTest::newRow("1000 px per unit") << 1000.0 << 96.0 << 0.05 << 5 << 2;
    QTest::newRow("1:1 in metres") << kCm96 * 100 << 96.0 << 0.01 << 10 << 2;
    QTest::newRow("enlarged 2:1 in metres") << kCm96 * 200 << 96.0 << 0.005 << 5 << 3;
    QTest::newRow("tiny scale") << 1e-5 << 96.0 << 5e6 << 5 << 0;
    // A larger resolution needs more pixels between labels.
    QTest::newRow("a centimetre at 96, at 144") << kCm96 << 144.0 << 2.0 << 10 << 0;
    QTest::newRow("100 px per unit at 120") << 100.0 << 120.0 << 0.5 << 5 << 1;
    QTest::newRow("no scale") << 0.0 << 96.0 << 0.0 << 0 << 0;
    QTest::newRow("no resolution") << 10.0 << 0.0 << 0.0 << 0 << 0;
}

void TestCustomScale::ticks()
{
    QFETCH(double, pixelsPerUnit);
    QFETCH(double, dpi);
    QFETCH(double, step);
    QFETCH(int, subdivisions);
    QFETCH(int, decimals);

    const QtCustomScale::Ticks ticks = QtCustomScale::ticks(pixelsPerUnit, dpi);
    QCOMPARE(ticks.isValid(), step > 0.0);
    if (!ticks.isValid())
        return;
    QVERIFY2(near(ticks.rStep, step), qPrintable(QString::number(ticks.rStep)));
    QCOMPARE(ticks.nSubdivisions, subdivisions);
    QCOMPARE(ticks.nDecimals, decimals);
    const double rCentimetre = dpi / 2.54;
    QVERIFY(near(ticks.rStepPixels, step * pixelsPerUnit));
    QVERIFY(ticks.rStepPixels >= rCentimetre * (1 - kRelative));
    // Minor ticks a logical millimetre apart at least.
    QVERIFY(ticks.rMinorPixels >= rCentimetre / 10 * (1 - kRelative));
    QVERIFY(near(ticks.rMinorPixels * subdivisions, ticks.rStepPixels));
    // The same through a scale.
    const QtCustomScale scale(QStringLiteral("u"), pixelsPerUnit, Definition::Length);
    QCOMPARE(scale.ticks(dpi).rStep, ticks.rStep);
}

void TestCustomScale::pixelsAt100_data()
{
    QTest::addColumn<double>("device");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("at100");

    QTest::newRow("150 px at 144 dpi") << 150.0 << 144.0 << 100.0;
    QTest::newRow("125 px at 120 dpi") << 125.0 << 120.0 << 100.0;
    QTest::newRow("100 px at 96 dpi") << 100.0 << 96.0 << 100.0;
    QTest::newRow("1 px at 144 dpi") << 1.0 << 144.0 << 2.0 / 3;
    QTest::newRow("before the zero at 120 dpi") << -30.0 << 120.0 << -24.0;
    QTest::newRow("no resolution") << 150.0 << 0.0 << 150.0;
}

void TestCustomScale::pixelsAt100()
{
    QFETCH(double, device);
    QFETCH(double, dpi);
    QFETCH(double, at100);

    QVERIFY(near(QtPixelsAt100::fromDevice(device, dpi), at100));
    QVERIFY(near(QtPixelsAt100::toDevice(at100, dpi), device));
}

void TestCustomScale::parse_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<QString>("error");

    const QString en = QStringLiteral("en_US");
    const QString de = QStringLiteral("de_DE");
    const QString none;

    QTest::newRow("en 4.2 m") << en << "4.2 m" << 300.0 << 1.0 << "m" << 300 / 4.2 << none;
    QTest::newRow("en 12 ft") << en << "12 ft" << 120.0 << 1.0 << "ft" << 10.0 << none;
    QTest::newRow("en 350mm") << en << "350mm" << 700.0 << 1.0 << "mm" << 2.0 << none;
    QTest::newRow("en blanks around") << en << "  .5  yd " << 40.0 << 1.0 << "yd" << 80.0 << none;
    QTest::newRow("en free unit name")
        << en << "3 Fuß lang" << 90.0 << 1.0 << "Fuß lang" << 30.0 << none;
    QTest::newRow("en thousands") << en << "1,000 m" << 500.0 << 1.0 << "m" << 0.5 << none;
    QTest::newRow("en thousands with a blank")
        << en << "1 500 m" << 300.0 << 1.0 << "m" << 0.2 << none;
    QTest::newRow("en 1:500") << en << "1:500" << 0.0 << 1.0 << "m" << kCm96 / 5 << none;
    QTest::newRow("en 1 : 25 000")
        << en << "1 : 25 000" << 0.0 << 1.0 << "m" << kCm96 / 250 << none;
    QTest::newRow("en 1:25,000") << en << "1:25,000" << 0.0 << 1.0 << "m" << kCm96 / 250 << none;
    QTest::newRow("en 1:100000") << en << "1:100000" << 0.0 << 1.0 << "km" << kCm96 << none;
    QTest::newRow("en 1:500 calibrated")
        << en << "1:500" << 0.0 << 1.25 << "m" << 1.25 * kCm96 / 5 << none;

    QTest::newRow("en empty") << en << "" << 300.0 << 1.0 << none << 0.0
                              << "Type what the span represents";
    QTest::newRow("en blanks only")
        << en << "   " << 300.0 << 1.0 << none << 0.0 << "Type what the span represents";
    QTest::newRow("en words") << en << "four metres" << 300.0 << 1.0 << none << 0.0
                              << "\"four metres\" is neither a length with a unit";
    QTest::newRow("en unit first")
        << en << "m 4.2" << 300.0 << 1.0 << none << 0.0 << "is neither a length";
    QTest::newRow("en decimal comma")
        << en << "4,2 m" << 300.0 << 1.0 << none << 0.0 << "\"4,2 m\" is neither";
    QTest::newRow("en zero") << en << "0 m" << 300.0 << 1.0 << none << 0.0
                             << "The length must be greater than zero.";
    QTest::newRow("en negative") << en << "-4.2 m" << 300.0 << 1.0 << none << 0.0
                                 << "greater than zero";
    QTest::newRow("en no unit") << en << "4.2" << 300.0 << 1.0 << none << 0.0
                                << "Add the unit's name after the number, such as \"4.2 m\".";
    QTest::newRow("en unit too long")
        << en << "4.2 kilometresx" << 300.0 << 1.0 << none << 0.0
        << "The unit's name \"kilometresx\" is too long: use at most 10 characters.";
    QTest::newRow("en zero span") << en << "4.2 m" << 0.0 << 1.0 << none << 0.0
                                  << "The span is 0 px long";
    QTest::newRow("en 1:0") << en << "1:0" << 0.0 << 1.0 << none << 0.0
                            << "Both sides of a ratio must be greater than zero";
    QTest::newRow("en 1:") << en << "1:" << 0.0 << 1.0 << none << 0.0
                           << "\"1:\" is not a ratio such as \"1:500\".";
    QTest::newRow("en 1:2:3") << en << "1:2:3" << 0.0 << 1.0 << none << 0.0 << "is not a ratio";
    QTest::newRow("en 1:abc") << en << "1:abc" << 0.0 << 1.0 << none << 0.0 << "is not a ratio";

    QTest::newRow("de 4,2 m") << de << "4,2 m" << 300.0 << 1.0 << "m" << 300 / 4.2 << none;
    QTest::newRow("de decimal point") << de << "4.2 m" << 300.0 << 1.0 << "m" << 300 / 4.2 << none;
    QTest::newRow("de 2,5 Fuß") << de << "2,5 Fuß" << 100.0 << 1.0 << "Fuß" << 40.0 << none;
    QTest::newRow("de 1:25.000") << de << "1:25.000" << 0.0 << 1.0 << "m" << kCm96 / 250 << none;
    QTest::newRow("de 1:25 000") << de << "1:25 000" << 0.0 << 1.0 << "m" << kCm96 / 250 << none;
    QTest::newRow("de 1:1.000.000")
        << de << "1:1.000.000" << 0.0 << 1.0 << "km" << kCm96 / 10 << none;
    QTest::newRow("de zero") << de << "0,0 m" << 300.0 << 1.0 << none << 0.0
                             << "The length must be greater than zero.";
    QTest::newRow("de no unit") << de << "4,2" << 300.0 << 1.0 << none << 0.0
                                << "Add the unit's name after the number, such as \"4,2 m\".";
    QTest::newRow("de words") << de << "vier Meter" << 300.0 << 1.0 << none << 0.0
                              << "\"vier Meter\" is neither";
    QTest::newRow("de 1:0,0") << de << "1:0,0" << 0.0 << 1.0 << none << 0.0
                              << "Both sides of a ratio";
}

void TestCustomScale::parse()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, span);
    QFETCH(double, factor);
    QFETCH(QString, unit);
    QFETCH(double, pixelsPerUnit);
    QFETCH(QString, error);

    const QtCustomScaleParser parser(96.0, factor, QLocale(locale));
    verifyResult(parser.parse(text, span), error, unit, pixelsPerUnit);
}

void TestCustomScale::describe_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QtCustomScale>("scale");
    QTest::addColumn<QString>("text");

    const QtCustomScale length(QStringLiteral("m"), 300 / 4.2, Definition::Length);
    const QtCustomScale ratio(QStringLiteral("m"), kCm96 / 250, Definition::Ratio, 25000);
    const QtCustomScale big(QStringLiteral("ft"), 1234.5, Definition::Length);
    QTest::newRow("en length") << "en_US" << length << "1 m = 71.4 px";
    QTest::newRow("de length") << "de_DE" << length << "1 m = 71,4 px";
    QTest::newRow("en ratio") << "en_US" << ratio << "1:25,000, 1 m = 0.151 px";
    QTest::newRow("de ratio") << "de_DE" << ratio << "1:25.000, 1 m = 0,151 px";
    QTest::newRow("en large") << "en_US" << big << "1 ft = 1,235 px";
    QTest::newRow("no scale") << "en_US" << QtCustomScale() << QString();
}

void TestCustomScale::describe()
{
    QFETCH(QString, locale);
    QFETCH(QtCustomScale, scale);
    QFETCH(QString, text);
    QCOMPARE(scale.describe(QLocale(locale)), text);
}

void TestCustomScale::saveAndLoad_data()
{
    QTest::addColumn<QtCustomScale>("scale");

    QTest::newRow("length") << QtCustomScale(QStringLiteral("m"), 300 / 4.2, Definition::Length);
    QTest::newRow("ratio") << QtCustomScale(QStringLiteral("km"), kCm96 / 10 * 1.07,
                                            Definition::Ratio, 1e6 / 3);
    QTest::newRow("tiny") << QtCustomScale(QStringLiteral("ly"), 1.234567890123e-17,
                                           Definition::Length);
    QTest::newRow("0.1 + 0.2") << QtCustomScale(QStringLiteral("u"), 0.1 + 0.2, Definition::Length);
    QTest::newRow("unit not ASCII")
        << QtCustomScale(QStringLiteral("Fuß²"), 7.5, Definition::Length);
    QTest::newRow("unit with separators")
        << QtCustomScale(QStringLiteral("a,b;c=d"), 7.5, Definition::Length);
    QTest::newRow("unit with quotes and @")
        << QtCustomScale(QStringLiteral("@\"x\" #"), 7.5, Definition::Length);
    QTest::newRow("unit with blanks around")
        << QtCustomScale(QStringLiteral(" ft "), 7.5, Definition::Length);
    QTest::newRow("no scale") << QtCustomScale();
}

void TestCustomScale::saveAndLoad()
{
    QFETCH(QtCustomScale, scale);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString strFile = dir.filePath(QStringLiteral("Tavimet.ini"));
    {
        QSettings settings(strFile, QSettings::IniFormat);
        settings.setValue(QStringLiteral("m_eMetric"), 2);
        // A scale saved before is replaced.
        QtCustomScale(QStringLiteral("old"), 1.0, Definition::Ratio, 2.0).save(settings);
        scale.save(settings);
    }
    QSettings settings(strFile, QSettings::IniFormat);
    const QtCustomScale loaded = QtCustomScale::load(settings);
    QCOMPARE(loaded.isValid(), scale.isValid());
    if (scale.isValid())
        QVERIFY(loaded == scale);
    // The other keys stay as they were; no scale leaves no section.
    QCOMPARE(settings.value(QStringLiteral("m_eMetric")).toString(), QStringLiteral("2"));
    QCOMPARE(settings.childGroups().contains(QtCustomScale::kGroup), scale.isValid());
}

void TestCustomScale::loadUnusable_data()
{
    QTest::addColumn<QByteArray>("file");

    const QByteArray good = "[CustomScale]\nm_strUnit=m\nm_rPixelsPerUnit=71.4\n"
                            "m_eDefinition=0\n";
    QTest::newRow("no section") << QByteArray("[General]\nm_eMetric=1\n");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("no unit") << QByteArray("[CustomScale]\nm_rPixelsPerUnit=71.4\n"
                                           "m_eDefinition=0\n");
    QTest::newRow("empty unit") << QByteArray(good).replace("m_strUnit=m", "m_strUnit=");
    QTest::newRow("unit too long")
        << QByteArray(good).replace("m_strUnit=m", "m_strUnit=kilometresxx");
    QTest::newRow("unit a list") << QByteArray(good).replace("m_strUnit=m", "m_strUnit=a, b");
    QTest::newRow("pixels not a number") << QByteArray(good).replace("=71.4", "=abc");
    QTest::newRow("pixels zero") << QByteArray(good).replace("=71.4", "=0");
    QTest::newRow("pixels negative") << QByteArray(good).replace("=71.4", "=-71.4");
    QTest::newRow("pixels infinite") << QByteArray(good).replace("=71.4", "=inf");
    QTest::newRow("pixels missing") << QByteArray(good).replace("m_rPixelsPerUnit=71.4\n", "");
    QTest::newRow("definition unknown")
        << QByteArray(good).replace("m_eDefinition=0", "m_eDefinition=7");
    QTest::newRow("definition missing") << QByteArray(good).replace("m_eDefinition=0\n", "");
    QTest::newRow("ratio without its ratio")
        << QByteArray(good).replace("m_eDefinition=0", "m_eDefinition=1");
    QTest::newRow("ratio of zero")
        << QByteArray(good).replace("m_eDefinition=0", "m_eDefinition=1\nm_rRatio=0");
}

void TestCustomScale::loadUnusable()
{
    QFETCH(QByteArray, file);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString strFile = dir.filePath(QStringLiteral("Tavimet.ini"));
    QFile out(strFile);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    QSettings settings(strFile, QSettings::IniFormat);
    QVERIFY(!QtCustomScale::load(settings).isValid());
}

QTEST_GUILESS_MAIN(TestCustomScale)

#include "tst_customscale.moc"
