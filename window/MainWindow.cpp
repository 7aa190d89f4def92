#include "window/MainWindow.h"

#include "TavimetVersion.h"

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
#include "window/QtLoupe.h"
#include "window/QtMeasureCommand.h"
#include "window/QtPlaceKeeper.h"
#include "window/QtRulerMenu.h"
#include "window/QtRulerWindowGeometry.h"
#include "window/QtTray.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

namespace {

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

MainWindow::MainWindow(QtSettings *pSettings, QtScreenSource *pSource, QtClock *pClock,
                       QtTray *pTray, std::optional<Qt::Orientation> optOrientation,
                       QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_pSettings(pSettings),
      m_pOwnSource(pSource ? nullptr : std::make_unique<QtScreenGrab>()),
      m_pOwnClock(pClock ? nullptr : std::make_unique<QtSystemClock>()),
      m_pSource(pSource ? pSource : m_pOwnSource.get()),
      m_pClock(pClock ? pClock : m_pOwnClock.get()), m_pTray(pTray ? pTray : new QtTray(this))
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
    // sizes the window for it. Only the first ruler keeps its place in the
    // store; a further one is followed for whoever keeps the rulers.
    m_pPlaceKeeper = new QtPlaceKeeper(this, optOrientation ? nullptr : m_pSettings->placeStore());
    m_pRuler = new QtRuler(m_pSettings, *m_pSource, *m_pClock, this,
                           optOrientation.value_or(m_pPlaceKeeper->startOrientation()));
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
    m_pTray->addWindow(this, m_pMenu->measureAction());

    m_pPlaceKeeper->restore(m_pRuler);
}

Qt::Orientation MainWindow::orientation() const
{
    return m_pRuler->model()->orientation();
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
    case Setting::StayOnTop:
        if (!m_bSettingsOpen)
            applyStayOnTop();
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

// The context menu's commands carried out here; "Minimize to tray" hides
// every ruler that shares the tray.
void MainWindow::createMenu()
{
    m_pMenu = new QtRulerMenu(m_pSettings, this);
    connect(m_pMenu, &QtRulerMenu::minimizeToTrayChosen, m_pTray, &QtTray::minimize);
    connect(m_pMenu, &QtRulerMenu::newRulerChosen, this, &MainWindow::newRulerRequested);
    connect(m_pMenu, &QtRulerMenu::toggleOrientationChosen, this, &MainWindow::toggleOrientation);
    connect(m_pMenu, &QtRulerMenu::copyReadingChosen, this, &MainWindow::copyReading);
    connect(m_pMenu, &QtRulerMenu::settingsChosen, this, &MainWindow::openSettings);
    connect(m_pMenu, &QtRulerMenu::calibrateChosen, this, &MainWindow::openCalibration);
    connect(m_pMenu, &QtRulerMenu::setScaleChosen, this, &MainWindow::setScale);
    connect(m_pMenu, &QtRulerMenu::measureGapChosen, this, [this] { m_pRuler->measureGap(); });
    connect(m_pMenu, &QtRulerMenu::measureOnScreenChosen, this, &MainWindow::measureOnScreen);
    connect(m_pMenu, &QtRulerMenu::copyColourChosen, this, &MainWindow::copyColour);
    connect(m_pMenu, &QtRulerMenu::aboutChosen, this, &MainWindow::openAbout);
    connect(m_pMenu, &QtRulerMenu::closeChosen, this, &QWidget::close);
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
    createLoupeKeys();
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

void MainWindow::toggleOrientation()
{
    m_pRuler->model()->setOrientation(orientation() == Qt::Horizontal ? Qt::Vertical
                                                                      : Qt::Horizontal);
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
// Stay-on-top reaches this window when the dialog closes (changing the flag
// hides the window, which would take the dialog along); other rulers take
// it at once.
void MainWindow::openSettings()
{
    runDialog([this] {
        auto *pDialog = new QtDialogSettings(m_pSettings, m_pRuler);
        m_bSettingsOpen = true;
        pDialog->exec();
        m_bSettingsOpen = false;
        applyStayOnTop();
        show();
        delete pDialog;
    });
}

// Changing a window flag hides the window, so it is shown again.
void MainWindow::applyStayOnTop()
{
    const bool bShown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, m_pSettings->value(Settings::kStayOnTop));
    if (bShown)
        show();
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

// + and - (= for + without Shift) change the magnification while the loupe
// shows.
void MainWindow::createLoupeKeys()
{
    for (const int nKey : {int(Qt::Key_Plus), int(Qt::Key_Plus | Qt::SHIFT), int(Qt::Key_Equal)})
        addKeyCommand(QKeySequence(nKey), [this] { magnifyLoupe(1); });
    addKeyCommand(QKeySequence(Qt::Key_Minus), [this] { magnifyLoupe(-1); });
}

void MainWindow::applyLoupe(bool bLoupe)
{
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

// The loupe beside each ruler hides and comes back with its window.
void MainWindow::measureOnScreen()
{
    m_pMeasure->open(m_pTray->windows());
}
