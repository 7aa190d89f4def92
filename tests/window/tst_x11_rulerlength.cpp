#include "support/X11Session.h"

#include <QtTest>

namespace {

constexpr int kSlowMs = 10000;
// Where the window is put, where along it the object measured lies, and how
// much longer the ruler gets.
const QPoint kWindow(300, 100);
constexpr int kObjectAlong = 300;
constexpr int kObjectAcross = 40;
constexpr int kLonger = 50;
constexpr int kShorterFirst = 300;
constexpr int kCoarseStep = 10;
constexpr int kDragSteps = 5;
// Into the grip from the window's far edge.
constexpr int kIntoGrip = 2;

enum class Direction
{
    Horizontal,
    Downward,
    Upward
};

} // namespace

Q_DECLARE_METATYPE(Direction)

// Made longer, by its grip or by the keys, and shorter again, the built
// program's ruler keeps its zero where it is, whichever its orientation and
// direction: an object's copied reading stays the same. The grip is the one
// at the far end, away from the zero.
class TestX11RulerLength : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void zeroStays_data();
    void zeroStays();

private:
    // The reading that Ctrl+C copies with the pointer over a screen pixel.
    QString readingAt(const QPoint &pt);
    int length() const;

    std::unique_ptr<X11Session> m_pSession;
    Direction m_eDirection = Direction::Horizontal;
};

void TestX11RulerLength::init()
{
    X11Session::mouseMove(QPoint(1900, 1060));
}

void TestX11RulerLength::cleanup()
{
    // A failed check must not leave a button held for the next test.
    X11Session::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    if (m_pSession)
        m_pSession->terminate();
    m_pSession.reset();
}

QString TestX11RulerLength::readingAt(const QPoint &pt)
{
    // In two steps, so that a pointer already there moves too.
    X11Session::mouseMove(pt + QPoint(1, 1));
    X11Session::mouseMove(pt);
    X11Session::run(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                     QStringLiteral("-i"), QStringLiteral("/dev/null")});
    X11Session::keys({QStringLiteral("ctrl+c")});
    QString strReading;
    const bool bCopied = QTest::qWaitFor(
        [&] { return !(strReading = X11Session::clipboardText()).isEmpty(); }, kSlowMs);
    return bCopied ? strReading : QStringLiteral("(nothing copied)");
}

int TestX11RulerLength::length() const
{
    const QRect rect = m_pSession->geometry();
    return m_eDirection == Direction::Horizontal ? rect.width() : rect.height();
}

void TestX11RulerLength::zeroStays_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<bool>("grip");
    for (const auto &[pszName, eDirection] :
         {std::pair("horizontal", Direction::Horizontal),
          std::pair("downward", Direction::Downward), std::pair("upward", Direction::Upward)}) {
        QTest::addRow("%s, grip", pszName) << eDirection << true;
        QTest::addRow("%s, keys", pszName) << eDirection << false;
    }
}

void TestX11RulerLength::zeroStays()
{
    QFETCH(Direction, direction);
    QFETCH(bool, grip);
    m_eDirection = direction;
    const bool bHorizontal = direction == Direction::Horizontal;
    m_pSession = std::make_unique<X11Session>();
    // In hundreds of pixels, so that a reading is a whole pixel count.
    QVERIFY(m_pSession->writeSettings(direction == Direction::Upward
                                          ? "[General]\nm_eMetric=0\nm_bVerticalUp=true\n"
                                          : "[General]\nm_eMetric=0\n"));
    QVERIFY(m_pSession->start());
    const QString strWindow = m_pSession->windowId();
    X11Session::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), strWindow});
    if (!bHorizontal) {
        X11Session::keys({QStringLiteral("ctrl+o")});
        QTRY_VERIFY_WITH_TIMEOUT(m_pSession->geometry().height() > m_pSession->geometry().width(),
                                 kSlowMs);
        // Short enough to grow on the screen.
        const int nHeight = m_pSession->geometry().height();
        for (int i = 0; i < kShorterFirst / kCoarseStep; ++i)
            X11Session::keys({QStringLiteral("ctrl+shift+Up")});
        QTRY_COMPARE_WITH_TIMEOUT(m_pSession->geometry().height(), nHeight - kShorterFirst,
                                  kSlowMs);
    }
    X11Session::xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), strWindow,
                         QString::number(kWindow.x()), QString::number(kWindow.y())});
    QTRY_COMPARE_WITH_TIMEOUT(m_pSession->geometry().topLeft(), kWindow, kSlowMs);
    const QRect rectWindow = m_pSession->geometry();
    const QPoint ptObject =
        rectWindow.topLeft() +
        (bHorizontal ? QPoint(kObjectAlong, kObjectAcross) : QPoint(kObjectAcross, kObjectAlong));
    const QString strBefore = readingAt(ptObject);
    QVERIFY(strBefore.endsWith(QStringLiteral(" px")));
    const int nLengthBefore = length();

    if (grip) {
        QPoint ptGrip;
        QPoint ptOutwards;
        switch (direction) {
        case Direction::Horizontal:
            ptGrip = QPoint(rectWindow.right() - kIntoGrip, rectWindow.center().y());
            ptOutwards = QPoint(kLonger, 0);
            break;
        case Direction::Downward:
            ptGrip = QPoint(rectWindow.center().x(), rectWindow.bottom() - kIntoGrip);
            ptOutwards = QPoint(0, kLonger);
            break;
        case Direction::Upward:
            ptGrip = QPoint(rectWindow.center().x(), rectWindow.top() + kIntoGrip);
            ptOutwards = QPoint(0, -kLonger);
            break;
        }
        X11Session::mouseMove(ptGrip);
        X11Session::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int nStep = 1; nStep <= kDragSteps; ++nStep)
            X11Session::mouseMove(ptGrip + ptOutwards * nStep / kDragSteps);
        X11Session::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    } else {
        for (int i = 0; i < kLonger / kCoarseStep; ++i)
            X11Session::keys({bHorizontal ? QStringLiteral("ctrl+shift+Right")
                                          : QStringLiteral("ctrl+shift+Down")});
    }
    QTRY_COMPARE_WITH_TIMEOUT(length(), nLengthBefore + kLonger, kSlowMs);
    QCOMPARE(readingAt(ptObject), strBefore);

    // Shorter again by the keys: the zero still stays.
    for (int i = 0; i < kLonger / kCoarseStep; ++i)
        X11Session::keys(
            {bHorizontal ? QStringLiteral("ctrl+shift+Left") : QStringLiteral("ctrl+shift+Up")});
    QTRY_COMPARE_WITH_TIMEOUT(length(), nLengthBefore, kSlowMs);
    QCOMPARE(readingAt(ptObject), strBefore);
}

QTEST_MAIN(TestX11RulerLength)

#include "tst_x11_rulerlength.moc"
