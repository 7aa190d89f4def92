/*
 * Clicks keys on a shown MainWindow and compares its position, length and thickness with what each
 * key should give. Qt Test feeds the rows of each _data function to the test of the same name and
 * runs init() and cleanup() around every row, so each row has a fresh window. The vertical rows
 * first turn the ruler with Ctrl+O and note it in m_eOrientation, which length() and setLength()
 * read to choose the axis. One test sends no keys and instead counts the shortcuts held by the
 * window's actions.
 */
#include "support/TestSupport.h"

#include "ruler/QtRuler.h"
#include "ruler/QtRulerModel.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QScreen>

// Placing the ruler to the pixel from the keyboard: the arrow keys move the
// window, with Ctrl they change its length, with Shift by ten pixels, always
// within the window's limits.
class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keyTable_data();
    void keyTable();
    void limits_data();
    void limits();
    void noKeyServesTwoCommands();
    void keepsAnInchOnScreen_data();
    void keepsAnInchOnScreen();

private:
    // Takes plain ints because the key and modifiers come from int columns of the data tables.
    void pressKey(int nKey, int nModifiers);
    // The ruler's length: its width when horizontal, its height when vertical.
    int length() const;
    void setLength(int nLength);

    // Owned by the test from init() until cleanup() deletes it.
    MainWindow *m_pWindow = nullptr;
    // Nothing ties this to the window: a test that turns the ruler must set it too, or length()
    // measures the thickness instead.
    Qt::Orientation m_eOrientation = Qt::Horizontal;
};

namespace {

const QPoint kWindowStart(100, 120);
// Ints rather than enum values, since a value streamed into a test row must have exactly its
// column's type.
constexpr int kCtrl = Qt::ControlModifier;
constexpr int kShift = Qt::ShiftModifier;
constexpr int kAlt = Qt::AltModifier;

} // namespace

void TestKeys::init()
{
    m_pWindow = new MainWindow(TestSupport::settings());
    m_pWindow->move(kWindowStart);
    m_pWindow->show();
    // pressKey() needs the native window, and windowHandle() is null until that exists.
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
}

void TestKeys::cleanup()
{
    // The window is a top-level widget itself, so it has to go before the check for leftovers.
    delete m_pWindow;
    m_pWindow = nullptr;
    // One TestKeys object serves all rows; without this a horizontal row after a vertical one
    // would measure the height.
    m_eOrientation = Qt::Horizontal;
    QVERIFY(TestSupport::noTopLevelWidgets());
}

void TestKeys::pressKey(int nKey, int nModifiers)
{
    // Sent to the native window, so Qt delivers it as it would a typed key, shortcuts included.
    QTest::keyClick(m_pWindow->windowHandle(), Qt::Key(nKey), Qt::KeyboardModifiers(nModifiers));
}

int TestKeys::length() const
{
    return m_eOrientation == Qt::Horizontal ? m_pWindow->width() : m_pWindow->height();
}

void TestKeys::setLength(int nLength)
{
    // resize() clamps to the window's minimum and maximum size, so the length reached can differ
    // from nLength.
    if (m_eOrientation == Qt::Horizontal)
        m_pWindow->resize(nLength, m_pWindow->height());
    else
        m_pWindow->resize(m_pWindow->width(), nLength);
}

