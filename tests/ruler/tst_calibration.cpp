/*
 * Runs tables of inputs through the calibration classes and compares the numbers and messages they
 * give. A factor is the pixels measured for a length divided by the pixels the logical dpi gives
 * that length; the first tests obtain it, and later ones apply it to a QtRulerScale and put it
 * into words. Where a table has an error column, an empty one marks input that must be accepted,
 * and any other text must appear in the message. The last tests build screen and monitor
 * identities from plain strings, so no real screen is involved.
 */
#include "base/Metric.h"
#include "base/QtCalibration.h"
#include "base/QtRulerScale.h"
#include "platform/QtMonitorIdentity.h"
#include "platform/QtScreenMetrics.h"

#include <QtTest>

#include <cmath>
#include <limits>

// The arithmetic of calibration: what a stretched line, a monitor's size or
// a typed length give, what a factor does to the scale, and which inputs are
// refused with which message.
class TestCalibration : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot fills the table for the test of the same name. describeAndLine has no table
    // and runs once.
    void fromLine_data();
    void fromLine();
    void fromPhysicalDpi_data();
    void fromPhysicalDpi();
    void parseLength_data();
    void parseLength();
    void factorOnScale_data();
    void factorOnScale();
    void describeAndLine();
    void state_data();
    void state();
    void screenIdentifier_data();
    void screenIdentifier();
    void monitorFromDeviceId_data();
    void monitorFromDeviceId();
};

void TestCalibration::fromLine_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("line");
    QTest::addColumn<double>("mm");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("error");

    // A card covered by the line the logical resolution gives it: no change.
    QTest::newRow("card at 96, as logical") << 96.0 << 323.5 << 85.6 << 1.0 << QString();
    // 85.6 mm at 96 dpi is 85.6 / 25.4 * 96 = 323.53 px, so a line of 404.4 px gives 404.4 /
    // 323.53, about 1.25.
    QTest::newRow("card at 96, 1.25") << 96.0 << 404.4 << 85.6 << 1.25 << QString();
    // The logical line would be 100 / 25.4 * 144 = 566.9 px; 425.2 px is three quarters of it.
    QTest::newRow("10 cm at 144, smaller glass") << 144.0 << 425.2 << 100.0 << 0.75 << QString();
    QTest::newRow("10 cm at 120") << 120.0 << 472.4 << 100.0 << 1.0 << QString();
    QTest::newRow("zero length") << 96.0 << 300.0 << 0.0 << 0.0 << "greater than zero";
    QTest::newRow("negative length") << 96.0 << 300.0 << -85.6 << 0.0 << "greater than zero";
    // A NaN compares false with everything, so a check written as "length <= 0" would let it pass;
    // it has to end in the same message as zero.
    QTest::newRow("not a number") << 96.0 << 300.0 << std::nan("") << 0.0 << "greater than zero";
    // 300 px over 2 mm would also give a factor near 40, beyond the limit of 4. The message
    // expected is the one about the length, so the length is judged before the factor.
    QTest::newRow("too short an object") << 96.0 << 300.0 << 2.0 << 0.0 << "not plausible";
    QTest::newRow("too long an object") << 96.0 << 300.0 << 5000.0 << 0.0 << "not plausible";
    // The same order holds for the line: 4 px would give a factor of about 0.012, yet the message
    // must name the short line.
    QTest::newRow("line too short") << 96.0 << 4.0 << 85.6 << 0.0 << "at least 10 px";
    // 1500 / 323.53 is about 4.64, and in the next row 50 / 323.53 is about 0.15: one just past
    // each end of the range.
    QTest::newRow("factor above 4") << 96.0 << 1500.0 << 85.6 << 0.0 << "between 0.25 and 4";
    QTest::newRow("factor below 0.25") << 96.0 << 50.0 << 85.6 << 0.0 << "between 0.25 and 4";
    // The limits themselves are allowed.
    QTest::newRow("factor 4") << 96.0 << 4 * 96.0 << 25.4 << 4.0 << QString();
    // 25.4 mm is one inch, 96 px at factor 1, so a line of 24 px gives exactly 0.25 and is still
    // longer than the 10 px minimum.
    QTest::newRow("factor 0.25") << 96.0 << 0.25 * 96.0 << 25.4 << 0.25 << QString();
}

