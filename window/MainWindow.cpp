#include "window/MainWindow.h"

#include "TavimetVersion.h"

#include "base/QtStartPlace.h"
#include "dialogs/QtDialogAbout.h"
#include "dialogs/QtDialogCalibration.h"
#include "dialogs/QtDialogCustomScale.h"
#include "dialogs/QtDialogSettings.h"
#include "platform/QtScreenGrab.h"
#include "platform/QtScreenMetrics.h"
#include "platform/QtSystemClock.h"
#include "ruler/QtRuler.h"
#include "ruler/QtRulerModel.h"
#include "settings/QtSettings.h"
#include "window/QtBevelBottom.h"
#include "window/QtBevelRight.h"
#include "window/QtIconEngineDeferred.h"
#include "window/QtLoupe.h"
#include "window/QtMeasureCommand.h"
#include "window/QtPlaceKeeper.h"
#include "window/QtRulerWindowGeometry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {

// The menu's icons are read when the menu first shows them, not at start.
QIcon resourceIcon(const QString &strPath)
{
    return QtIconEngineDeferred::icon([strPath] { return QIcon(strPath); });
}

QIcon standardIcon(QStyle::StandardPixmap ePixmap)
{
    return QtIconEngineDeferred::icon(
        [ePixmap] { return QApplication::style()->standardIcon(ePixmap); });
}

// An arrow key moves the window, or with Ctrl changes its length, by one
// pixel; with Shift as well by ten.
constexpr int kStepFine = 1;
constexpr int kStepCoarse = 10;

struct Arrow
{
    Qt::Key eKey;
    QPoint ptDirection;
};

const Arrow kArrows[] = {{Qt::Key_Left, QPoint(-1, 0)},
                         {Qt::Key_Right, QPoint(1, 0)},
                         {Qt::Key_Up, QPoint(0, -1)},
                         {Qt::Key_Down, QPoint(0, 1)}};

} // namespace

MainWindow::MainWindow(QtSettings *pSettings, QWidget *parent)
    : MainWindow(pSettings, nullptr, nullptr, std::nullopt, parent)
{
}

MainWindow::MainWindow(QtSettings *pSettings, QtScreenSource &source, QtClock &clock,
                       QWidget *parent)
    : MainWindow(pSettings, &source, &clock, std::nullopt, parent)
{
}

MainWindow::MainWindow(QtSettings *pSettings, Qt::Orientation eOrientation, QWidget *parent)
    : MainWindow(pSettings, nullptr, nullptr, eOrientation, parent)
{
}

MainWindow::MainWindow(QtSettings *pSettings, QtScreenSource &source, QtClock &clock,
                       Qt::Orientation eOrientation, QWidget *parent)
    : MainWindow(pSettings, &source, &clock, eOrientation, parent)
{
}

