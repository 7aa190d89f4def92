#pragma once

#include <QMenu>

class QtSettings;

// The ruler's context menu: every command, in the order the user meets
// them, each with its icon, its key and an object name. The commands that
// switch a setting ("Snap to edges", "Loupe") change the settings
// themselves and follow them; the others are announced for the window to
// carry out. The same keys reach the entries through the window's key
// handler while the menu is closed.
class QtRulerMenu : public QMenu
{
    Q_OBJECT

public:
    QtRulerMenu(QtSettings *pSettings, QWidget *parent);
    ~QtRulerMenu() override;

    // "Measure on screen", which the tray icon's menu offers as well.
    QAction *measureAction() const { return m_pActionMeasure; }

signals:
    void minimizeToTrayChosen();
    void newRulerChosen();
    void toggleOrientationChosen();
    void copyReadingChosen();
    void settingsChosen();
    void calibrateChosen();
    void setScaleChosen();
    void measureGapChosen();
    void measureOnScreenChosen();
    void copyColourChosen();
    void aboutChosen();
    void closeChosen();

private:
    // An entry with its icon, object name and key, announcing pSignal.
    QAction *addCommand(const QIcon &icon, const QString &strText, const char *pszName,
                        const QKeySequence &keys, void (QtRulerMenu::*pSignal)());
    void addEdgeCommands();
    void addLoupeCommands();
    void followLoupe();

    QtSettings *m_pSettings = nullptr;
    QAction *m_pActionSnap = nullptr;
    QAction *m_pActionLoupe = nullptr;
    QAction *m_pActionCopyColour = nullptr;
    QAction *m_pActionMeasure = nullptr;
};
