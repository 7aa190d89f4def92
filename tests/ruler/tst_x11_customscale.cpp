#include "support/TestSupport.h"
#include "support/X11Session.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

constexpr int kSlowMs = 10000;
// A span of 150 pixels, from a marker at column 100 of the ruler.
constexpr int kMarkerColumn = 100;
constexpr int kSpan = 150;
// A pixel of the dialog's dark red message: red well above green and blue.
constexpr int kRedAtLeast = 100;
constexpr int kOtherAtMost = 60;
// Fewer than the message's text has: a short line has some hundreds.
constexpr int kMessageRedPixels = 50;

bool isInk(QRgb rgb)
{
    return qGray(rgb) < 128;
}

} // namespace

// A custom scale set as a person sets it: a marker, the pointer at the
// span's other end, "Set scale..." in the context menu and a length typed
// into the dialog; the ruler then shows the scale's ticks and copies
// readings in its unit. And pixels counted at 100 % scaling.
class TestX11CustomScale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typedScaleTicksAndReading();
    void pixelsAt100();

private:
    // Starts the program, sets a marker at kMarkerColumn and points kSpan
    // pixels further on; returns the window's geometry.
    QRect startWithSpan(X11Session &session);

    int m_nDpi = 0;
    int m_nSetScaleEntry = 0;
};

void TestX11CustomScale::initTestCase()
{
    for (const char *pszTool : {"xdotool", "xclip", "import", "xdpyinfo"}) {
        if (QStandardPaths::findExecutable(QLatin1String(pszTool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(pszTool)));
    }
    const QString info = X11Session::run(QStringLiteral("xdpyinfo"), {});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("resolution:\\s+(\\d+)x\\d+ dots per inch")).match(info);
    QVERIFY2(match.hasMatch(), qPrintable(info));
    m_nDpi = match.captured(1).toInt();
}

QRect TestX11CustomScale::startWithSpan(X11Session &session)
{
    if (!session.start())
        return QRect();
    X11Session::xdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), session.windowId()});
    const QRect rectWindow = session.geometry();
    const QPoint ptMarker = rectWindow.topLeft() + QPoint(kMarkerColumn, m_nDpi / 2);
    X11Session::mouseMove(ptMarker);
    X11Session::keys({QStringLiteral("m")});
    X11Session::mouseMove(ptMarker + QPoint(kSpan, 0));
    return rectWindow;
}

// "3 m" for 150 pixels: 50 pixels a metre. Labelled ticks at least a
// logical centimetre apart: every metre (50 px) at 96 dpi, where a
// centimetre is 37.8 px; every 2 m (100 px) at 144 dpi, where it is 56.7 px;
// ten minor ticks between them either way.
void TestX11CustomScale::typedScaleTicksAndReading()
{
    X11Session session;
    QVERIFY(session.isValid());
    const QRect rectWindow = startWithSpan(session);
    QVERIFY(rectWindow.isValid());

    // The menu's own entry, chosen with the keyboard where the pointer is.
    X11Session::xdotool({QStringLiteral("click"), QStringLiteral("3")});
    QTRY_VERIFY_WITH_TIMEOUT(session.visibleWindows().size() > 1, kSlowMs);
    QStringList listKeys;
    const int nEntry = TestSupport::menuEntryNumber(QStringLiteral("actionSetScale"));
    QVERIFY(nEntry > 0);
    for (int i = 0; i < nEntry; ++i)
        listKeys << QStringLiteral("Down");
    X11Session::keys(listKeys << QStringLiteral("Return"));
    const QString strDialog = session.waitForDialog();
    QVERIFY(!strDialog.isEmpty());

    // First a typing slip: a number without a unit keeps the dialog open,
    // which says what is missing in dark red (the only red it shows besides
    // the Cancel button's icon).
    const auto redPixels = [&strDialog] {
        const QImage image = X11Session::screenshot(X11Session::windowGeometry(strDialog));
        int nRed = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.red() > kRedAtLeast && colour.green() < kOtherAtMost &&
                    colour.blue() < kOtherAtMost)
                    ++nRed;
            }
        }
        return nRed;
    };
    const int nRedBefore = redPixels();
    X11Session::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"),
                         QStringLiteral("3")});
    X11Session::keys({QStringLiteral("Return")});
    QTRY_VERIFY_WITH_TIMEOUT(redPixels() > nRedBefore + kMessageRedPixels, kSlowMs);
    QCOMPARE(session.visibleWindows().size(), 2);
    X11Session::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"),
                         QStringLiteral(" m")});
    X11Session::keys({QStringLiteral("Return")});
    QTRY_COMPARE_WITH_TIMEOUT(session.visibleWindows().size(), 1, kSlowMs);

    // The pointer 2.5 m past the marker.
    const QPoint ptPointer =
        rectWindow.topLeft() + QPoint(kMarkerColumn + kSpan * 5 / 6, m_nDpi / 2);
    X11Session::mouseMove(ptPointer);
    X11Session::keys({QStringLiteral("ctrl+c")});
    QTRY_COMPARE_WITH_TIMEOUT(X11Session::clipboardText(), QStringLiteral("\u0394 2.5 m"), kSlowMs);

    // Ticks along the top edge, from the zero 4 mm in, every minor step.
    const double rMinor = m_nDpi == 96 ? 5.0 : 10.0;
    const double rZero = 40.0 * m_nDpi / 254;
    const int nRulerWidth = rectWindow.width() - m_nDpi * 20 / 254;
    QSet<int> setTicks;
    for (double rX = rZero; rX < nRulerWidth - rZero; rX += rMinor)
        setTicks.insert(int(rX));
    // The marker's dashes and the indicator line are no ticks.
    const QSet<int> setLines = {kMarkerColumn, ptPointer.x() - rectWindow.x()};
    QImage image;
    const auto ticksShow = [&] {
        image = X11Session::screenshot(rectWindow);
        for (int nX = 1; nX < nRulerWidth; ++nX) {
            if (!setLines.contains(nX) && isInk(image.pixel(nX, 0)) != setTicks.contains(nX))
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(ticksShow(), kSlowMs);
    QCOMPARE(session.terminate(), 0);
    const QString strIni = TestSupport::readTextFile(session.iniFile());
    QVERIFY2(strIni.contains(QStringLiteral("m_strUnit=m")), qPrintable(strIni));
}

// With pixels counted at 100 %, a span of 150 device pixels reads 150 at
// 96 dpi and 100 at 144 dpi (150 % scaling).
void TestX11CustomScale::pixelsAt100()
{
    X11Session session;
    QVERIFY(session.isValid());
    QVERIFY(session.writeSettings("[General]\nm_eMetric=0\nm_bPixelsAt100=true\n"));
    QVERIFY(startWithSpan(session).isValid());
    X11Session::keys({QStringLiteral("ctrl+c")});
    const int nExpected = kSpan * 96 / m_nDpi;
    QTRY_COMPARE_WITH_TIMEOUT(X11Session::clipboardText(),
                              QStringLiteral("\u0394 %1 px").arg(nExpected), kSlowMs);
    QCOMPARE(session.terminate(), 0);
}

TAVIMET_TEST_MAIN(TestX11CustomScale)
#include "tst_x11_customscale.moc"