MainWindow::MainWindow(QtSettings *pSettings, QtScreenSource *pSource, QtClock *pClock,
                       std::optional<Qt::Orientation> optOrientation, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_pSettings(pSettings),
      m_pOwnSource(pSource ? nullptr : std::make_unique<QtScreenGrab>()),
      m_pOwnClock(pClock ? nullptr : std::make_unique<QtSystemClock>()),
      m_pSource(pSource ? pSource : m_pOwnSource.get()),
      m_pClock(pClock ? pClock : m_pOwnClock.get())
{
    setObjectName(QStringLiteral("MainWindow"));
    // The task bar and the window list name the program, not its command.
    setWindowTitle(QStringLiteral(TAVIMET_PRODUCT_NAME));
    setContextMenuPolicy(Qt::CustomContextMenu);
    m_sizeInch = QSize(logicalDpiX(), logicalDpiY());
    setMinimumSize(m_sizeInch);

    createMenu();
    createKeyCommands();
    connect(this, &QWidget::customContextMenuRequested, this, &MainWindow::showMenu);

    // Where the ruler was left: its orientation is set before the ruler
    // sizes the window for it.
    QtPlaceKeeper *pPlaceKeeper =
        optOrientation ? nullptr : new QtPlaceKeeper(this, m_pSettings->placeStore());
    m_pRuler = new QtRuler(m_pSettings, *m_pSource, *m_pClock, this,
                           pPlaceKeeper ? pPlaceKeeper->startOrientation() : *optOrientation);
    m_pGeometry = new QtRulerWindowGeometry(this, m_pRuler, m_pSettings);

    m_pBevelRight = new QtBevelRight(m_pSettings, this);
    m_pBevelBottom = new QtBevelBottom(m_pSettings, this);

    m_pLayout = new QGridLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    placeGrips();

    // The grip follows the orientation and the direction, whatever changes
    // them.
    connect(m_pRuler->model(), &QtRulerModel::orientationChanged, this, &MainWindow::placeGrips);
    applyOpacity(m_pSettings->value(Settings::kOpacity));
    setWindowFlag(Qt::WindowStaysOnTopHint, m_pSettings->value(Settings::kStayOnTop));
    connect(m_pSettings, &QtSettings::changed, this, &MainWindow::followSetting);
    if (m_pSettings->value(Settings::kLoupe))
        applyLoupe(true);

    m_pMeasure = new QtMeasureCommand(m_pSettings, *m_pSource, this);
    connect(m_pMeasure, &QtMeasureCommand::closed, this, &MainWindow::measureClosed);

    if (pPlaceKeeper)
        pPlaceKeeper->restore(m_pRuler);
    else if (const QScreen *pScreen = QGuiApplication::primaryScreen())
        move(QtStartPlace::centred(size(), pScreen->availableGeometry()));
}

// The settings this window applies itself; the ruler and the grips follow
// the rest.
void MainWindow::followSetting(Setting eSetting)
{
    switch (eSetting) {
    case Setting::VerticalUp:
        placeGrips();
        break;
    case Setting::Opacity:
        applyOpacity(m_pSettings->value(Settings::kOpacity));
        break;
    case Setting::Loupe:
        applyLoupe(m_pSettings->value(Settings::kLoupe));
        break;
    default:
        break;
    }
}

void MainWindow::applyOpacity(qreal rOpacity)
{
    // A hand-edited opacity of zero or below would hide the only window for
    // good; it never shows fainter than the settings dialog's smallest step.
    setWindowOpacity(qMax(kMinimumOpacity, rOpacity));
}

MainWindow::~MainWindow() = default;

QSize MainWindow::minimumSizeHint() const
{
    return m_sizeInch;
}

void MainWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    watchScreen();
}

void MainWindow::closeEvent(QCloseEvent *e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        emit closed();
}

// The native window exists from the first show on; it tells when it moves to
// another screen.
void MainWindow::watchScreen()
{
    QWindow *pWindow = windowHandle();
    if (!pWindow || pWindow == m_pWatchedWindow)
        return;
    m_pWatchedWindow = pWindow;
    connect(pWindow, &QWindow::screenChanged, this, &MainWindow::followScreen);
    followScreen(pWindow->screen());
}

void MainWindow::followScreen(QScreen *pScreen)
{
    disconnect(m_connectionDpi);
    disconnect(m_connectionGeometry);
    if (!pScreen)
        return;
    const auto fnFollow = [this, pScreen] { followScreenMetrics(QtScreenMetrics::of(pScreen)); };
    m_connectionDpi = connect(pScreen, &QScreen::logicalDotsPerInchChanged, this, fnFollow);
    m_connectionGeometry = connect(pScreen, &QScreen::geometryChanged, this, fnFollow);
    fnFollow();
}

