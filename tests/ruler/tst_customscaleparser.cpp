#include "CustomScaleTestHelpers.h"
#include "ruler/QtCustomScaleParser.h"

#include <QtTest>

#include <cmath>

using namespace CustomScaleTest;

namespace {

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

// What a span and a length or a ratio make of a custom scale, and what
// typed text gives in English and German, with the messages for input that
// gives none.
class TestCustomScaleParser : public QObject
{
    Q_OBJECT

private slots:
    void fromLength_data();
    void fromLength();
    void fromRatio_data();
    void fromRatio();
    void parse_data();
    void parse();
};

void TestCustomScaleParser::fromLength_data()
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

void TestCustomScaleParser::fromLength()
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

void TestCustomScaleParser::fromRatio_data()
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

void TestCustomScaleParser::fromRatio()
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

void TestCustomScaleParser::parse_data()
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
    QTest::newRow("en feet sign") << en << "12'" << 120.0 << 1.0 << "'" << 10.0 << none;
    QTest::newRow("en inch sign") << en << "6\"" << 120.0 << 1.0 << "\"" << 20.0 << none;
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

void TestCustomScaleParser::parse()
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

QTEST_GUILESS_MAIN(TestCustomScaleParser)

#include "tst_customscaleparser.moc"
