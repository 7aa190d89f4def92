#include "app/QtApplication.h"
#include "window/MainWindow.h"

int main(int argc, char **argv)
{
    QtApplication app(argc, argv);
    Q_INIT_RESOURCE(Tavimet);

    MainWindow *pWindow = MainWindow::instance();
    pWindow->show();
    const int nResult = app.exec();
    delete pWindow;
    return nResult;
}