void TestKeys::keyTable_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The expected change of the top-left corner, followed by the expected change of length in
    // pixels.
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<int>("longer");

    // Both orientations expect the same results: Right and Down lengthen, Left and Up shorten,
    // whichever way the ruler lies.
    for (const Qt::Orientation eOrientation : {Qt::Horizontal, Qt::Vertical}) {
        const char *pszOrientation = eOrientation == Qt::Horizontal ? "horizontal" : "vertical";
        const int o = int(eOrientation);
        QTest::addRow("%s: Left", pszOrientation)
            << o << int(Qt::Key_Left) << 0 << QPoint(-1, 0) << 0;
        QTest::addRow("%s: Right", pszOrientation)
            << o << int(Qt::Key_Right) << 0 << QPoint(1, 0) << 0;
        QTest::addRow("%s: Up", pszOrientation) << o << int(Qt::Key_Up) << 0 << QPoint(0, -1) << 0;
        QTest::addRow("%s: Down", pszOrientation)
            << o << int(Qt::Key_Down) << 0 << QPoint(0, 1) << 0;
        QTest::addRow("%s: Shift+Left", pszOrientation)
            << o << int(Qt::Key_Left) << kShift << QPoint(-10, 0) << 0;
        QTest::addRow("%s: Shift+Right", pszOrientation)
            << o << int(Qt::Key_Right) << kShift << QPoint(10, 0) << 0;
        QTest::addRow("%s: Shift+Up", pszOrientation)
            << o << int(Qt::Key_Up) << kShift << QPoint(0, -10) << 0;
        QTest::addRow("%s: Shift+Down", pszOrientation)
            << o << int(Qt::Key_Down) << kShift << QPoint(0, 10) << 0;
        // The empty QPoint is (0, 0): the top-left corner stays put and the far end moves.
        QTest::addRow("%s: Ctrl+Right", pszOrientation)
            << o << int(Qt::Key_Right) << kCtrl << QPoint() << 1;
        QTest::addRow("%s: Ctrl+Down", pszOrientation)
            << o << int(Qt::Key_Down) << kCtrl << QPoint() << 1;
        QTest::addRow("%s: Ctrl+Left", pszOrientation)
            << o << int(Qt::Key_Left) << kCtrl << QPoint() << -1;
        QTest::addRow("%s: Ctrl+Up", pszOrientation)
            << o << int(Qt::Key_Up) << kCtrl << QPoint() << -1;
        // The parentheses are needed, as << binds tighter than |.
        QTest::addRow("%s: Ctrl+Shift+Right", pszOrientation)
            << o << int(Qt::Key_Right) << (kCtrl | kShift) << QPoint() << 10;
        QTest::addRow("%s: Ctrl+Shift+Down", pszOrientation)
            << o << int(Qt::Key_Down) << (kCtrl | kShift) << QPoint() << 10;
        QTest::addRow("%s: Ctrl+Shift+Left", pszOrientation)
            << o << int(Qt::Key_Left) << (kCtrl | kShift) << QPoint() << -10;
        QTest::addRow("%s: Ctrl+Shift+Up", pszOrientation)
            << o << int(Qt::Key_Up) << (kCtrl | kShift) << QPoint() << -10;
        // Other combinations are no command; the keypad's arrows are arrows.
        QTest::addRow("%s: Alt+Right", pszOrientation)
            << o << int(Qt::Key_Right) << kAlt << QPoint() << 0;
        QTest::addRow("%s: Ctrl+Alt+Left", pszOrientation)
            << o << int(Qt::Key_Left) << (kCtrl | kAlt) << QPoint() << 0;
        QTest::addRow("%s: keypad Left", pszOrientation)
            << o << int(Qt::Key_Left) << int(Qt::KeypadModifier) << QPoint(-1, 0) << 0;
        QTest::addRow("%s: keypad Ctrl+Down", pszOrientation)
            << o << int(Qt::Key_Down) << (kCtrl | int(Qt::KeypadModifier)) << QPoint() << 1;
    }
}

void TestKeys::keyTable()
{
    QFETCH(int, orientation);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QPoint, move);
    QFETCH(int, longer);
    // Relies on the window opening horizontal, so that one Ctrl+O makes it vertical.
    if (orientation == Qt::Vertical) {
        pressKey(Qt::Key_O, kCtrl);
        m_eOrientation = Qt::Vertical;
    }
    // Away from the limits.
    setLength(length() - 50);
    const QRect before = m_pWindow->geometry();

    pressKey(key, modifiers);
    // pos() counts a window frame and geometry() does not, so the two agree only while the window
    // has no frame.
    QCOMPARE(m_pWindow->pos(), before.topLeft() + move);
    // For example, a width of 600 with Ctrl+Shift+Left (longer = -10) must become 590.
    QCOMPARE(length(), (orientation == Qt::Horizontal ? before.width() : before.height()) + longer);
    // The thickness stays one logical inch.
    if (orientation == Qt::Horizontal)
        QCOMPARE(m_pWindow->height(), m_pWindow->logicalDpiY());
    else
        QCOMPARE(m_pWindow->width(), m_pWindow->logicalDpiX());
    QCOMPARE(m_pWindow->findChild<QtRuler *>()->model()->orientation(),
             Qt::Orientation(orientation));
}

void TestKeys::limits_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("lengthen");
    // Pixels left between the starting length and the limit; less than the key's step, so that the
    // step has to be cut short.
    QTest::addColumn<int>("room");
    for (const Qt::Orientation eOrientation : {Qt::Horizontal, Qt::Vertical}) {
        const char *pszOrientation = eOrientation == Qt::Horizontal ? "horizontal" : "vertical";
        const int o = int(eOrientation);
        QTest::addRow("%s: 10 px shorter, 4 px above the minimum", pszOrientation)
            << o << (kCtrl | kShift) << false << 4;
        QTest::addRow("%s: 1 px shorter at the minimum", pszOrientation)
            << o << kCtrl << false << 0;
        QTest::addRow("%s: 10 px longer, 4 px below the maximum", pszOrientation)
            << o << (kCtrl | kShift) << true << 4;
        QTest::addRow("%s: 1 px longer at the maximum", pszOrientation) << o << kCtrl << true << 0;
    }
}

