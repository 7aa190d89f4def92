/*
 * Runs QtCustomScaleParser over tables of spans, lengths, ratios and typed text, and checks the
 * scale or the error message that comes back. Slots ending in _data fill a table, and Qt Test then
 * calls the slot of the same name once for each row. fromLength, fromRatio and parse pass their
 * result to verifyResult, which takes an empty error text to mean that the row must succeed.
 * echoedInput looks only at how a message quotes what was typed. Each row builds its own parser,
 * so no state passes from one row to the next.
 */
#include "CustomScaleTestHelpers.h"
#include "base/QtCustomScaleParser.h"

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
    // The expected error decides which half runs. In a row that expects one, the unit and pixels
    // per unit are not looked at, so such rows carry fillers like 0.0 there. The scale itself must
    // be invalid too, not just the result around it.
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

// Parts of the parser's messages, matched word for word by contains(). Rewording a message in the
// parser means changing the text here as well.
const QString kRange = QStringLiteral("too small or too large");
const QString kPrintable = QStringLiteral("only letters, digits, signs and blanks");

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
    void echoedInput_data();
    void echoedInput();
};

void TestCustomScaleParser::fromLength_data()
{
    // Column names must match the variables in the QFETCH lines of the test, and the values of a
    // row must follow the column order. Qt Test also checks the types: a double column needs
    // 300.0, as a plain 300 is an int.
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<QString>("error");

    QTest::newRow("wall of 4.2 m") << 300.0 << 4.2 << "m" << 300 / 4.2 << QString();
    QTest::newRow("12 ft") << 120.0 << 12.0 << "ft" << 10.0 << QString();
    QTest::newRow("fraction of a pixel") << 37.5 << 150.0 << "mm" << 0.25 << QString();
    QTest::newRow("unit of ten characters") << 50.0 << 2.0 << "kilometres" << 25.0 << QString();
    QTest::newRow("zero length") << 300.0 << 0.0 << "m" << 0.0 << "greater than zero";
    QTest::newRow("negative length") << 300.0 << -4.2 << "m" << 0.0 << "greater than zero";
    // Every ordered comparison with NaN is false, so a check written as "length <= 0" would let
    // this row through. It has to end in the same message as zero.
    QTest::newRow("no number") << 300.0 << std::nan("") << "m" << 0.0 << "greater than zero";
    QTest::newRow("zero span") << 0.0 << 4.2 << "m" << 0.0 << "span is 0 px";
    // Eleven characters, one more than "kilometres" in the row above that is accepted, so the two
    // rows pin the limit from both sides.
    QTest::newRow("unit too long") << 300.0 << 4.2 << "kilometres!" << 0.0 << "at most 10";
    // 1e308 * 10 overflows to infinity. That is greater than zero, so the range message is
    // expected and not the one for zero lengths.
    QTest::newRow("length beyond a number") << 1.0 << 1e308 * 10 << "m" << 0.0 << kRange;
    // Both inputs are finite and positive, but their quotient, 1e600, is more than a double holds.
    // Checking the inputs alone would not catch it.
    QTest::newRow("too large a scale") << 1e300 << 1e-300 << "m" << 0.0 << kRange;
    // A centimetre (37.8 px at 96 dpi) reads 1000 units at most, 0.001 at
    // least.
    QTest::newRow("1000 units to the centimetre")
        << kCm96 << 1000.0 << "mm" << kCm96 / 1000 << QString();
    // The limit itself is allowed: 1000 mm over 37.8 px gives 0.0378 px per mm and passes, while
    // 1000.01 mm must fail.
    QTest::newRow("just over 1000 units to the centimetre")
        << kCm96 << 1000.01 << "mm" << 0.0 << kRange;
    QTest::newRow("0.001 unit to the centimetre")
        << kCm96 << 0.001 << "km" << kCm96 / 0.001 << QString();
    QTest::newRow("just under 0.001 unit to the centimetre")
        << kCm96 << 0.00099 << "km" << 0.0 << kRange;
    QTest::newRow("control character in the unit") << 300.0 << 4.2 << "m\tx" << 0.0 << kPrintable;
    // U+202E turns the direction of the text after it, so a unit holding it would upset whatever
    // it is shown in. Letters that run right to left by nature are accepted, as the row for other
    // scripts shows.
    QTest::newRow("right-to-left override in the unit")
        << 300.0 << 4.2 << "\u202Em" << 0.0 << kPrintable;
    QTest::newRow("isolate in the unit") << 300.0 << 4.2 << "m\u2069" << 0.0 << kPrintable;
    QTest::newRow("zero-width joiner in the unit")
        << 300.0 << 4.2 << "m\u200Dm" << 0.0 << kPrintable;
    // The half is built from a QChar because C++ does not allow a surrogate code point as an
    // escape in a string literal. The "m" after it is no low surrogate, so the half stays
    // unpaired.
    QTest::newRow("half of a surrogate pair in the unit")
        << 300.0 << 4.2 << QString(QChar(0xD83D)) + "m" << 0.0 << kPrintable;
    QTest::newRow("line separator in the unit") << 300.0 << 4.2 << "m\u2028" << 0.0 << kPrintable;
    QTest::newRow("letters of other scripts")
        << 300.0 << 3.0 << "\u0645\u062A\u0631 \u5C3A" << 100.0 << QString();
    // This sign takes two QChars, a high and a low surrogate. A check that looks at single QChars
    // and refuses every surrogate would fail here, while the lone half above must still be
    // refused.
    QTest::newRow("a sign outside the basic plane")
        << 300.0 << 3.0 << "\U0001F4CF" << 100.0 << QString();
}