void TestCalibration::fromLine()
{
    QFETCH(double, dpi);
    QFETCH(double, line);
    QFETCH(double, mm);
    QFETCH(double, factor);
    QFETCH(QString, error);
    const QtCalibration::Result result = QtCalibration(dpi).fromLine(line, mm);
    if (error.isEmpty()) {
        QVERIFY2(result.isValid(), qPrintable(result.strError));
        // The lines in the table are rounded to a tenth of a pixel, so the factor is met only
        // closely: 404.4 px gives 1.24997, not 1.25. In refused rows the factor column is a filler
        // and isn't compared.
        QVERIFY2(qAbs(result.rFactor - factor) < 1e-3, qPrintable(QString::number(result.rFactor)));
    } else {
        QVERIFY(!result.isValid());
        QVERIFY2(result.strError.contains(error), qPrintable(result.strError));
    }
}

void TestCalibration::fromPhysicalDpi_data()
{
    QTest::addColumn<double>("logical");
    QTest::addColumn<double>("physical");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("plausible");
    // The factor is physical over logical dpi: 120 / 96 = 1.25.
    QTest::newRow("96 logical, 120 physical") << 96.0 << 120.0 << 1.25 << true;
    QTest::newRow("144 logical, 92 physical") << 144.0 << 92.0 << 92.0 / 144 << true;
    QTest::newRow("no size reported") << 96.0 << 0.0 << 0.0 << false;
    QTest::newRow("infinite") << 96.0 << std::numeric_limits<double>::infinity() << 0.0 << false;
    // 2000 / 96 is about 20.8, far outside the range from 0.25 to 4.
    QTest::newRow("absurd") << 96.0 << 2000.0 << 0.0 << false;
}

void TestCalibration::fromPhysicalDpi()
{
    QFETCH(double, logical);
    QFETCH(double, physical);
    QFETCH(double, factor);
    QFETCH(bool, plausible);
    const QtCalibration calibration(logical);
    const QtCalibration::Result result = calibration.fromPhysicalDpi(physical);
    QCOMPARE(result.isValid(), plausible);
    // The yes-or-no question and the full result must agree on each row, so a change to the limits
    // has to reach both.
    QCOMPARE(calibration.isPlausiblePhysicalDpi(physical), plausible);
    // qFuzzyCompare is relative and unsuited to comparing with zero; the zero factors in the table
    // belong to refused rows, which don't get here.
    if (plausible)
        QVERIFY(qFuzzyCompare(result.rFactor, factor));
    else
        QVERIFY(!result.strError.isEmpty());
}