void MainWindow::followScreenMetrics(const QtScreenMetrics &metrics)
{
    if (!metrics.isValid() || metrics == m_pRuler->screenMetrics())
        return;
    m_sizeInch = QSize(metrics.dpiX(), metrics.dpiY());
    setMinimumSize(m_sizeInch);
    m_pBevelRight->followResolution(metrics.dpiX(), metrics.dpiY());
    m_pBevelBottom->followResolution(metrics.dpiX(), metrics.dpiY());
    m_pRuler->followScreen(metrics);
}

// The tray icon is made when it is first needed: making it asks the desktop
// (over D-Bus) whether it hosts notification-area icons, which a start need
// not wait for.
QSystemTrayIcon *MainWindow::trayIcon()
{
    if (!m_pSystemTrayIcon)
        createTrayIcon();
    return m_pSystemTrayIcon;
}

void MainWindow::createTrayIcon()
{
    m_pSystemTrayIcon = new QSystemTrayIcon(this);
    m_pSystemTrayIcon->setIcon(QIcon(QStringLiteral(":/Tavimet.ico")));
    m_pSystemTrayIcon->setToolTip(QStringLiteral(TAVIMET_PRODUCT_NAME));
    connect(m_pSystemTrayIcon, &QSystemTrayIcon::activated, this, &MainWindow::restoreFromTray);
    auto *pTrayMenu = new QMenu(this);
    pTrayMenu->setObjectName(QStringLiteral("trayMenu"));
    pTrayMenu->addAction(m_pActionMeasure);
    m_pSystemTrayIcon->setContextMenu(pTrayMenu);
}

void MainWindow::createMenu()
{
    m_pMenu = new QMenu(this);
    m_pMenu->setObjectName(QStringLiteral("contextMenu"));

    QAction *pAction = m_pMenu->addAction(resourceIcon(QStringLiteral(":/icon/ruler.png")),
                                          tr("Minimize to tray"));
    pAction->setObjectName(QStringLiteral("actionMinimizeToTray"));
    pAction->setShortcut(QKeySequence());
    connect(pAction, &QAction::triggered, this, &MainWindow::minimizeToTray);
    m_pMenu->addSeparator();

    pAction = m_pMenu->addAction(resourceIcon(QStringLiteral(":/icon/ruler.png")), tr("New ruler"));
    pAction->setObjectName(QStringLiteral("actionNewRuler"));
    pAction->setShortcut(QKeySequence(QKeySequence::New));
    connect(pAction, &QAction::triggered, this, &MainWindow::newRulerRequested);

    pAction = m_pMenu->addAction(resourceIcon(QStringLiteral(":/icon/orientation.png")),
                                 tr("Toggle orientation"));
    pAction->setObjectName(QStringLiteral("actionToggleOrientation"));
    pAction->setShortcut(QKeySequence(QStringLiteral("CTRL+O"), QKeySequence::NativeText));
    connect(pAction, &QAction::triggered, this, &MainWindow::toggleOrientation);

    pAction =
        m_pMenu->addAction(resourceIcon(QStringLiteral(":/icon/copy.png")), tr("Copy reading"));
    pAction->setObjectName(QStringLiteral("actionCopyReading"));
    pAction->setShortcut(QKeySequence(QKeySequence::Copy));
    connect(pAction, &QAction::triggered, this, &MainWindow::copyReading);

    pAction =
        m_pMenu->addAction(resourceIcon(QStringLiteral(":/icon/settings.png")), tr("Settings..."));
    pAction->setObjectName(QStringLiteral("actionSettings"));
    pAction->setShortcut(QKeySequence(QKeySequence::Preferences));
    connect(pAction, &QAction::triggered, this, &MainWindow::openSettings);

    pAction = m_pMenu->addAction(resourceIcon(QStringLiteral(":/icon/calibrate.png")),
                                 tr("Calibrate..."));
    pAction->setObjectName(QStringLiteral("actionCalibrate"));
    pAction->setShortcut(QKeySequence());
    connect(pAction, &QAction::triggered, this, &MainWindow::openCalibration);

    pAction =
        m_pMenu->addAction(resourceIcon(QStringLiteral(":/icon/scale.png")), tr("Set scale..."));
    pAction->setObjectName(QStringLiteral("actionSetScale"));
    pAction->setShortcut(QKeySequence());
    connect(pAction, &QAction::triggered, this, &MainWindow::setScale);
    createEdgeCommands();
    createMeasureCommand();
    createLoupeCommands();
    m_pMenu->addSeparator();

    pAction = m_pMenu->addAction(standardIcon(QStyle::SP_FileDialogInfoView), tr("About..."));
    pAction->setObjectName(QStringLiteral("actionAbout"));
    pAction->setShortcut(QKeySequence());
    connect(pAction, &QAction::triggered, this, &MainWindow::openAbout);
    m_pMenu->addSeparator();

    pAction = m_pMenu->addAction(standardIcon(QStyle::SP_DialogCloseButton), tr("Close"));
    pAction->setObjectName(QStringLiteral("actionClose"));
    pAction->setShortcut(QKeySequence(QKeySequence::Close));
    connect(pAction, &QAction::triggered, this, &QWidget::close);
}

