#include "support/TestSupport.h"
#include "support/X11Session.h"
#include "support/XSettingsDaemon.h"

#include "../ruler/RulerTestHelpers.h"
#include "base/Metric.h"
#include "platform/QtScreenMetrics.h"

#include <QScreen>

using namespace RulerTest;

namespace {

constexpr int kGripTenthsOfMm = 20;

// Columns of the top row of a horizontal centimetre ruler that carry a tick.
QVector<int> tickColumns(const QtRulerScale &scale, int nRulerWidth)
{
    QVector<int> vColumns;
    for (const Tick &tick : expectedTicks(scale, Centimeter, Qt::Horizontal, nRulerWidth))
        vColumns.append(qFloor(tick.rPosition));
    return vColumns;
}

// Columns of a screenshot's row that carry ink, from the second column on
// (the first holds the indicator until the pointer comes).
QVector<int> inkColumns(const QImage &image, int nRow, int nWidth)
{
    QVector<int> vColumns;
    for (int nX = 1; nX < nWidth; ++nX)
        if (isInk(image.pixel(nX, nRow)))
            vColumns.append(nX);
    return vColumns;
}

// The right-most inked column of the band half-way across the ruler, where
// only the unit label is drawn.
int labelEnd(const QImage &image, int nFrom, int nTo)
{
    const int nMiddle = image.height() / 2;
    const int nBand = image.height() / 10;
    int nEnd = -1;
    for (int nY = nMiddle - nBand; nY <= nMiddle + nBand; ++nY)
        for (int nX = nFrom; nX < nTo; ++nX)
            if (isInk(image.pixel(nX, nY)))
                nEnd = qMax(nEnd, nX);
    return nEnd;
}

} // namespace

// The built program on a real X server following its screen: the logical
// resolution changed while it runs (as a desktop does when the user changes
// the scaling), and a calibration factor for the screen in its settings.
class TestX11ScreenFollow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void followsResolutionChange();
    void calibratedScaleAndMark();

private:
    QImage shotOfRuler(const QRect &rectWindow, int nRulerWidth, const QtRulerScale &scale);
};

void TestX11ScreenFollow::init()
{
    X11Session::xdotool(
        {QStringLiteral("mousemove"), QStringLiteral("1900"), QStringLiteral("1060")});
}

// A screenshot of the window once its zero tick shows.
QImage TestX11ScreenFollow::shotOfRuler(const QRect &rectWindow, int nRulerWidth,
                                        const QtRulerScale &scale)
{
    QImage image;
    const int nZero = qFloor(scale.margin(Qt::Horizontal));
    const auto ticksShow = [&] {
        image = X11Session::screenshot(rectWindow);
        return !image.isNull() &&
               inkColumns(image, 0, nRulerWidth) == tickColumns(scale, nRulerWidth) &&
               isInk(image.pixel(nZero, 0));
    };
    if (!QTest::qWaitFor(ticksShow))
        qWarning() << "ticks on screen" << inkColumns(image, 0, nRulerWidth).mid(0, 12)
                   << "expected" << tickColumns(scale, nRulerWidth).mid(0, 12);
    return image;
}

// From 96 to 144 dpi while the program runs: the window becomes 144 pixels
// thick, keeps its length, and its ticks lie where 144 dpi puts them.
void TestX11ScreenFollow::followsResolutionChange()
{
    XSettingsDaemon xsettings;
    QVERIFY(xsettings.start(96));
    X11Session session;
    QVERIFY(session.isValid());
    QVERIFY(session.start());
    QRect rectWindow = session.geometry();
    QCOMPARE(rectWindow.size(), QSize(960, 96));

    QVERIFY(xsettings.setDpi(144));
    QTRY_COMPARE(session.geometry().height(), 144);
    rectWindow = session.geometry();
    QCOMPARE(rectWindow.width(), 960);
    const int nRulerWidth = rectWindow.width() - 144 * kGripTenthsOfMm / 254;
    const QtRulerScale scale(144, 144);
    const QImage image = shotOfRuler(rectWindow, nRulerWidth, scale);
    QCOMPARE(inkColumns(image, 0, nRulerWidth), tickColumns(scale, nRulerWidth));
    QCOMPARE(inkColumns(image, rectWindow.height() - 1, nRulerWidth),
             tickColumns(scale, nRulerWidth));
    // The right grip is two millimetres at 144 dpi: its colours start there.
    QVERIFY(!isInk(image.pixel(nRulerWidth - 1, rectWindow.height() / 2)));

    // And back.
    QVERIFY(xsettings.setDpi(96));
    QTRY_COMPARE(session.geometry().size(), QSize(960, 96));
    QCOMPARE(session.terminate(), 0);
}

