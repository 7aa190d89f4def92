#include "settings/QtSettings.h"
#include "support/MainWindowTestAccess.h"
#include "support/TestPointer.h"
#include "support/TestSupport.h"

#include "measure/QtMeasureLayer.h"
#include "measure/QtMeasureWindow.h"
#include "ruler/QtRuler.h"
#include "ruler/QtRulerModel.h"
#include "window/MainWindow.h"
#include "window/QtLoupe.h"
#include "window/QtRulerMenu.h"

#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>

Q_DECLARE_METATYPE(QSystemTrayIcon::ActivationReason)

namespace {

constexpr int kExitWatchdogMs = 10000;

QMenu *menuOf(MainWindow &window)
{
    return window.findChild<QMenu *>();
}

// The tray icon is made on first use; these tests make it if need be.
QSystemTrayIcon *trayIconOf(MainWindow &window)
{
    return MainWindowTestAccess::trayIcon(window);
}

QWidget *gripOf(MainWindow &window, const char *pszName)
{
    return window.findChild<QWidget *>(QLatin1String(pszName));
}

// Presses a key as the keyboard would, through the window system layer.
void pressKey(MainWindow &window, Qt::Key eKey, Qt::KeyboardModifiers eModifiers)
{
    QTest::keyClick(window.windowHandle(), eKey, eModifiers);
}

QAction *measureEntry(QWidget &widget)
{
    return widget.findChild<QAction *>(QStringLiteral("actionMeasureOnScreen"));
}

bool sameImage(const QIcon &icon1, const QIcon &icon2)
{
    const QSize size(32, 32);
    return icon1.pixmap(size).toImage() == icon2.pixmap(size).toImage();
}

} // namespace

// The commands: the context menu, its shortcuts and the tray icon.
class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuOrder();
    void menuEntries_data();
    void menuEntries();
    void trayIconSetUp();
    void rightClickOpensMenuAtPointer_data();
    void rightClickOpensMenuAtPointer();
    void toggleOrientationTwice();
    void shortcutsMatchExactly_data();
    void shortcutsMatchExactly();
    void closeShortcutEndsEventLoop();
    void minimizeWithoutNotificationArea();
    void trayActivation_data();
    void trayActivation();
    void loupeKeyAndEntry();
    void measureEntries();
    void measureKeyHidesAndRestores();

private:
    MainWindow *m_pWindow = nullptr;
};

void TestCommands::init()
{
    m_pWindow = new MainWindow(TestSupport::settings());
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
}

void TestCommands::cleanup()
{
    delete m_pWindow;
    m_pWindow = nullptr;
    QVERIFY(TestSupport::noTopLevelWidgets());
}

// The entries in menu order, separators as "-", each with its text in the
// language the program speaks.
void TestCommands::menuOrder()
{
    struct Entry
    {
        const char *pszName;
        const char *pszText;
    };
    const Entry kExpected[] = {{"actionMinimizeToTray", "Minimize to tray"},
                               {"-", "-"},
                               {"actionNewRuler", "New ruler"},
                               {"actionToggleOrientation", "Toggle orientation"},
                               {"actionCopyReading", "Copy reading"},
                               {"actionSettings", "Settings..."},
                               {"actionCalibrate", "Calibrate..."},
                               {"actionSetScale", "Set scale..."},
                               {"-", "-"},
                               {"actionSnapToEdges", "Snap to edges"},
                               {"actionMeasureGap", "Measure gap"},
                               {"actionMeasureOnScreen", "Measure on screen"},
                               {"-", "-"},
                               {"actionLoupe", "Loupe"},
                               {"actionCopyColour", "Copy colour"},
                               {"-", "-"},
                               {"actionAbout", "About..."},
                               {"-", "-"},
                               {"actionClose", "Close"}};
    QMenu *pMenu = menuOf(*m_pWindow);
    QVERIFY(pMenu);
    QStringList listEntries;
    for (QAction *pAction : pMenu->actions()) {
        listEntries << (pAction->isSeparator()
                            ? QStringLiteral("-")
                            : pAction->objectName() + QLatin1Char(' ') + pAction->text());
    }
    QStringList listExpected;
    for (const Entry &entry : kExpected) {
        listExpected << (entry.pszName == QLatin1String("-")
                             ? QStringLiteral("-")
                             : QLatin1String(entry.pszName) + QLatin1Char(' ') +
                                   QtRulerMenu::tr(entry.pszText));
    }
    QCOMPARE(listEntries, listExpected);
}