// Snapping to the edges beside the ruler, and a gap measured between two of
// them.
void MainWindow::createEdgeCommands()
{
    m_pMenu->addSeparator();
    QAction *pAction = m_pMenu->addAction(standardIcon(QStyle::SP_ToolBarVerticalExtensionButton),
                                          tr("Snap to edges"));
    pAction->setObjectName(QStringLiteral("actionSnapToEdges"));
    pAction->setCheckable(true);
    pAction->setChecked(m_pSettings->value(Settings::kSnapToEdges));
    pAction->setShortcut(QKeySequence(Qt::Key_S));
    connect(pAction, &QAction::toggled, this,
            [this](bool bSnap) { m_pSettings->setValue(Settings::kSnapToEdges, bSnap); });
    connect(m_pSettings, &QtSettings::changed, pAction, [this, pAction](Setting eSetting) {
        if (eSetting == Setting::SnapToEdges)
            pAction->setChecked(m_pSettings->value(Settings::kSnapToEdges));
    });

    pAction = m_pMenu->addAction(standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton),
                                 tr("Measure gap"));
    pAction->setObjectName(QStringLiteral("actionMeasureGap"));
    pAction->setShortcut(QKeySequence(Qt::Key_G));
    connect(pAction, &QAction::triggered, this, [this] { m_pRuler->measureGap(); });
}

// Right and Down lengthen the ruler, Left and Up shorten it, whichever its
// orientation.
void MainWindow::createKeyCommands()
{
    for (const Arrow &arrow : kArrows) {
        const int nLonger = arrow.ptDirection.x() + arrow.ptDirection.y();
        for (const int nStep : {kStepFine, kStepCoarse}) {
            const int nShift = nStep == kStepCoarse ? int(Qt::SHIFT) : 0;
            const QPoint ptDelta = arrow.ptDirection * nStep;
            addKeyCommand(QKeySequence(arrow.eKey | nShift),
                          [this, ptDelta] { m_pGeometry->moveBy(ptDelta); });
            addKeyCommand(QKeySequence(arrow.eKey | nShift | Qt::CTRL),
                          [this, nLonger, nStep] { m_pGeometry->lengthenBy(nLonger * nStep); });
        }
    }
    addKeyCommand(QKeySequence(Qt::Key_M), [this] { m_pRuler->model()->toggleMarker(); });
    addKeyCommand(QKeySequence(Qt::Key_Escape), [this] { m_pRuler->model()->clearMarker(); });
}

void MainWindow::addKeyCommand(const QKeySequence &keys, const std::function<void()> &fnCommand)
{
    auto *pAction = new QAction(this);
    pAction->setShortcut(keys);
    connect(pAction, &QAction::triggered, this, fnCommand);
    m_listKeyActions.append(pAction);
}