void TestCalibration::parseLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inches");
    QTest::addColumn<double>("mm");
    QTest::addColumn<QString>("error");
    QTest::newRow("mm") << "85.6" << false << 85.6 << QString();
    QTest::newRow("mm with blanks") << "  100 " << false << 100.0 << QString();
    // 3.37 * 25.4 = 85.598: the result is in millimetres whatever unit was typed.
    QTest::newRow("inches") << "3.37" << true << 85.598 << QString();
    QTest::newRow("empty") << "" << false << 0.0 << "Type the object's length";
    QTest::newRow("words") << "card" << false << 0.0 << "is not a length";
    QTest::newRow("zero") << "0" << false << 0.0 << "greater than zero";
    QTest::newRow("negative inches") << "-2" << true << 0.0 << "greater than zero";
    QTest::newRow("absurd") << "1e9" << false << 0.0 << "not plausible";
    // 0.1 inch is 2.54 mm. The length is judged after conversion, so the limits are the same in
    // both units.
    QTest::newRow("tiny inches") << "0.1" << true << 0.0 << "not plausible";
    // What a message quotes or says of the input stays short and readable.
    QTest::newRow("huge") << "1e300" << false << 0.0 << "A length of 1e+300 mm is";
    // The 300 sevens come back as a number with six significant digits, not as typed, which keeps
    // the message short.
    QTest::newRow("long digits") << QString(300, '7') << false << 0.0 << "A length of 7.77778e+299";
    QTest::newRow("long text")
        << QString(10000, 'x') << false << 0.0
        << QString("\"\u2068%1\u2026\u2069\" is not a length.").arg(QString(23, 'x'));
    // Too large to hold, in millimetres or inches alike.
    QTest::newRow("huge inches") << "1e308" << true << 0.0 << "not plausible";
    // 1e400 exceeds the range of a double, but it is still a number to the user: the answer is
    // that it isn't plausible, not that it isn't a length. 1e308 fits, but times 25.4 it overflows
    // as well.
    QTest::newRow("beyond a number") << "1e400" << false << 0.0 << "not plausible";
    QTest::newRow("beyond a number, inches") << "1e400" << true << 0.0 << "not plausible";
    // The sign still decides when the value overflows, so this gets the message for negative
    // lengths.
    QTest::newRow("negative beyond a number") << "-1e400" << true << 0.0 << "greater than zero";
    // Quoted input turns only itself around.
    QTest::newRow("right-to-left override")
        << "\u202Ecard" << false << 0.0 << "\"\u2068\u202Ecard\u2069\" is not a length.";
    // U+2069 would close the isolate around the quoted text early and let the override after it
    // act on the rest of the message. It is therefore dropped from the quote, while U+202E may
    // stay inside.
    QTest::newRow("an isolate's end of its own")
        << "a\u2069\u202Eb" << false << 0.0 << "\"\u2068a\u202Eb\u2069\" is not a length.";
    // Refused like the 2.54 mm above, so the smallest length allowed lies above 4.25 mm; the
    // message keeps the decimals.
    QTest::newRow("decimals") << "4.25" << false << 0.0 << "A length of 4.25 mm";
}

void TestCalibration::parseLength()
{
    QFETCH(QString, text);
    QFETCH(bool, inches);
    QFETCH(double, mm);
    QFETCH(QString, error);
    // A marker no accepted row produces: after a refusal it must still be there, which shows that
    // parseLength leaves the output alone when it fails.
    double rMm = -1.0;
    const QtCalibration::Result result = QtCalibration::parseLength(
        text, inches ? QtCalibration::LengthUnit::Inch : QtCalibration::LengthUnit::Millimetre,
        &rMm);
    if (error.isEmpty()) {
        QVERIFY2(result.isValid(), qPrintable(result.strError));
        QVERIFY(qAbs(rMm - mm) < 1e-3);
    } else {
        QVERIFY2(result.strError.contains(error), qPrintable(result.strError));
        // Holds for the input of 10000 characters too, of which the message quotes 23 and an
        // ellipsis.
        QVERIFY2(result.strError.size() < 100, qPrintable(result.strError));
        QCOMPARE(rMm, -1.0);
    }
}

void TestCalibration::factorOnScale_data()
{
    QTest::addColumn<int>("metric");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("valueAt96");
    QTest::addColumn<QString>("label");
    // At 96 dpi: 96 pixels past the zero.
    QTest::newRow("cm, 1.25") << int(Centimeter) << 1.25 << 96 / 25.4 * 1.25 << 2.54 / 1.25
                              << "Cm*";
    // An inch scale has a tick each sixteenth of an inch, 96 / 16 = 6 px, stretched here to 7.5
    // px. The same 96 px then measure 1 / 1.25 = 0.8 inch.
    QTest::newRow("inch, 1.25") << int(Inch) << 1.25 << 6 * 1.25 << 1 / 1.25 << "Inch*";
    QTest::newRow("inch, 0.8") << int(Inch) << 0.8 << 6 * 0.8 << 1 / 0.8 << "Inch*";
    // Pixels aren't a physical length, so the factor changes neither spacing nor value, and the
    // label gets no star.
    QTest::newRow("100 px untouched") << int(HundredPixels) << 1.25 << 10.0 << 0.96 << "100 px";
    // The star tells that the scale was calibrated, not that the factor differs from 1: here the
    // numbers equal the logical ones and the label still has it.
    QTest::newRow("cm, calibrated to 1") << int(Centimeter) << 1.0 << 96 / 25.4 << 2.54 << "Cm*";
}