void TestCommands::menuEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<QKeySequence>("shortcut");

    QStyle *pStyle = QApplication::style();
    QTest::newRow("minimize") << "actionMinimizeToTray" << QIcon(":/icon/ruler.png")
                              << QKeySequence();
    QTest::newRow("new ruler") << "actionNewRuler" << QIcon(":/icon/ruler.png")
                               << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("orientation") << "actionToggleOrientation" << QIcon(":/icon/orientation.png")
                                 << QKeySequence(Qt::CTRL | Qt::Key_O);
    // Ctrl+C on every platform this program runs on, Windows and X11 alike.
    QTest::newRow("copy") << "actionCopyReading" << QIcon(":/icon/copy.png")
                          << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("settings") << "actionSettings" << QIcon(":/icon/settings.png")
                              << QKeySequence(QKeySequence::Preferences);
    QTest::newRow("calibrate") << "actionCalibrate" << QIcon(":/icon/calibrate.png")
                               << QKeySequence();
    QTest::newRow("set scale") << "actionSetScale" << QIcon(":/icon/scale.png") << QKeySequence();
    QTest::newRow("about") << "actionAbout" << pStyle->standardIcon(QStyle::SP_FileDialogInfoView)
                           << QKeySequence();
    QTest::newRow("close") << "actionClose" << pStyle->standardIcon(QStyle::SP_DialogCloseButton)
                           << QKeySequence::keyBindings(QKeySequence::Close).value(0);
    QTest::newRow("snap") << "actionSnapToEdges"
                          << pStyle->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton)
                          << QKeySequence(Qt::Key_S);
    QTest::newRow("gap") << "actionMeasureGap"
                         << pStyle->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                         << QKeySequence(Qt::Key_G);
}

void TestCommands::menuEntries()
{
    QFETCH(QString, name);
    QFETCH(QIcon, icon);
    QFETCH(QKeySequence, shortcut);

    QMenu *pMenu = menuOf(*m_pWindow);
    QVERIFY(pMenu);
    auto *pAction = pMenu->findChild<QAction *>(name);
    QVERIFY(pAction);
    QVERIFY(pMenu->actions().contains(pAction));
    QVERIFY(!pAction->icon().isNull());
    QVERIFY(sameImage(pAction->icon(), icon));
    QCOMPARE(pAction->shortcut(), shortcut);
    // The menu owns its commands; the window does not carry them.
    QCOMPARE(pAction->parent(), pMenu);
    QVERIFY(!m_pWindow->actions().contains(pAction));
}

void TestCommands::trayIconSetUp()
{
    // Nothing needs the tray icon yet, so it is not made (nor the notification
    // area asked for) at start.
    QVERIFY(!m_pWindow->findChild<QSystemTrayIcon *>());
    QSystemTrayIcon *pTray = trayIconOf(*m_pWindow);
    QVERIFY(pTray);
    // A window of its own has a tray icon of its own.
    QCOMPARE(m_pWindow->findChildren<QSystemTrayIcon *>(), QList<QSystemTrayIcon *>{pTray});
    QCOMPARE(pTray->toolTip(), QStringLiteral("Tavimet"));
    // The icon file's pictures: the ruler's strip and the squares.
    const QList<QSize> listSizes = pTray->icon().availableSizes();
    QCOMPARE(listSizes.value(0), QSize(130, 64));
    QVERIFY(listSizes.contains(QSize(16, 16)));
    // Its menu holds "Measure on screen".
    QVERIFY(pTray->contextMenu());
    QCOMPARE(pTray->contextMenu()->objectName(), QStringLiteral("trayMenu"));
    QVERIFY(!pTray->isVisible());
}