// With a factor of 1.25 for the screen in the file, the centimetre ticks lie
// 1.25 times as far apart as without, and the label carries the mark.
void TestX11ScreenFollow::calibratedScaleAndMark()
{
    const QString strId = QtScreenMetrics::of(QGuiApplication::primaryScreen()).id();
    QVERIFY(!strId.isEmpty());
    int nLabelEnd[2] = {-1, -1};
    double rCentimetre[2] = {0.0, 0.0};
    for (int nRun = 0; nRun < 2; ++nRun) {
        const bool bCalibrated = nRun == 1;
        X11Session session;
        QVERIFY(session.isValid());
        if (bCalibrated)
            QVERIFY(session.writeSettings("[Calibration]\n" + strId.toLatin1() + "=1.25\n"));
        QVERIFY(session.start());
        const QRect rectWindow = session.geometry();
        QCOMPARE(rectWindow.size(), QSize(960, 96));
        // The pointer passes over the ruler's far end: the value box leaves
        // the label, its line stays there.
        const int nRulerWidth = rectWindow.width() - 96 * kGripTenthsOfMm / 254;
        const int nPointer = nRulerWidth - 20;
        X11Session::xdotool({QStringLiteral("mousemove"),
                             QString::number(rectWindow.x() + nPointer),
                             QString::number(rectWindow.y() + 90)});
        X11Session::xdotool(
            {QStringLiteral("mousemove"), QStringLiteral("1900"), QStringLiteral("1060")});
        const QtRulerScale scale = bCalibrated ? QtRulerScale(96, 96, 1.25) : QtRulerScale(96, 96);
        QImage image;
        QVector<int> vExpected;
        for (int nColumn : tickColumns(scale, nRulerWidth))
            if (nColumn < nPointer - 2)
                vExpected.append(nColumn);
        QTRY_VERIFY2((image = X11Session::screenshot(rectWindow),
                      inkColumns(image, 0, nPointer - 2) == vExpected),
                     qPrintable(QStringLiteral("run %1: %2 ink columns, %3 expected; first %4")
                                    .arg(nRun)
                                    .arg(inkColumns(image, 0, nPointer - 2).size())
                                    .arg(vExpected.size())
                                    .arg(inkColumns(image, 0, nPointer - 2).value(0))));
        // Numbered ticks: every tenth.
        rCentimetre[nRun] = (vExpected.at(40) - vExpected.at(0)) / 4.0;
        const int nZero = qFloor(scale.margin(Qt::Horizontal));
        nLabelEnd[nRun] = labelEnd(image, nZero, nZero + 120);
        QCOMPARE(session.terminate(), 0);
    }
    QVERIFY2(qAbs(rCentimetre[1] / rCentimetre[0] - 1.25) < 0.02,
             qPrintable(QStringLiteral("%1 %2").arg(rCentimetre[0]).arg(rCentimetre[1])));
    // "Cm*" reaches further than "Cm".
    QVERIFY(nLabelEnd[0] > 0);
    QVERIFY2(nLabelEnd[1] > nLabelEnd[0] + 2,
             qPrintable(QStringLiteral("%1 %2").arg(nLabelEnd[0]).arg(nLabelEnd[1])));
}

TAVIMET_TEST_MAIN(TestX11ScreenFollow)
#include "tst_x11_screenfollow.moc"
