// The least a widget program costs to start here: a bare frameless window of
// the ruler's size (half the screen wide, one logical inch high) that paints
// a fill and one line of text, so that fonts load in it too.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

const QColor kFill(Qt::yellow);

class FloorWidget : public QWidget
{
public:
    FloorWidget() : QWidget(nullptr, Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kFill);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("0 1 2 3 4 5 6 7 8 9 Cm"));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FloorWidget widget;
    const QSize sizeScreen = widget.screen()->geometry().size();
    widget.resize(sizeScreen.width() / 2, widget.logicalDpiY());
    widget.show();
    return app.exec();
}