void TestCommands::rightClickOpensMenuAtPointer_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("ruler") << "QtRuler";
    QTest::newRow("right grip") << "QtBevelRight";
}

void TestCommands::rightClickOpensMenuAtPointer()
{
    QFETCH(QString, target);
    QWidget *pTarget = m_pWindow->findChild<QWidget *>(target);
    QVERIFY(pTarget);
    // At the screen's left edge (the window starts centred) and as short as it
    // goes, where the menu has room to open at the pointer in every language.
    m_pWindow->move(m_pWindow->screen()->geometry().topLeft());
    m_pWindow->resize(m_pWindow->minimumWidth(), m_pWindow->height());
    const QPoint ptClick = pTarget->mapToGlobal(QPoint(3, 10));

    QPoint ptMenu;
    bool bSeen = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&]() {
        auto *pMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!pMenu)
            return;
        ptMenu = pMenu->pos();
        bSeen = true;
        pMenu->close();
    });
    poll.start(10);
    TestPointer pointer(m_pWindow);
    pointer.press(Qt::RightButton, ptClick);
    pointer.release(Qt::RightButton, ptClick);
    QTRY_VERIFY(bSeen);
    QCOMPARE(ptMenu, ptClick);
    QVERIFY(!QApplication::activePopupWidget());
}

// Each toggle keeps the ruler's length where the new orientation's screen
// allows it: a length too long for the screen's height is cut to it.
void TestCommands::toggleOrientationTwice()
{
    QtRuler *pRuler = m_pWindow->findChild<QtRuler *>();
    QWidget *pRight = gripOf(*m_pWindow, "QtBevelRight");
    QWidget *pBottom = gripOf(*m_pWindow, "QtBevelBottom");
    QCOMPARE(pRuler->model()->orientation(), Qt::Horizontal);
    QVERIFY(pRight->isVisible());
    QVERIFY(!pBottom->isVisible());
    const QSize sizeScreen = m_pWindow->screen()->geometry().size();
    const int nThickness = m_pWindow->height();
    // As long as the screen is wide, longer than it is high.
    m_pWindow->resize(sizeScreen.width(), nThickness);

    pressKey(*m_pWindow, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(pRuler->model()->orientation(), Qt::Vertical);
    QVERIFY(!pRight->isVisible());
    QVERIFY(pBottom->isVisible());
    QCOMPARE(m_pWindow->size(), QSize(nThickness, sizeScreen.height()));
    // Shortened by hand before the second toggle.
    const int nShorter = sizeScreen.height() - 100;
    m_pWindow->resize(nThickness, nShorter);

    pressKey(*m_pWindow, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(pRuler->model()->orientation(), Qt::Horizontal);
    QVERIFY(pRight->isVisible());
    QVERIFY(!pBottom->isVisible());
    QCOMPARE(m_pWindow->size(), QSize(nShorter, nThickness));
}

void TestCommands::shortcutsMatchExactly_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+Ctrl+O") << int(Qt::Key_O) << int(Qt::ShiftModifier | Qt::ControlModifier);
    QTest::newRow("Alt+Ctrl+O") << int(Qt::Key_O) << int(Qt::AltModifier | Qt::ControlModifier);
    QTest::newRow("O") << int(Qt::Key_O) << int(Qt::NoModifier);
    QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << int(Qt::ControlModifier);
    // Where the platform has a second Close binding (Ctrl+W after Ctrl+F4 on
    // Windows), only the first one counts.
    const QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    if (closeKeys.size() > 1) {
        QTest::newRow("second Close binding") << int(closeKeys.at(1)[0] & ~Qt::KeyboardModifierMask)
                                              << int(closeKeys.at(1)[0] & Qt::KeyboardModifierMask);
    }
}

void TestCommands::shortcutsMatchExactly()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const QSize size = m_pWindow->size();
    pressKey(*m_pWindow, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_pWindow->findChild<QtRuler *>()->model()->orientation(), Qt::Horizontal);
    QVERIFY(m_pWindow->isVisible());
    QVERIFY(!m_pWindow->isMinimized());
    QCOMPARE(m_pWindow->size(), size);

    // A key press without a key code makes an empty sequence; it must not
    // run the commands that have no shortcut.
    QKeyEvent noCode(QEvent::KeyPress, 0, Qt::NoModifier);
    QApplication::sendEvent(m_pWindow, &noCode);
    QVERIFY(m_pWindow->isVisible());
    QVERIFY(!m_pWindow->isMinimized());
}

