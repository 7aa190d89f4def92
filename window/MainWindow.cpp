#include "window/MainWindow.h"

#include "app/QtApplication.h"
#include "dialogs/QtDialogAbout.h"
#include "dialogs/QtDialogSettings.h"
#include "ruler/QtRuler.h"
#include "window/QtBevelBottom.h"
#include "window/QtBevelRight.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>

MainWindow *MainWindow::s_pInstance = nullptr;

MainWindow *MainWindow::instance()
{
    if (!s_pInstance)
        s_pInstance = new MainWindow(nullptr);
    return s_pInstance;
}

MainWindow::MainWindow(QWidget *parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("MainWindow"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    setMinimumSize(logicalDpiX(), logicalDpiY());

    createTrayIcon();
    createMenu();
    connect(this, &QWidget::customContextMenuRequested, this, &MainWindow::showMenu);

    // The ruler sizes the window for its orientation.
    m_pRuler = new QtRuler(this);

    m_pBevelRight = new QtBevelRight(this);
    m_pBevelBottom = new QtBevelBottom(this);
    m_pBevelBottom->setVisible(false);

    auto *pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pRuler, 0, 0);
    pLayout->addWidget(m_pBevelRight, 0, 1);
    pLayout->addWidget(m_pBevelBottom, 1, 0);

    QtApplication *pApp = QtApplication::instance();
    applyOpacity(pApp->opacity());
    connect(pApp, &QtApplication::opacityChanged, this, &MainWindow::applyOpacity);
    setWindowFlag(Qt::WindowStaysOnTopHint, pApp->stayOnTop());
}

void MainWindow::applyOpacity(qreal rOpacity)
{
    // A hand-edited opacity of zero or below would hide the only window for
    // good; it never shows fainter than the settings dialog's smallest step.
    setWindowOpacity(qMax(kMinimumOpacity, rOpacity));
}

MainWindow::~MainWindow()
{
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

QSize MainWindow::minimumSizeHint() const
{
    return QSize(logicalDpiX(), logicalDpiY());
}

void MainWindow::createTrayIcon()
{
    m_pSystemTrayIcon = new QSystemTrayIcon(this);
    m_pSystemTrayIcon->setIcon(QIcon(QStringLiteral(":/Tavimet.ico")));
    m_pSystemTrayIcon->setToolTip(QStringLiteral("Tavimet"));
    connect(m_pSystemTrayIcon, &QSystemTrayIcon::activated, this, &MainWindow::restoreFromTray);
}

void MainWindow::createMenu()
{
    QStyle *pStyle = QApplication::style();
    m_pMenu = new QMenu(this);

    QAction *pAction = m_pMenu->addAction(QIcon(QStringLiteral(":/icon/ruler.png")),
                                          QStringLiteral("Minimize to tray"));
    pAction->setShortcut(QKeySequence());
    connect(pAction, &QAction::triggered, this, &MainWindow::minimizeToTray);
    m_pMenu->addSeparator();

    pAction = m_pMenu->addAction(QIcon(QStringLiteral(":/icon/orientation.png")),
                                 QStringLiteral("Toggle orientation"));
    pAction->setShortcut(QKeySequence(QStringLiteral("CTRL+O"), QKeySequence::NativeText));
    connect(pAction, &QAction::triggered, this, &MainWindow::toggleOrientation);

    pAction = m_pMenu->addAction(QIcon(QStringLiteral(":/icon/settings.png")),
                                 QStringLiteral("Settings..."));
    pAction->setShortcut(QKeySequence(QKeySequence::Preferences));
    connect(pAction, &QAction::triggered, this, &MainWindow::openSettings);
    m_pMenu->addSeparator();

    pAction = m_pMenu->addAction(pStyle->standardIcon(QStyle::SP_FileDialogInfoView),
                                 QStringLiteral("About..."));
    pAction->setShortcut(QKeySequence());
    connect(pAction, &QAction::triggered, this, &MainWindow::openAbout);
    m_pMenu->addSeparator();

    pAction = m_pMenu->addAction(pStyle->standardIcon(QStyle::SP_DialogCloseButton),
                                 QStringLiteral("Close"));
    pAction->setShortcut(QKeySequence(QKeySequence::Close));
    connect(pAction, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::keyPressEvent(QKeyEvent *e)
{
    QWidget::keyPressEvent(e);
    const QKeySequence pressed(int(e->key()) | int(e->modifiers()));
    // A key without a code makes an empty sequence, which must not match the
    // commands that have no shortcut.
    if (pressed.isEmpty())
        return;
    const QList<QAction *> actions = m_pMenu->actions();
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
    m_pSystemTrayIcon->show();
    setVisible(false);
}

void MainWindow::toggleOrientation()
{
    QtApplication *pApp = QtApplication::instance();
    switch (pApp->orientation()) {
    case Qt::Horizontal:
        pApp->setOrientation(Qt::Vertical);
        m_pBevelBottom->setVisible(true);
        m_pBevelRight->setVisible(false);
        break;
    case Qt::Vertical:
        pApp->setOrientation(Qt::Horizontal);
        m_pBevelBottom->setVisible(false);
        m_pBevelRight->setVisible(true);
        break;
    }
}

// A fresh dialog for each opening, so it starts from the current settings.
// Changing a window flag hides the window, so it is shown again.
void MainWindow::openSettings()
{
    auto *pDialog = new QtDialogSettings(m_pRuler);
    pDialog->exec();
    setWindowFlag(Qt::WindowStaysOnTopHint, QtApplication::instance()->stayOnTop());
    show();
    delete pDialog;
}

void MainWindow::openAbout()
{
    auto *pDialog = new QtDialogAbout(this);
    pDialog->exec();
    delete pDialog;
}