void MainWindow::keyPressEvent(QKeyEvent *e)
{
    QWidget::keyPressEvent(e);
    // The arrows of the numeric keypad count as the arrow keys.
    const QKeySequence pressed(int(e->key()) | int(e->modifiers() & ~Qt::KeypadModifier));
    // A key without a code makes an empty sequence, which must not match the
    // commands that have no shortcut.
    if (pressed.isEmpty())
        return;
    const QList<QAction *> actions = m_pMenu->actions() + m_listKeyActions;
    for (QAction *pAction : actions) {
        if (pAction->shortcut() == pressed)
            pAction->trigger();
    }
}

void MainWindow::showMenu(const QPoint &pt)
{
    m_pMenu->exec(mapToGlobal(pt));
}

void MainWindow::restoreFromTray(QSystemTrayIcon::ActivationReason eReason)
{
    if (eReason != QSystemTrayIcon::DoubleClick)
        return;
    show();
    m_pSystemTrayIcon->hide();
}

void MainWindow::minimizeToTray()
{
    // Without a notification area the icon could never be clicked: minimise
    // instead, so that the task bar brings the window back.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        showMinimized();
        return;
    }
    trayIcon()->show();
    setVisible(false);
}

void MainWindow::toggleOrientation()
{
    QtRulerModel *pModel = m_pRuler->model();
    switch (pModel->orientation()) {
    case Qt::Horizontal:
        pModel->setOrientation(Qt::Vertical);
        break;
    case Qt::Vertical:
        pModel->setOrientation(Qt::Horizontal);
        break;
    }
}

// The grip at the ruler's far end, away from the zero: right of a
// horizontal ruler, below a downward one, above an upward one, where it
// takes the ruler's row and the ruler moves down one.
void MainWindow::placeGrips()
{
    const bool bVertical = m_pRuler->model()->orientation() == Qt::Vertical;
    const bool bAbove = bVertical && m_pSettings->value(Settings::kVerticalUp);
    const int nRulerRow = bAbove ? 1 : 0;
    for (QWidget *pWidget :
         {static_cast<QWidget *>(m_pRuler), static_cast<QWidget *>(m_pBevelRight),
          static_cast<QWidget *>(m_pBevelBottom)})
        m_pLayout->removeWidget(pWidget);
    m_pLayout->addWidget(m_pRuler, nRulerRow, 0);
    m_pLayout->addWidget(m_pBevelRight, nRulerRow, 1);
    m_pLayout->addWidget(m_pBevelBottom, bAbove ? 0 : 1, 0);
    m_pBevelBottom->setAtStart(bAbove);
    m_pBevelBottom->setVisible(bVertical);
    m_pBevelRight->setVisible(!bVertical);
}

void MainWindow::copyReading()
{
    QGuiApplication::clipboard()->setText(m_pRuler->model()->measurement().strCopied);
}

// A fresh dialog for each opening, so it starts from the current settings.
// Changing a window flag hides the window, so it is shown again.
void MainWindow::openSettings()
{
    runDialog([this] {
        auto *pDialog = new QtDialogSettings(m_pSettings, m_pRuler);
        pDialog->exec();
        setWindowFlag(Qt::WindowStaysOnTopHint, m_pSettings->value(Settings::kStayOnTop));
        show();
        delete pDialog;
    });
}

void MainWindow::openCalibration()
{
    runDialog([this] { QtDialogCalibration::run(m_pRuler, m_pSettings->calibration()); });
}

void MainWindow::openAbout()
{
    runDialog([this] {
        auto *pDialog = new QtDialogAbout(this);
        pDialog->exec();
        delete pDialog;
    });
}

// The span is the one the pointer ends now: the menu leaves the pointer's
// place on the ruler as it was when it opened.
void MainWindow::setScale()
{
    runDialog([this] { QtDialogCustomScale::run(m_pRuler, m_pSettings->customScale()); });
}