// A factor stretches centimetres and inches along the scale; the pixels, the
// margin and the tick lengths stay as the logical resolution gives them.
void TestCalibration::factorOnScale()
{
    QFETCH(int, metric);
    QFETCH(double, factor);
    QFETCH(double, spacing);
    QFETCH(double, valueAt96);
    QFETCH(QString, label);
    const QtRulerScale logical(96, 96);
    for (Qt::Orientation eOrientation : {Qt::Horizontal, Qt::Vertical}) {
        // Giving a third argument, even 1.0, makes the scale a calibrated one; the scale built
        // above without it is the reference.
        const QtRulerScale calibrated(96, 96, factor);
        QVERIFY(qFuzzyCompare(calibrated.spacing(Metric(metric), eOrientation), spacing));
        QVERIFY(
            qFuzzyCompare(calibrated.valueFunction(Metric(metric), eOrientation)(96), valueAt96));
        QCOMPARE(calibrated.margin(eOrientation), logical.margin(eOrientation));
        QCOMPARE(calibrated.ticks(Metric(metric), eOrientation),
                 logical.ticks(Metric(metric), eOrientation));
        QCOMPARE(calibrated.labelFor(Metric(metric)), label);
        QCOMPARE(logical.labelFor(Metric(metric)), MetricNames::label(Metric(metric)));
    }
}

void TestCalibration::describeAndLine()
{
    // 96 / 2.54 = 37.795 px, shown with one decimal; times 0.9577 it is 36.196, shown as 36.2.
    QCOMPARE(QtCalibration(96).describe(1.0), QStringLiteral("1 cm = 37.8 px on this screen"));
    QCOMPARE(QtCalibration(96).describe(0.9577), QStringLiteral("1 cm = 36.2 px on this screen"));
    QCOMPARE(QtCalibration(144).describe(1.0), QStringLiteral("1 cm = 56.7 px on this screen"));
    // A line is a whole number of pixels, rounded to the nearest: 323.53 becomes 324, and 472.44
    // in the next row becomes 472.
    QCOMPARE(QtCalibration(96).lineFor(85.6, 1.0), 324);
    QCOMPARE(QtCalibration(96).lineFor(100.0, 1.25), 472);
    QCOMPARE(QtCalibration(96).pixelsPerInch(1.25), 120.0);
}

void TestCalibration::state_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("calibrated");
    QTest::addColumn<QString>("state");
    // Factor 1.0 occurs both here and under "calibrated to the logical"; the flag alone tells the
    // two texts apart.
    QTest::newRow("not calibrated")
        << 96.0 << 1.0 << false
        << "1 cm = 37.8 px on this screen (the logical 96 dpi, not calibrated)";
    QTest::newRow("calibrated") << 96.0 << 1.0321 << true
                                << "1 cm = 39.0 px on this screen (calibrated, 1.032 times the "
                                   "logical 96 dpi)";
    QTest::newRow("calibrated to the logical")
        << 144.0 << 1.0 << true
        << "1 cm = 56.7 px on this screen (calibrated: matches the logical resolution, 144 dpi)";
    QTest::newRow("as good as the logical")
        << 96.0 << 1.0004 << true
        << "1 cm = 37.8 px on this screen (calibrated: matches the logical resolution, 96 dpi)";
    // The factor is judged as shown, with three decimals: 1.0004 reads 1.000 and counts as a
    // match, while 0.9994 reads 0.999 and is stated as a multiple, though both give 37.8 px.
    QTest::newRow("just off the logical") << 96.0 << 0.9994 << true
                                          << "1 cm = 37.8 px on this screen (calibrated, 0.999 "
                                             "times the logical 96 dpi)";
}