void TestCommands::closeShortcutEndsEventLoop()
{
    const QKeySequence close = QKeySequence::keyBindings(QKeySequence::Close).value(0);
    QVERIFY(!close.isEmpty());
    const Qt::Key eKey = Qt::Key(close[0] & ~Qt::KeyboardModifierMask);
    const auto eModifiers = Qt::KeyboardModifiers(close[0] & Qt::KeyboardModifierMask);

    QTimer::singleShot(0, m_pWindow,
                       [this, eKey, eModifiers]() { pressKey(*m_pWindow, eKey, eModifiers); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, []() { QCoreApplication::exit(1); });
    watchdog.start(kExitWatchdogMs);
    QCOMPARE(QApplication::exec(), 0);
    watchdog.stop();
    QVERIFY(!m_pWindow->isVisible());
}

void TestCommands::minimizeWithoutNotificationArea()
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        QSKIP("this platform has a notification area");
    QAction *pMinimize = menuOf(*m_pWindow)->actions().value(0);
    QVERIFY(pMinimize);
    pMinimize->trigger();
    // Still reachable: minimised, not hidden, and no icon that nobody sees.
    QVERIFY(m_pWindow->isMinimized());
    QVERIFY(m_pWindow->isVisible());
    const QSystemTrayIcon *pTray = m_pWindow->findChild<QSystemTrayIcon *>();
    QVERIFY(!pTray || !pTray->isVisible());
}

void TestCommands::trayActivation_data()
{
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::addColumn<bool>("restores");
    QTest::newRow("double click") << QSystemTrayIcon::DoubleClick << true;
    QTest::newRow("single click") << QSystemTrayIcon::Trigger << false;
    QTest::newRow("context") << QSystemTrayIcon::Context << false;
    QTest::newRow("middle click") << QSystemTrayIcon::MiddleClick << false;
    QTest::newRow("unknown") << QSystemTrayIcon::Unknown << false;
}

void TestCommands::trayActivation()
{
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(bool, restores);

    // In the tray: the window hidden, the icon shown.
    QSystemTrayIcon *pTray = trayIconOf(*m_pWindow);
    const QRect geometry(QPoint(40, 30), QSize(300, m_pWindow->height()));
    m_pWindow->setGeometry(geometry);
    m_pWindow->hide();
    pTray->show();

    emit pTray->activated(reason);
    QCOMPARE(m_pWindow->isVisible(), restores);
    QCOMPARE(pTray->isVisible(), !restores);
    if (restores) {
        QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
        QCOMPARE(m_pWindow->geometry(), geometry);
    }
}

