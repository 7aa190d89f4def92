#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QWidget>

// A thin grip along one edge of the window that resizes the window while it
// is dragged with the left button. Holds the drag state shared by both grips;
// only the right and the bottom grip are ever made.
class QtBevel : public QWidget
{
    Q_OBJECT

public:
    ~QtBevel() override = 0;

    // Takes the logical resolution of the window's screen: the grip stays
    // two millimetres thick.
    virtual void followResolution(int nDpiX, int nDpiY) = 0;

protected:
    explicit QtBevel(QWidget *parent);

    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

    // Grip thickness: two millimetres at the given logical resolution.
    static int thicknessFor(int nLogicalDpi);
    // Fills the grip with a gradient from the ruler's colour at the side that
    // touches the ruler to the palette's dark shade at the outer edge.
    void paintBevel(const QColor &cRuler, Qt::Orientation eDirection);

    QWidget *m_pWidget = nullptr;
    QColor m_cDark;
    QColor m_cLight;
    QColor m_cMid;
    QPoint m_ptPress = QPoint(0, 0);
    QSize m_sizePress = QSize(-1, -1);
    Qt::MouseButton m_eButton = Qt::NoButton;
};