void TestCustomScaleParser::fromLength()
{
    QFETCH(double, span);
    QFETCH(double, length);
    QFETCH(QString, unit);
    QFETCH(double, pixelsPerUnit);
    QFETCH(QString, error);

    const auto result = QtCustomScaleParser(96.0).fromLength(span, length, unit);
    verifyResult(result, error, unit, pixelsPerUnit);
    // A failed check inside verifyResult returns from that function only, not from this one.
    // Without this test the lines below would go on to read a scale already found wrong, or one
    // that an error row never had.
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
    // The calibration factor multiplies the pixels per unit: 37.8 px for 5 m is 7.56 px per metre,
    // and 1.25 makes it 9.45.
    QTest::newRow("1:500 calibrated 1.25")
        << 96.0 << 1.25 << 1.0 << 500.0 << "m" << 1.25 * kCm96 / 5 << QString();
    QTest::newRow("1:500 at 144 dpi")
        << 144.0 << 1.0 << 1.0 << 500.0 << "m" << 1.5 * kCm96 / 5 << QString();
    // Resolution and calibration multiply: 144 / 96 is 1.5, times 0.8 is 1.2 times the scale at 96
    // dpi.
    QTest::newRow("1:500 at 144 dpi calibrated 0.8")
        << 144.0 << 0.8 << 1.0 << 500.0 << "m" << 0.8 * 1.5 * kCm96 / 5 << QString();
    QTest::newRow("1:25 000, still metres")
        << 96.0 << 1.0 << 1.0 << 25000.0 << "m" << kCm96 / 250 << QString();
    // The last whole ratio still in metres: a centimetre stands for 99 999 cm, or 999.99 m. One
    // more makes it 1000 m, and the next row expects 1 km instead.
    QTest::newRow("1:99 999, still metres")
        << 96.0 << 1.0 << 1.0 << 99999.0 << "m" << kCm96 / 999.99 << QString();
    QTest::newRow("1:100 000, a kilometre to the centimetre")
        << 96.0 << 1.0 << 1.0 << 100000.0 << "km" << kCm96 << QString();
    QTest::newRow("1:1 000 000") << 96.0 << 1.0 << 1.0 << 1e6 << "km" << kCm96 / 10 << QString();
    // A screen centimetre is half a centimetre of the drawing, 0.005 m, so a metre takes 37.8 /
    // 0.005 px, which is 200 times 37.8.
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
    // The stored ratio is drawing over screen, so 1:500 gives 500 and 2:1 gives 0.5.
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
    // Stands for no error in rows that succeed, and for the unit that is not compared in rows that
    // fail.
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
    // The blank between digits groups thousands and the one before "m" ends the number: 300 px /
    // 1500 m is 0.2. Stopping at the first blank would leave "500 m" as the unit.
    QTest::newRow("en thousands with a blank")
        << en << "1 500 m" << 300.0 << 1.0 << "m" << 0.2 << none;
    // Ratio rows pass a span of 0, which a length would be refused for. A ratio takes its scale
    // from the resolution and the factor alone.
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
                              << "\"\u2068four metres\u2069\" is neither a length with a unit";
    QTest::newRow("en unit first")
        << en << "m 4.2" << 300.0 << 1.0 << none << 0.0 << "is neither a length";
    // Dropping the comma as a thousands separator would read this as 42 m, ten times too long, so
    // the text must be refused.
    QTest::newRow("en decimal comma")
        << en << "4,2 m" << 300.0 << 1.0 << none << 0.0 << "\"\u20684,2 m\u2069\" is neither";
    QTest::newRow("en zero") << en << "0 m" << 300.0 << 1.0 << none << 0.0
                             << "The length must be greater than zero.";
    QTest::newRow("en negative") << en << "-4.2 m" << 300.0 << 1.0 << none << 0.0
                                 << "greater than zero";
    QTest::newRow("en no unit")
        << en << "4.2" << 300.0 << 1.0 << none << 0.0
        << "Add the unit's name after the number, such as \"\u20684.2\u2069 m\".";
    QTest::newRow("en unit too long")
        << en << "4.2 kilometresx" << 300.0 << 1.0 << none << 0.0
        << "The unit's name \"\u2068kilometresx\u2069\" is too long: use at most 10 characters.";
    QTest::newRow("en zero span") << en << "4.2 m" << 0.0 << 1.0 << none << 0.0
                                  << "The span is 0 px long";
    QTest::newRow("en 1:0") << en << "1:0" << 0.0 << 1.0 << none << 0.0
                            << "Both sides of a ratio must be greater than zero";
    QTest::newRow("en 1:") << en << "1:" << 0.0 << 1.0 << none << 0.0
                           << "\"\u20681:\u2069\" is not a ratio such as \"1:500\".";
    QTest::newRow("en 1:2:3") << en << "1:2:3" << 0.0 << 1.0 << none << 0.0 << "is not a ratio";
    QTest::newRow("en 1:abc") << en << "1:abc" << 0.0 << 1.0 << none << 0.0 << "is not a ratio";
    // A number with an exponent is a number, or too large or small to hold.
    QTest::newRow("en 1e3 m") << en << "1e3 m" << 300.0 << 1.0 << "m" << 0.3 << none;
    QTest::newRow("en 2.5E-1 m") << en << "2.5E-1 m" << 300.0 << 1.0 << "m" << 1200.0 << none;
    // The exponent belongs to the number even with no blank before the unit: 300 px / 1000 m is
    // 0.3. In "5em" below no digits follow the "e", so it starts the unit.
    QTest::newRow("en 1e3m") << en << "1e3m" << 300.0 << 1.0 << "m" << 0.3 << none;
    QTest::newRow("en 5 em, a unit") << en << "5 em" << 300.0 << 1.0 << "em" << 60.0 << none;
    QTest::newRow("en 5em, a unit") << en << "5em" << 300.0 << 1.0 << "em" << 60.0 << none;
    QTest::newRow("en 1:2e3") << en << "1:2e3" << 0.0 << 1.0 << "m" << kCm96 / 20 << none;
    QTest::newRow("en 1e400 m") << en << "1e400 m" << 300.0 << 1.0 << none << 0.0 << kRange;
    // Converted to a double this becomes 0, yet the typed number is not zero. The range message is
    // expected, not "greater than zero".
    QTest::newRow("en 1e-400 m") << en << "1e-400 m" << 300.0 << 1.0 << none << 0.0 << kRange;
    // The sign counts before the size: a negative number too large to hold is still reported as
    // not greater than zero.
    QTest::newRow("en -1e400 m") << en << "-1e400 m" << 300.0 << 1.0 << none << 0.0
                                 << "greater than zero";
    QTest::newRow("en 1e3 without a unit")
        << en << "1e3" << 300.0 << 1.0 << none << 0.0
        << "Add the unit's name after the number, such as \"\u20681e3\u2069 m\".";
    // Scales the ruler cannot show.
    QTest::newRow("en 23 digits of metres")
        << en << "99999999999999999999999 m" << 300.0 << 1.0 << none << 0.0 << kRange;
    // The number fits a double easily, but 300 px for 1e-13 m makes 3e15 px per metre, far outside
    // what a centimetre may read.
    QTest::newRow("en 0.0000000000001 m")
        << en << "0.0000000000001 m" << 300.0 << 1.0 << none << 0.0 << kRange;
    QTest::newRow("en 1:1e300") << en << "1:1e300" << 0.0 << 1.0 << none << 0.0 << kRange;
    QTest::newRow("en 1:0.0000001") << en << "1:0.0000001" << 0.0 << 1.0 << none << 0.0 << kRange;
    QTest::newRow("en 1:1e400") << en << "1:1e400" << 0.0 << 1.0 << none << 0.0 << kRange;
    QTest::newRow("en 5000 digits of metres")
        << en << QString(5000, QLatin1Char('9')) + " m" << 300.0 << 1.0 << none << 0.0 << kRange;
    // A zero is refused as zero, not asked for its unit.
    QTest::newRow("en 0") << en << "0" << 300.0 << 1.0 << none << 0.0
                          << "The length must be greater than zero.";
    QTest::newRow("en -3") << en << "-3" << 300.0 << 1.0 << none << 0.0 << "greater than zero";
    // Unit names are printable text.
    QTest::newRow("en tab in the unit")
        << en << "4.2 m\tm" << 300.0 << 1.0 << none << 0.0 << kPrintable;
    QTest::newRow("en override in the unit")
        << en << "4.2 \u202Em" << 300.0 << 1.0 << none << 0.0 << kPrintable;

    QTest::newRow("de 4,2 m") << de << "4,2 m" << 300.0 << 1.0 << "m" << 300 / 4.2 << none;
    // A point without three digits after it is read as a decimal point even in German, while
    // "1:25.000" below is twenty-five thousand. English has no such leniency for the comma in "4,2
    // m".
    QTest::newRow("de decimal point") << de << "4.2 m" << 300.0 << 1.0 << "m" << 300 / 4.2 << none;
    QTest::newRow("de 2,5 Fuß") << de << "2,5 Fuß" << 100.0 << 1.0 << "Fuß" << 40.0 << none;
    QTest::newRow("de 1:25.000") << de << "1:25.000" << 0.0 << 1.0 << "m" << kCm96 / 250 << none;
    QTest::newRow("de 1:25 000") << de << "1:25 000" << 0.0 << 1.0 << "m" << kCm96 / 250 << none;
    QTest::newRow("de 1:1.000.000")
        << de << "1:1.000.000" << 0.0 << 1.0 << "km" << kCm96 / 10 << none;
    QTest::newRow("de zero") << de << "0,0 m" << 300.0 << 1.0 << none << 0.0
                             << "The length must be greater than zero.";
    QTest::newRow("de no unit")
        << de << "4,2" << 300.0 << 1.0 << none << 0.0
        << "Add the unit's name after the number, such as \"\u20684,2\u2069 m\".";
    QTest::newRow("de words") << de << "vier Meter" << 300.0 << 1.0 << none << 0.0
                              << "\"\u2068vier Meter\u2069\" is neither";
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

void TestCustomScaleParser::echoedInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("echo");
    const QString strLong(5000, QLatin1Char('9'));
    // Quoted text is cut after 23 characters and an ellipsis, U+2026, takes the place of the rest.
    QTest::newRow("5000 digits without a unit")
        << strLong << QString(23, QLatin1Char('9')) + QChar(0x2026);
    QTest::newRow("right-to-left override") << "\u202Efour metres"
                                            << "\u202Efour metres";
    // The typed U+2069 would close the message's isolate early and let the override after it act
    // on the rest of the message, so it is dropped. The override may stay, as it ends with the
    // isolate.
    QTest::newRow("an isolate's end of its own") << "abc\u2069\u202Edef"
                                                 << "abc\u202Edef";
    // The first sign fills places 23 and 24, so a cut after 23 would keep half of it. The whole
    // sign goes instead, leaving 22 letters and the ellipsis.
    QTest::newRow("cut between the halves of a pair")
        << QString(22, QLatin1Char('x')) + "\U0001F4CF\U0001F4CF"
        << QString(22, QLatin1Char('x')) + QChar(0x2026);
}

// A message quotes typed text isolated from its own direction, and short
// enough for the dialog to stay on its screen.
void TestCustomScaleParser::echoedInput()
{
    QFETCH(QString, text);
    QFETCH(QString, echo);
    const QString strError = QtCustomScaleParser(96.0, 1.0, QLocale::c()).parse(text, 300).strError;
    const QString strIsolated = QChar(0x2068) + echo + QChar(0x2069);
    QVERIFY2(strError.contains(strIsolated), qPrintable(strError));
    // Exactly one opening and one closing mark: a second of either, left over from the typed text,
    // would unbalance the isolate.
    QCOMPARE(strError.count(QChar(0x2068)), 1);
    QCOMPARE(strError.count(QChar(0x2069)), 1);
    QVERIFY(strError.size() < 200);
}

// The guiless main creates a QCoreApplication, so the test needs no display. The moc file is
// included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestCustomScaleParser)

#include "tst_customscaleparser.moc"
