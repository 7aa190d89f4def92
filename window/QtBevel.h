#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QWidget>

class QtSettings;

// A thin grip along one edge of the window that changes the window's length
// along one axis while it is dragged with the left button: the width for the
// grip at the right edge, the height for the one at the bottom. Everything
// that differs between the two is chosen by that axis; only the right and
// the bottom grip are ever made. The grip for the height may also lie along
// the window's top edge (an upward scale's far end): it then moves that
// edge, and the bottom edge stays where it is.
class QtBevel : public QWidget
{
    Q_OBJECT

public:
    ~QtBevel() override = 0;

    // Takes the logical resolution of the window's screen: the grip stays
    // two millimetres thick.
    void followResolution(int nDpiX, int nDpiY);

    // Whether the grip lies along the window's top (left) edge rather than
    // its bottom (right) one.
    void setAtStart(bool bAtStart);
    bool isAtStart() const { return m_bAtStart; }

protected:
    // eAxis is the direction in which the grip changes the window's size;
    // the grip paints in the ruler's colours from the settings.
    QtBevel(QtSettings *pSettings, QWidget *parent, Qt::Orientation eAxis);

    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    // Grip thickness: two millimetres at the given logical resolution.
    static int thicknessFor(int nLogicalDpi);
    // A point's or a size's component along the grip's axis.
    int along(const QPoint &pt) const;
    int along(const QSize &size) const;
    // The size at the press with its length along the axis replaced.
    QSize sizeWithLength(int nLength) const;
    // The longest the window may get from this drag: its moving edge stays
    // on the desktop, where a window manager would push the whole window
    // back (and with it the ruler's zero), and a window already longer than
    // that keeps its length.
    int longestLength() const;
    // The ruler's colour at the side that touches the ruler.
    QColor rulerColor() const;

    QtSettings *m_pSettings = nullptr;
    QWidget *m_pWidget = nullptr;
    QColor m_cDark;
    QColor m_cLight;
    QColor m_cMid;
    QPoint m_ptPress = QPoint(0, 0);
    QSize m_sizePress = QSize(-1, -1);
    // The window's far corner at the press: it stays there while a grip at
    // the start drags.
    QPoint m_ptFarPress = QPoint(0, 0);
    bool m_bAtStart = false;
    Qt::MouseButton m_eButton = Qt::NoButton;
    Qt::Orientation m_eAxis = Qt::Horizontal;
};
