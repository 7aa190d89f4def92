/*
 * Builds the ruler's context menu and ties its checkable entries to the settings. addCommand()
 * makes each entry and, for a plain command, connects its trigger straight to one of the menu's
 * signals, leaving the work to whoever listens. The entries for snapping and the loupe write to
 * the settings when toggled, and the settings' changed signal brings their ticks up to date when
 * the value is altered elsewhere.
 */
#include "window/QtRulerMenu.h"

#include "settings/QtSettings.h"
#include "window/QtIconEngineDeferred.h"

#include <QApplication>
#include <QStyle>

namespace {

// The menu's icons are read when the menu first shows them, not at start.
QIcon resourceIcon(const QString &strPath)
{
    // The path is captured by value, because the lambda can run long after this call has returned.
    return QtIconEngineDeferred::icon([strPath] { return QIcon(strPath); });
}

QIcon standardIcon(QStyle::StandardPixmap ePixmap)
{
    // The style is looked up when the icon is made, so a style set after the menu was built but
    // before that moment counts.
    return QtIconEngineDeferred::icon(
        [ePixmap] { return QApplication::style()->standardIcon(ePixmap); });
}

} // namespace

QtRulerMenu::QtRulerMenu(QtSettings *pSettings, QWidget *parent)
    : QMenu(parent), m_pSettings(pSettings)
{
    setObjectName(QStringLiteral("contextMenu"));
    // Copies of a QIcon share their engine, so the two entries that use this one run its factory
    // once between them.
    const QIcon iconRuler = resourceIcon(QStringLiteral(":/icon/ruler.png"));
    const QIcon iconCopy = resourceIcon(QStringLiteral(":/icon/copy.png"));

    addCommand(iconRuler, tr("Minimize to tray"), "actionMinimizeToTray", QKeySequence(),
               &QtRulerMenu::minimizeToTrayChosen);
    addSeparator();
    addCommand(iconRuler, tr("New ruler"), "actionNewRuler", QKeySequence(QKeySequence::New),
               &QtRulerMenu::newRulerChosen);
    addCommand(resourceIcon(QStringLiteral(":/icon/orientation.png")), tr("Toggle orientation"),
               "actionToggleOrientation",
               QKeySequence(QStringLiteral("CTRL+O"), QKeySequence::NativeText),
               &QtRulerMenu::toggleOrientationChosen);
    addCommand(iconCopy, tr("Copy reading"), "actionCopyReading", QKeySequence(QKeySequence::Copy),
               &QtRulerMenu::copyReadingChosen);
    addCommand(resourceIcon(QStringLiteral(":/icon/settings.png")), tr("Settings..."),
               "actionSettings", QKeySequence(QKeySequence::Preferences),
               &QtRulerMenu::settingsChosen);
    addCommand(resourceIcon(QStringLiteral(":/icon/calibrate.png")), tr("Calibrate..."),
               "actionCalibrate", QKeySequence(), &QtRulerMenu::calibrateChosen);
    addCommand(resourceIcon(QStringLiteral(":/icon/scale.png")), tr("Set scale..."),
               "actionSetScale", QKeySequence(), &QtRulerMenu::setScaleChosen);
    addEdgeCommands();
    m_pActionMeasure = addCommand(standardIcon(QStyle::SP_DesktopIcon), tr("Measure on screen"),
                                  "actionMeasureOnScreen", QKeySequence(Qt::CTRL | Qt::Key_M),
                                  &QtRulerMenu::measureOnScreenChosen);
    addLoupeCommands();
    addSeparator();
    addCommand(standardIcon(QStyle::SP_FileDialogInfoView), tr("About..."), "actionAbout",
               QKeySequence(), &QtRulerMenu::aboutChosen);
    addSeparator();
    addCommand(standardIcon(QStyle::SP_DialogCloseButton), tr("Close"), "actionClose",
               QKeySequence(QKeySequence::Close), &QtRulerMenu::closeChosen);

    // Connected after the entries exist, since the slot uses their pointers without a check.
    connect(m_pSettings, &QtSettings::changed, this, [this](Setting eSetting) {
        // A tick by the user can come back here through the settings, but setChecked() with the
        // state already held emits no toggled, so the round ends.
        if (eSetting == Setting::SnapToEdges)
            m_pActionSnap->setChecked(m_pSettings->value(Settings::kSnapToEdges));
        else if (eSetting == Setting::Loupe)
            followLoupe();
    });
}

QtRulerMenu::~QtRulerMenu() = default;

QAction *QtRulerMenu::addCommand(const QIcon &icon, const QString &strText, const char *pszName,
                                 const QKeySequence &keys, void (QtRulerMenu::*pSignal)())
{
    QAction *pAction = addAction(icon, strText);
    pAction->setObjectName(QLatin1String(pszName));
    // An empty sequence leaves the entry without a shortcut.
    pAction->setShortcut(keys);
    // Null for the checkable entries, whose callers connect toggled themselves.
    if (pSignal)
        connect(pAction, &QAction::triggered, this, pSignal);
    return pAction;
}

// Snapping to the edges beside the ruler, and a gap measured between two of
// them.
void QtRulerMenu::addEdgeCommands()
{
    addSeparator();
    m_pActionSnap =
        addCommand(standardIcon(QStyle::SP_ToolBarVerticalExtensionButton), tr("Snap to edges"),
                   "actionSnapToEdges", QKeySequence(Qt::Key_S), nullptr);
    m_pActionSnap->setCheckable(true);
    // Set before toggled is connected, so that the stored value is not written back while the menu
    // is built.
    m_pActionSnap->setChecked(m_pSettings->value(Settings::kSnapToEdges));
    connect(m_pActionSnap, &QAction::toggled, this,
            [this](bool bSnap) { m_pSettings->setValue(Settings::kSnapToEdges, bSnap); });
    addCommand(standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), tr("Measure gap"),
               "actionMeasureGap", QKeySequence(Qt::Key_G), &QtRulerMenu::measureGapChosen);
}

// A checkable "Loupe" entry (L) and "Copy colour" (Ctrl+Shift+C), which
// only works while the loupe is on.
void QtRulerMenu::addLoupeCommands()
{
    addSeparator();
    m_pActionLoupe = addCommand(standardIcon(QStyle::SP_FileDialogContentsView), tr("Loupe"),
                                "actionLoupe", QKeySequence(Qt::Key_L), nullptr);
    m_pActionLoupe->setCheckable(true);
    connect(m_pActionLoupe, &QAction::toggled, this,
            [this](bool bLoupe) { m_pSettings->setValue(Settings::kLoupe, bLoupe); });
    m_pActionCopyColour = addCommand(
        resourceIcon(QStringLiteral(":/icon/copy.png")), tr("Copy colour"), "actionCopyColour",
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &QtRulerMenu::copyColourChosen);
    // Needs both entries, so it comes last. The loupe entry starts unticked: with the setting on,
    // this call ticks it, and toggled writes the same value, true, back to the settings.
    followLoupe();
}

void QtRulerMenu::followLoupe()
{
    const bool bLoupe = m_pSettings->value(Settings::kLoupe);
    m_pActionLoupe->setChecked(bLoupe);
    // A disabled action ignores its shortcut too, so Ctrl+Shift+C does not trigger this entry
    // while the loupe is off.
    m_pActionCopyColour->setEnabled(bLoupe);
}
