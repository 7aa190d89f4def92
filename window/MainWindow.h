#pragma once

#include <QSystemTrayIcon>
#include <QWidget>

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
    // modifiers; the commands live in the context menu only.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void applyOpacity(qreal rOpacity);
    void createTrayIcon();
    void createMenu();

    void showMenu(const QPoint &pt);
    void restoreFromTray(QSystemTrayIcon::ActivationReason eReason);

    // The commands.
    void minimizeToTray();
    void toggleOrientation();
    void openSettings();
    void openAbout();

    QMenu *m_pMenu = nullptr;
    QSystemTrayIcon *m_pSystemTrayIcon = nullptr;
    QtBevelBottom *m_pBevelBottom = nullptr;
    QtBevelRight *m_pBevelRight = nullptr;
    QtRuler *m_pRuler = nullptr;

    static MainWindow *s_pInstance;
};