// The length stays between one logical inch and the screen's length, the
// grip's limits.
void TestKeys::limits()
{
    QFETCH(int, orientation);
    QFETCH(int, modifiers);
    QFETCH(bool, lengthen);
    QFETCH(int, room);
    if (orientation == Qt::Vertical) {
        pressKey(Qt::Key_O, kCtrl);
        m_eOrientation = Qt::Vertical;
    }
    const QSize sizeScreen = m_pWindow->screen()->geometry().size();
    // The smallest length is an inch along the ruler, so it takes the other axis's resolution than
    // the thickness does.
    const int nMinimum =
        orientation == Qt::Horizontal ? m_pWindow->logicalDpiX() : m_pWindow->logicalDpiY();
    const int nMaximum = orientation == Qt::Horizontal ? sizeScreen.width() : sizeScreen.height();
    const int nLimit = lengthen ? nMaximum : nMinimum;
    // At 96 dpi the shortening row with room 4 starts at 100; a full step of 10 would give 90, but
    // the length must stop at 96.
    setLength(lengthen ? nLimit - room : nLimit + room);
    // Makes sure the start was really reached, as resize() could have clamped it.
    QCOMPARE(length(), lengthen ? nLimit - room : nLimit + room);

    // The first key runs into the limit, the second, of the same direction, must leave the length
    // there.
    pressKey(lengthen ? Qt::Key_Right : Qt::Key_Left, modifiers);
    QCOMPARE(length(), nLimit);
    pressKey(lengthen ? Qt::Key_Down : Qt::Key_Up, modifiers);
    QCOMPARE(length(), nLimit);
    QCOMPARE(m_pWindow->pos(), kWindowStart);
}

// Every command's key is its own: the new keys take none of the menu's
// shortcuts, nor the Close bindings of either platform (Ctrl+F4 and Ctrl+W).
void TestKeys::noKeyServesTwoCommands()
{
    QMap<QKeySequence, int> mapUses;
    for (QAction *pAction : m_pWindow->findChildren<QAction *>()) {
        // Actions without a shortcut would all share the empty key and count as a clash.
        if (!pAction->shortcut().isEmpty())
            ++mapUses[pAction->shortcut()];
    }
    for (auto it = mapUses.cbegin(); it != mapUses.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key().toString()));
    const QKeySequence closeKeys[] = {QKeySequence(Qt::CTRL | Qt::Key_F4),
                                      QKeySequence(Qt::CTRL | Qt::Key_W)};
    // The platform's first Close binding, or an empty sequence if it has none.
    const QKeySequence close = QKeySequence::keyBindings(QKeySequence::Close).value(0);
    // Where Ctrl+W comes first, it must be used once and Ctrl+F4 not at all.
    for (const QKeySequence &keys : closeKeys)
        QCOMPARE(mapUses.value(keys), keys == close ? 1 : 0);
    QCOMPARE(mapUses.value(QKeySequence(Qt::CTRL | Qt::Key_O)), 1);
    QCOMPARE(mapUses.value(QKeySequence(Qt::CTRL | Qt::Key_C)), 1);
}

void TestKeys::keepsAnInchOnScreen_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("key");
    const struct
    {
        const char *pszName;
        int nKey;
    } keys[] = {{"Left", Qt::Key_Left},
                {"Right", Qt::Key_Right},
                {"Up", Qt::Key_Up},
                {"Down", Qt::Key_Down}};
    for (const auto &key : keys) {
        QTest::addRow("horizontal, %s", key.pszName) << int(Qt::Horizontal) << key.nKey;
        QTest::addRow("vertical, %s", key.pszName) << int(Qt::Vertical) << key.nKey;
    }
}

// Held down long enough, an arrow key would carry the window off the screen:
// one logical inch of it stays on the screen each way, and the opposite key
// brings it back step by step.
void TestKeys::keepsAnInchOnScreen()
{
    QFETCH(int, orientation);
    QFETCH(int, key);
    m_eOrientation = Qt::Orientation(orientation);
    if (m_eOrientation == Qt::Vertical)
        pressKey(Qt::Key_O, kCtrl);
    const QRect rectScreen = m_pWindow->screen()->geometry();
    const QSize sizeInch(m_pWindow->logicalDpiX(), m_pWindow->logicalDpiY());
    // 300 steps of 10 px make 3000 px, which must exceed the way to the limit on the test screen.
    for (int i = 0; i < 300; ++i)
        pressKey(key, kShift);
    // The part of the window still on the screen; only its extent along the key's axis is checked.
    const QRect rectShown = m_pWindow->frameGeometry() & rectScreen;
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        QCOMPARE(rectShown.width(), qMin(sizeInch.width(), m_pWindow->width()));
    else
        QCOMPARE(rectShown.height(), qMin(sizeInch.height(), m_pWindow->height()));

    const QPoint ptAtLimit = m_pWindow->pos();
    const int nBack = key == Qt::Key_Left    ? Qt::Key_Right
                      : key == Qt::Key_Right ? Qt::Key_Left
                      : key == Qt::Key_Up    ? Qt::Key_Down
                                             : Qt::Key_Up;
    pressKey(nBack, 0);
    // The sum of the changes on both axes: 1 means a single pixel along one of them, so the window
    // leaves the limit without a jump.
    QCOMPARE((m_pWindow->pos() - ptAtLimit).manhattanLength(), 1);
}

TAVIMET_TEST_MAIN(TestKeys)
#include "tst_keys.moc"
