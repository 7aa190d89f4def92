/*
 * Tests user-defined scales, from the spacing of their ticks and their description to their
 * storage in an INI file, along with the conversion of device pixels to pixels at 96 dpi. The
 * table slots build scales directly or through QtCustomScaleParser, and the tests compare most
 * numbers with near, which allows a small relative error. The storage tests write real files in a
 * temporary directory: one saves and reads back, the other feeds broken sections to load and
 * expects an invalid scale.
 */
#include "CustomScaleTestHelpers.h"
#include "base/QtCustomScale.h"
#include "base/QtCustomScaleParser.h"
#include "base/QtPixelsAt100.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace CustomScaleTest;

// Lets a QtCustomScale be a column of a test table, which addColumn and QFETCH handle by metatype.
// It has to stand outside any namespace and before the first such use.
Q_DECLARE_METATYPE(QtCustomScale)

// A scale of the user's own: the ticks it gets, the line that states it,
// saving it in its section and reading it back, and pixels counted at
// 100 % scaling.
class TestCustomScale : public QObject
{
    Q_OBJECT

private slots:
    void ticks_data();
    void ticks();
    void pixelsAt100_data();
    void pixelsAt100();
    void describe_data();
    void describe();
    void saveAndLoad_data();
    void saveAndLoad();
    void loadUnusable_data();
    void loadUnusable();
};

void TestCustomScale::ticks_data()
{
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("subdivisions");
    QTest::addColumn<int>("decimals");

    // At 96 dpi labelled ticks need 37.8 px.
    QTest::newRow("a centimetre per unit") << kCm96 << 96.0 << 1.0 << 10 << 0;
    // Only 0.03 % short, yet the step must go up to 2. Any tolerance that accepts the 1:500 rows
    // has to be finer than this.
    QTest::newRow("just short of a centimetre") << kCm96 - 0.01 << 96.0 << 2.0 << 10 << 0;
    QTest::newRow("20 px per unit") << 20.0 << 96.0 << 2.0 << 10 << 0;
    // Steps are 1, 2 or 5 times a power of ten. A step of 2 would give 20 px, less than 37.8, so 5
    // with 50 px is the first that fits. Steps starting with 5 are divided into 5, the others into
    // 10.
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
    // A metre is 0.004 cm at this ratio, or 0.151 px: 200 m would take 30 px, too few, and 500 m
    // take 75.6 px.
    QTest::newRow("1:25 000 in metres") << kCm96 / 250 << 96.0 << 500.0 << 5 << 0;
    QTest::newRow("1:1 000 000 in kilometres") << kCm96 / 10 << 96.0 << 10.0 << 10 << 0;
    QTest::newRow("a tenth per centimetre") << kCm96 * 10 << 96.0 << 0.1 << 10 << 1;
    QTest::newRow("1000 px per unit") << 1000.0 << 96.0 << 0.05 << 5 << 2;
    QTest::newRow("1:1 in metres") << kCm96 * 100 << 96.0 << 0.01 << 10 << 2;
    // Decimals are as many as the step needs: 0.005 takes three, and steps from 1 up take none.
    QTest::newRow("enlarged 2:1 in metres") << kCm96 * 200 << 96.0 << 0.005 << 5 << 3;
    QTest::newRow("tiny scale") << 1e-5 << 96.0 << 5e6 << 5 << 0;
    // A larger resolution needs more pixels between labels.
    QTest::newRow("a centimetre at 96, at 144") << kCm96 << 144.0 << 2.0 << 10 << 0;
    // At 120 dpi labels need 47.2 px, so 0.5 with 50 px fits and 0.2 with 20 px doesn't.
    QTest::newRow("100 px per unit at 120") << 100.0 << 120.0 << 0.5 << 5 << 1;
    // Without pixels per unit or without a resolution there are no ticks; a step of 0 in the table
    // stands for an invalid result.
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
    // The slack lets through the steps that rounding leaves a hair short of the centimetre.
    QVERIFY(ticks.rStepPixels >= rCentimetre * (1 - kRelative));
    // Minor ticks a logical millimetre apart at least.
    QVERIFY(ticks.rMinorPixels >= rCentimetre / 10 * (1 - kRelative));
    QVERIFY(near(ticks.rMinorPixels * subdivisions, ticks.rStepPixels));
    // The same through a scale.
    const QtCustomScale scale(QStringLiteral("u"), pixelsPerUnit, Definition::Length);
    // The scale's own method must give the same step as the static function.
    QCOMPARE(scale.ticks(dpi).rStep, ticks.rStep);
}

