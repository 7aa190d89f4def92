#pragma once

#include <QList>
#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>

class QAction;
class QMenu;
class QtBevelBottom;
class QtBevelRight;
class QtRuler;

// The program's only top-level window: frameless and translucent, it holds
// the ruler and its resize grips and owns the commands.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // The faintest the window ever shows: the settings dialog's smallest
    // opacity step.
    static constexpr qreal kMinimumOpacity = 0.1;

    // The single main window, created without a parent on the first call.
    static MainWindow *instance();

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QSize minimumSizeHint() const override;

protected:
    // Triggers every command whose shortcut is the pressed key with its
    // modifiers: the context menu's commands and the keys that have no menu
    // entry (placing the window, the marker).
    void keyPressEvent(QKeyEvent *e) override;

private:
    void applyOpacity(qreal rOpacity);
    void createTrayIcon();
    void createMenu();
    void createKeyCommands();
    void addKeyCommand(const QKeySequence &keys, const std::function<void()> &fnCommand);

    void showMenu(const QPoint &pt);
    void restoreFromTray(QSystemTrayIcon::ActivationReason eReason);

    // The commands.
    void minimizeToTray();
    void toggleOrientation();
    void copyReading();
    // Placing the window to the pixel: moving it, and changing its length
    // within its minimum and maximum size.
    void moveBy(const QPoint &ptDelta);
    void lengthenBy(int nDelta);
    void openSettings();
    void openAbout();

    QMenu *m_pMenu = nullptr;
    // Commands reached by key only; owned by the window but not added to it,
    // so that only the key handler triggers them.
    QList<QAction *> m_listKeyActions;
    QSystemTrayIcon *m_pSystemTrayIcon = nullptr;
    QtBevelBottom *m_pBevelBottom = nullptr;
    QtBevelRight *m_pBevelRight = nullptr;
    QtRuler *m_pRuler = nullptr;

    static MainWindow *s_pInstance;
};