// The one text both dialogs state the calibration with.
void TestCalibration::state()
{
    QFETCH(double, dpi);
    QFETCH(double, factor);
    QFETCH(bool, calibrated);
    QFETCH(QString, state);
    QCOMPARE(QtCalibration(dpi).state(factor, calibrated), state);
}

void TestCalibration::screenIdentifier_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("id");
    // Parts are joined by underscores in a fixed order, ending with the size in pixels.
    QTest::newRow("all parts") << "HDMI-1"
                               << "Dell"
                               << "U2415"
                               << "7MT0184" << QSize(1920, 1200)
                               << "HDMI-1_Dell_U2415_7MT0184_1920x1200";
    // Group separators of the settings file never reach a key.
    QTest::newRow("Windows device name") << "\\\\.\\DISPLAY1"
                                         << ""
                                         << ""
                                         << "" << QSize(2560, 1440) << "__._DISPLAY1_2560x1440";
    QTest::newRow("Windows output with the monitor's maker and product")
        << "\\\\.\\DISPLAY1"
        << "GSM"
        << "5B08"
        << "" << QSize(2560, 1440) << "__._DISPLAY1_GSM_5B08_2560x1440";
    // The slash and the blank each become an underscore. A maker of blanks alone counts as empty,
    // and empty parts are left out together with their underscore.
    QTest::newRow("slashes and blanks") << "a/b c"
                                        << " "
                                        << ""
                                        << "" << QSize(800, 600) << "a_b_c_800x600";
    QTest::newRow("no name") << ""
                             << ""
                             << ""
                             << "" << QSize(1024, 768) << "1024x768";
}

void TestCalibration::screenIdentifier()
{
    QFETCH(QString, name);
    QFETCH(QString, maker);
    QFETCH(QString, model);
    QFETCH(QString, serial);
    QFETCH(QSize, size);
    QFETCH(QString, id);
    QCOMPARE(QtScreenMetrics::identifier(name, maker, model, serial, size), id);
}

void TestCalibration::monitorFromDeviceId_data()
{
    QTest::addColumn<QString>("deviceId");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("model");
    // The tail that follows the monitor's code. It starts with a backslash, so the code is what
    // stands between the first two backslashes.
    const QString strClass = QStringLiteral("\\{4d36e96e-e325-11ce-bfc1-08002be10318}\\0004");
    QTest::newRow("maker and product code")
        << QStringLiteral("MONITOR\\GSM5B08") + strClass << "GSM"
        << "5B08";
    // The first three characters are the maker and the other four the product; their case is kept
    // as it came.
    QTest::newRow("lower-case hexadecimal")
        << QStringLiteral("MONITOR\\DEL40f4") + strClass << "DEL"
        << "40f4";
    // What Windows (and Wine) list for a monitor that reports no EDID.
    QTest::newRow("no EDID") << QStringLiteral("MONITOR\\Default_Monitor") + strClass << ""
                             << "Default_Monitor";
    QTest::newRow("none listed") << ""
                                 << ""
                                 << "";
    QTest::newRow("not a monitor") << QStringLiteral("PCI\\VEN_1234&DEV_1111") << ""
                                   << "";
    // With nothing between the two backslashes there is neither maker nor model.
    QTest::newRow("no code") << QStringLiteral("MONITOR\\") + strClass << ""
                             << "";
}

void TestCalibration::monitorFromDeviceId()
{
    QFETCH(QString, deviceId);
    QFETCH(QString, maker);
    QFETCH(QString, model);
    const QtMonitorIdentity monitor = QtMonitorIdentity::fromDeviceId(deviceId);
    QCOMPARE(monitor.manufacturer(), maker);
    QCOMPARE(monitor.model(), model);
    // A device id of this form has no serial number, so the field stays empty in each row.
    QVERIFY(monitor.serialNumber().isEmpty());
    // The model decides whether a monitor was recognised, not the maker: Default_Monitor has no
    // maker and still counts.
    QCOMPARE(monitor.isFromDevice(), !model.isEmpty());
}

// Creates no application object, so tests added here can't rely on screens, widgets or an event
// loop.
QTEST_APPLESS_MAIN(TestCalibration)
#include "tst_calibration.moc"
