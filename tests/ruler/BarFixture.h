#pragma once

#include <QPainter>
#include <QWidget>

#include <functional>

// A window of our own, put where it is asked to be (no window manager
// runs), that shows bars at known columns along x, or down y when upright:
// on white, a black bar from 40 to 50, a one-pixel black line at 120 and a
// blue box from 200 to 260, across its whole depth; a test may draw more
// beyond 300.
class BarFixture : public QWidget
{
public:
    static constexpr int kLength = 400;
    static constexpr int kDepth = 60;
    // Drawn after the bars, in the same coordinates (x along the pattern).
    using Extra = std::function<void(QPainter &)>;

    BarFixture(Qt::Orientation eOrientation, const QPoint &pt, Extra fnExtra = {})
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint),
          m_eOrientation(eOrientation), m_fnExtra(std::move(fnExtra))
    {
        setGeometry(QRect(pt, eOrientation == Qt::Horizontal ? QSize(kLength, kDepth)
                                                             : QSize(kDepth, kLength)));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (m_eOrientation == Qt::Vertical)
            painter.setTransform(QTransform(0, 1, 1, 0, 0, 0));
        painter.fillRect(QRect(0, 0, kLength, kDepth), Qt::white);
        painter.fillRect(QRect(40, 0, 10, kDepth), Qt::black);
        painter.fillRect(QRect(120, 0, 1, kDepth), Qt::black);
        painter.fillRect(QRect(200, 0, 60, kDepth), QColor(40, 60, 220));
        if (m_fnExtra)
            m_fnExtra(painter);
    }

private:
    Qt::Orientation m_eOrientation = Qt::Horizontal;
    Extra m_fnExtra;
};