void TestCustomScale::pixelsAt100_data()
{
    QTest::addColumn<double>("device");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("at100");

    // Device pixels times 96 / dpi: 150 * 96 / 144 = 100.
    QTest::newRow("150 px at 144 dpi") << 150.0 << 144.0 << 100.0;
    QTest::newRow("125 px at 120 dpi") << 125.0 << 120.0 << 100.0;
    QTest::newRow("100 px at 96 dpi") << 100.0 << 96.0 << 100.0;
    QTest::newRow("1 px at 144 dpi") << 1.0 << 144.0 << 2.0 / 3;
    QTest::newRow("before the zero at 120 dpi") << -30.0 << 120.0 << -24.0;
    // With no resolution to divide by, the value passes through unchanged in both directions.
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

void TestCustomScale::describe_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QtCustomScale>("scale");
    QTest::addColumn<QString>("text");

    // 300 px covering 4.2 m make 71.43 px per metre, shown with three significant digits as 71.4.
    const QtCustomScale length(QStringLiteral("m"), 300 / 4.2, Definition::Length);
    const QtCustomScale ratio(QStringLiteral("m"), kCm96 / 250, Definition::Ratio, 25000);
    const QtCustomScale big(QStringLiteral("ft"), 1234.5, Definition::Length);
    QTest::newRow("en length") << "en_US" << length << "1 m = 71.4 px";
    QTest::newRow("de length") << "de_DE" << length << "1 m = 71,4 px";
    QTest::newRow("en ratio") << "en_US" << ratio << "1:25,000, 1 m = 0.151 px";
    QTest::newRow("de ratio") << "de_DE" << ratio << "1:25.000, 1 m = 0,151 px";
    // From 1000 up the whole number is kept instead of three digits, and 1234.5 rounds up to 1235.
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
    // The sum is 0.30000000000000004 as a double; written with fewer than 17 significant digits it
    // would come back as a different number.
    QTest::newRow("0.1 + 0.2") << QtCustomScale(QStringLiteral("u"), 0.1 + 0.2, Definition::Length);
    QTest::newRow("unit not ASCII")
        << QtCustomScale(QStringLiteral("Fuß²"), 7.5, Definition::Length);
    // In an INI file a bare comma makes a value a list, and a bare semicolon starts a comment, so
    // such a unit survives only if it is quoted when written.
    QTest::newRow("unit with separators")
        << QtCustomScale(QStringLiteral("a,b;c=d"), 7.5, Definition::Length);
    // QSettings gives a leading @ a meaning of its own, and quotes mark where a value ends; both
    // have to be escaped.
    QTest::newRow("unit with quotes and @")
        << QtCustomScale(QStringLiteral("@\"x\" #"), 7.5, Definition::Length);
    QTest::newRow("unit with blanks around")
        << QtCustomScale(QStringLiteral(" ft "), 7.5, Definition::Length);
    QTest::newRow("no scale") << QtCustomScale();
}

void TestCustomScale::saveAndLoad()
{
    QFETCH(QtCustomScale, scale);

    // Declared before the settings so that it is destroyed after them: the directory is removed
    // once nothing writes to it any more.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString strFile = dir.filePath(QStringLiteral("Tavimet.ini"));
    {
        // Closing this block destroys the object, which writes pending changes to the file before
        // the second QSettings opens it.
        QSettings settings(strFile, QSettings::IniFormat);
        settings.setValue(QStringLiteral("m_eMetric"), 2);
        // A scale saved before is replaced.
        QtCustomScale(QStringLiteral("old"), 1.0, Definition::Ratio, 2.0).save(settings);
        // For the row without a scale this has to remove the section just written, or the old
        // scale would be loaded below.
        scale.save(settings);
    }
    QSettings settings(strFile, QSettings::IniFormat);
    const QtCustomScale loaded = QtCustomScale::load(settings);
    QCOMPARE(loaded.isValid(), scale.isValid());
    if (scale.isValid())
        QVERIFY(loaded == scale);
    // The other keys stay as they were; no scale leaves no section.
    QCOMPARE(settings.value(QStringLiteral("m_eMetric")).toString(), QStringLiteral("2"));
    // Looks at the groups as well, since a leftover section with unusable keys would also load as
    // invalid.
    QCOMPARE(settings.childGroups().contains(QtCustomScale::kGroup), scale.isValid());
}

void TestCustomScale::loadUnusable_data()
{
    QTest::addColumn<QByteArray>("file");

    // A complete, usable section. Most rows copy it and spoil one entry, so a refusal can be
    // traced to that entry; the copy is needed because replace changes the array it is called on.
    const QByteArray good = "[CustomScale]\nm_strUnit=m\nm_rPixelsPerUnit=71.4\n"
                            "m_eDefinition=0\n";
    QTest::newRow("no section") << QByteArray("[General]\nm_eMetric=1\n");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("no unit") << QByteArray("[CustomScale]\nm_rPixelsPerUnit=71.4\n"
                                           "m_eDefinition=0\n");
    QTest::newRow("empty unit") << QByteArray(good).replace("m_strUnit=m", "m_strUnit=");
    QTest::newRow("unit too long")
        << QByteArray(good).replace("m_strUnit=m", "m_strUnit=kilometresxx");
    // Unquoted, the comma makes QSettings return a list of two strings instead of one.
    QTest::newRow("unit a list") << QByteArray(good).replace("m_strUnit=m", "m_strUnit=a, b");
    QTest::newRow("pixels not a number") << QByteArray(good).replace("=71.4", "=abc");
    QTest::newRow("pixels zero") << QByteArray(good).replace("=71.4", "=0");
    QTest::newRow("pixels negative") << QByteArray(good).replace("=71.4", "=-71.4");
    QTest::newRow("pixels infinite") << QByteArray(good).replace("=71.4", "=inf");
    QTest::newRow("pixels missing") << QByteArray(good).replace("m_rPixelsPerUnit=71.4\n", "");
    QTest::newRow("definition unknown")
        << QByteArray(good).replace("m_eDefinition=0", "m_eDefinition=7");
    QTest::newRow("definition missing") << QByteArray(good).replace("m_eDefinition=0\n", "");
    // Definition 1 requires m_rRatio, which the section lacks; the next row supplies it as 0,
    // which is refused too.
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
    // Flushes the buffered bytes, so that QSettings finds the whole file when it reads.
    out.close();
    QSettings settings(strFile, QSettings::IniFormat);
    QVERIFY(!QtCustomScale::load(settings).isValid());
}

// Provides a QCoreApplication without a GUI, so these tests run with no display.
QTEST_GUILESS_MAIN(TestCustomScale)

#include "tst_customscale.moc"
