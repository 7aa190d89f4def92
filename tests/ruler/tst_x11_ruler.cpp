#include "RulerTestHelpers.h"

#include "support/X11Session.h"

#include <QRegularExpression>
#include <QtTest>

using namespace RulerTest;

namespace {

// Columns of a horizontal centimetre ruler that carry a tick.
QSet<int> tickColumns(int nDpi, int nWidth)
{
    QSet<int> setColumns;
    for (const Tick &tick : expectedTicks(QtRulerScale(nDpi, nDpi), 1, Qt::Horizontal, nWidth))
        setColumns.insert(qFloor(tick.rPosition));
    return setColumns;
}

// The first column from the given one on that carries no tick.
int columnClearOfTicks(const QSet<int> &setTicks, int nColumn)
{
    while (setTicks.contains(nColumn))
        ++nColumn;
    return nColumn;
}

} // namespace

// The built program's ruler on a real X server, seen and handled as a
// person would: its size, its ticks on screen, and dragging it.
class TestX11Ruler : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sizeAndTicksOnScreen();
    void dragMovesWindowByTravel();

private:
    int m_nDpi = 0;
};

void TestX11Ruler::init()
{
    // The resolution the server was started with.
    const QString info = X11Session::run(QStringLiteral("xdpyinfo"), {});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("resolution:\\s+(\\d+)x\\d+ dots per inch")).match(info);
    QVERIFY2(match.hasMatch(), qPrintable(info));
    m_nDpi = match.captured(1).toInt();
    // Keep the pointer off the ruler until a test moves it there.
    X11Session::xdotool(
        {QStringLiteral("mousemove"), QStringLiteral("1900"), QStringLiteral("1060")});
}

// Half the 1920-pixel screen long, one inch thick, with centimetre ticks on
// both long edges exactly where the arithmetic puts them.
void TestX11Ruler::sizeAndTicksOnScreen()
{
    X11Session session;
    QVERIFY(session.isValid());
    QVERIFY(session.start());
    const QRect rectWindow = session.geometry();
    QCOMPARE(rectWindow.size(), QSize(960, m_nDpi));

    // The right grip, two millimetres wide, ends the window; the ruler fills
    // the rest.
    const int nRulerWidth = rectWindow.width() - m_nDpi * 20 / 254;
    const QtRulerScale scale(m_nDpi, m_nDpi);
    const QSet<int> setColumns = tickColumns(m_nDpi, nRulerWidth);
    QVERIFY(setColumns.size() > 150);

    // The first paint may reach the screen a moment after the window maps.
    QImage image;
    const auto zeroTickShows = [&] {
        image = X11Session::screenshot(rectWindow);
        return isInk(image.pixel(qFloor(scale.margin(Qt::Horizontal)), 0));
    };
    QTRY_VERIFY(zeroTickShows());
    for (int nY : {0, rectWindow.height() - 1}) {
        // Column 0 holds the indicator until the pointer comes over the ruler.
        for (int nX = 1; nX < nRulerWidth; ++nX)
            QVERIFY2(isInk(image.pixel(nX, nY)) == setColumns.contains(nX),
                     qPrintable(QStringLiteral("column %1, row %2").arg(nX).arg(nY)));
    }
    QCOMPARE(session.terminate(), 0);
}

// Pressing the left button on the ruler, moving and releasing moves the
// window by the pointer's travel; the indicator line follows the pointer.
void TestX11Ruler::dragMovesWindowByTravel()
{
    X11Session session;
    QVERIFY(session.isValid());
    QVERIFY(session.start());
    const QRect rectStart = session.geometry();
    const QSet<int> setTicks = tickColumns(m_nDpi, rectStart.width());
    const QPoint ptGrab =
        rectStart.topLeft() + QPoint(columnClearOfTicks(setTicks, 300), m_nDpi / 2);
    const QPoint ptTravel(123, 77);
    const auto mouseMove = [](const QPoint &pt) {
        X11Session::xdotool(
            {QStringLiteral("mousemove"), QString::number(pt.x()), QString::number(pt.y())});
    };
    // The line inverts the yellow under the pointer into a blue; looked at
    // near the top edge, where only ticks could be (the pointer stays
    // half-way across the ruler).
    const int nAbovePointer = m_nDpi / 2 - 4;
    const auto lineShowsAt = [nAbovePointer](const QPoint &ptScreen) {
        const QRgb rgb =
            X11Session::screenshot(QRect(ptScreen - QPoint(0, nAbovePointer), QSize(1, 1)))
                .pixel(0, 0);
        return qBlue(rgb) > 100 && qRed(rgb) < 60;
    };

    mouseMove(ptGrab);
    QTRY_VERIFY(lineShowsAt(ptGrab));

    X11Session::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    mouseMove(ptGrab + ptTravel / 2);
    mouseMove(ptGrab + ptTravel);
    X11Session::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    const QPoint ptMoved = rectStart.topLeft() + ptTravel;
    QTRY_COMPARE(session.geometry().topLeft(), ptMoved);
    QCOMPARE(session.geometry().size(), rectStart.size());

    // Moving without a button moves the line and leaves the window.
    const int nLaterColumn = columnClearOfTicks(setTicks, ptGrab.x() - rectStart.x() + 40);
    const QPoint ptLater(ptMoved.x() + nLaterColumn, ptGrab.y() + ptTravel.y());
    mouseMove(ptLater);
    QTRY_VERIFY(lineShowsAt(ptLater));
    QCOMPARE(session.geometry().topLeft(), ptMoved);
    QCOMPARE(session.terminate(), 0);
}

QTEST_GUILESS_MAIN(TestX11Ruler)
#include "tst_x11_ruler.moc"
