#pragma once

#include <QWidget>

class QMenu;
class QSystemTrayIcon;
class QtBevelBottom;
class QtBevelRight;
class QtRuler;

// The program's only top-level window: frameless and translucent, it holds
// the ruler and its resize grips and owns the commands.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // The single main window, created without a parent on the first call.
    static MainWindow *instance();

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QSize minimumSizeHint() const override;

private:
    QMenu *m_pMenu = nullptr;
    QSystemTrayIcon *m_pSystemTrayIcon = nullptr;
    QtBevelBottom *m_pBevelBottom = nullptr;
    QtBevelRight *m_pBevelRight = nullptr;
    QtRuler *m_pRuler = nullptr;

    static MainWindow *s_pInstance;
};