// L turns the loupe on and off in step with the menu's checkable entry, and
// "Copy colour" with it; + and - change the magnification only while the
// loupe shows, within 4x to 16x.
void TestCommands::loupeKeyAndEntry()
{
    QtApplication *pApp = TestSupport::application();
    QMenu *pMenu = menuOf(*m_pWindow);
    auto *pEntry = pMenu->findChild<QAction *>(QStringLiteral("actionLoupe"));
    auto *pCopy = pMenu->findChild<QAction *>(QStringLiteral("actionCopyColour"));
    QVERIFY(pEntry && pCopy);
    QVERIFY(pEntry->isCheckable() && !pEntry->isChecked() && !pCopy->isEnabled());
    QCOMPARE(pCopy->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QVERIFY(!m_pWindow->findChild<QtLoupe *>());

    pressKey(*m_pWindow, Qt::Key_L, Qt::NoModifier);
    QVERIFY(pApp->settings()->value(Settings::kLoupe));
    QVERIFY(pEntry->isChecked() && pCopy->isEnabled());
    auto *pLoupe = m_pWindow->findChild<QtLoupe *>();
    QVERIFY(pLoupe && pLoupe->isVisible());
    pressKey(*m_pWindow, Qt::Key_Plus, Qt::ShiftModifier);
    QCOMPARE(pLoupe->magnification(), 9);
    for (int i = 0; i < 8; ++i)
        pressKey(*m_pWindow, Qt::Key_Minus, Qt::NoModifier);
    QCOMPARE(pLoupe->magnification(), 4);

    pEntry->trigger();
    QVERIFY(!pApp->settings()->value(Settings::kLoupe));
    QVERIFY(!pLoupe->isVisible() && !pCopy->isEnabled());
    pressKey(*m_pWindow, Qt::Key_Plus, Qt::NoModifier);
    QCOMPARE(pLoupe->magnification(), 4);
}

// "Measure on screen" in the context menu and, the same command, in the
// tray icon's menu, with Ctrl+M.
void TestCommands::measureEntries()
{
    QAction *pEntry = measureEntry(*menuOf(*m_pWindow));
    QVERIFY(pEntry);
    QVERIFY(menuOf(*m_pWindow)->actions().contains(pEntry));
    QCOMPARE(pEntry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    QVERIFY(!pEntry->icon().isNull());
    QMenu *pTrayMenu = trayIconOf(*m_pWindow)->contextMenu();
    QVERIFY(pTrayMenu);
    QCOMPARE(pTrayMenu->actions(), QList<QAction *>{pEntry});
}

// Ctrl+M hides the ruler and its loupe, the layer covers the screen, and
// Escape on it brings both back where they were; a user who never measures
// has no layer at all.
void TestCommands::measureKeyHidesAndRestores()
{
    QVERIFY(!m_pWindow->findChild<QtMeasureLayer *>());
    TestSupport::settings()->setValue(Settings::kLoupe, true);
    auto *pLoupe = m_pWindow->findChild<QtLoupe *>();
    QVERIFY(pLoupe && pLoupe->isVisible());
    const QRect rectBefore = m_pWindow->geometry();
    pressKey(*m_pWindow, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(!m_pWindow->isVisible());
    QVERIFY(!pLoupe->isVisible());
    auto *pLayer = m_pWindow->findChild<QtMeasureLayer *>();
    QVERIFY(pLayer);
    QTRY_COMPARE(pLayer->windows().size(), 1);
    QPointer<QtMeasureWindow> pLayerWindow = pLayer->windows().first();
    QVERIFY(QTest::qWaitForWindowExposed(pLayerWindow));
    QCOMPARE(pLayerWindow->geometry(), m_pWindow->screen()->geometry());
    QTest::keyClick(pLayerWindow, Qt::Key_Escape);
    QTRY_VERIFY(m_pWindow->isVisible());
    QVERIFY(!pLayer->isOpen());
    QCOMPARE(m_pWindow->geometry(), rectBefore);
    QVERIFY(pLoupe->isVisible());
    TestSupport::settings()->setValue(Settings::kLoupe, false);
    // Its window and picture are gone.
    QTRY_VERIFY(!pLayerWindow);
}

TAVIMET_TEST_MAIN(TestCommands)
#include "tst_commands.moc"