// The loupe stays above other windows, a dialog among them: it steps aside
// while a dialog is open (the ruler takes no pointer then, so the loupe
// would only show what it showed last) and comes back when it closes.
void MainWindow::runDialog(const std::function<void()> &fnRun)
{
    const bool bLoupeShown = m_pLoupe && m_pLoupe->isVisible();
    if (bLoupeShown)
        m_pLoupe->hide();
    fnRun();
    if (bLoupeShown && m_pSettings->value(Settings::kLoupe) && isVisible() &&
        !m_pLoupe->isVisible()) {
        m_pLoupe->show();
        m_pLoupe->refresh();
    }
}

// A checkable "Loupe" entry (L) and "Copy colour" (Ctrl+Shift+C) after the
// edge commands; + and - (= for + without Shift) change the magnification
// while the loupe shows.
void MainWindow::createLoupeCommands()
{
    m_pMenu->addSeparator();
    m_pActionLoupe =
        m_pMenu->addAction(standardIcon(QStyle::SP_FileDialogContentsView), tr("Loupe"));
    m_pActionLoupe->setObjectName(QStringLiteral("actionLoupe"));
    m_pActionLoupe->setCheckable(true);
    m_pActionLoupe->setChecked(m_pSettings->value(Settings::kLoupe));
    m_pActionLoupe->setShortcut(QKeySequence(Qt::Key_L));
    connect(m_pActionLoupe, &QAction::toggled, this,
            [this](bool bLoupe) { m_pSettings->setValue(Settings::kLoupe, bLoupe); });
    m_pActionCopyColour =
        m_pMenu->addAction(resourceIcon(QStringLiteral(":/icon/copy.png")), tr("Copy colour"));
    m_pActionCopyColour->setObjectName(QStringLiteral("actionCopyColour"));
    m_pActionCopyColour->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_pActionCopyColour->setEnabled(m_pSettings->value(Settings::kLoupe));
    connect(m_pActionCopyColour, &QAction::triggered, this, &MainWindow::copyColour);
    for (const int nKey : {int(Qt::Key_Plus), int(Qt::Key_Plus | Qt::SHIFT), int(Qt::Key_Equal)})
        addKeyCommand(QKeySequence(nKey), [this] { magnifyLoupe(1); });
    addKeyCommand(QKeySequence(Qt::Key_Minus), [this] { magnifyLoupe(-1); });
}

void MainWindow::applyLoupe(bool bLoupe)
{
    m_pActionLoupe->setChecked(bLoupe);
    m_pActionCopyColour->setEnabled(bLoupe);
    if (!bLoupe) {
        if (m_pLoupe)
            m_pLoupe->hide();
        return;
    }
    if (!m_pLoupe)
        m_pLoupe = new QtLoupe(m_pSettings, m_pRuler, this, *m_pSource);
    if (isVisible()) {
        m_pLoupe->show();
        m_pLoupe->refresh();
    }
}

void MainWindow::copyColour()
{
    if (m_pLoupe && m_pLoupe->isVisible() && !m_pLoupe->colourText().isEmpty())
        QGuiApplication::clipboard()->setText(m_pLoupe->colourText());
}

void MainWindow::magnifyLoupe(int nSteps)
{
    if (m_pLoupe && m_pLoupe->isVisible())
        m_pLoupe->magnify(nSteps);
}

void MainWindow::createMeasureCommand()
{
    m_pActionMeasure =
        m_pMenu->addAction(standardIcon(QStyle::SP_DesktopIcon), tr("Measure on screen"));
    m_pActionMeasure->setObjectName(QStringLiteral("actionMeasureOnScreen"));
    m_pActionMeasure->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(m_pActionMeasure, &QAction::triggered, this, &MainWindow::measureOnScreen);
}

// The loupe beside the ruler hides and comes back with this window.
void MainWindow::measureOnScreen()
{
    m_pMeasure->open({this});
}
