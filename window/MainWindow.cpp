#include "window/MainWindow.h"

#include "app/QtApplication.h"
#include "ruler/QtRuler.h"

#include <QGridLayout>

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

    // Tray icon and context menu go here.
    // The ruler goes here; it sizes the window for its orientation.
    m_pRuler = new QtRuler(this);
    // The right grip, then the bottom grip (hidden) go here.

    auto *pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    // Ruler at (0, 0), right grip at (0, 1), bottom grip at (1, 0).
    pLayout->addWidget(m_pRuler, 0, 0);

    QtApplication *pApp = QtApplication::instance();
    setWindowOpacity(pApp->opacity());
    connect(pApp, &QtApplication::opacityChanged, this, &QWidget::setWindowOpacity);
    setWindowFlag(Qt::WindowStaysOnTopHint, pApp->stayOnTop());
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
