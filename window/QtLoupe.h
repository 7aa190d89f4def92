#pragma once

#include "ruler/QtLoupeDrawing.h"
#include "ruler/QtLoupePlacement.h"

#include <QWidget>

class QtRuler;

// The loupe's window: small and frameless, beside the ruler, it reads a
// small area of the screen where the indicator line leaves the ruler's edge
// and shows it magnified (see QtLoupeDrawing and QtLoupePlacement).
//
// It follows the indicator as the pointer moves over the ruler, and the
// ruler's zero when the ruler moves while the pointer is elsewhere (the
// arrow keys). It reads the screen only while it is shown; it is made only
// when the user first turns it on.
class QtLoupe : public QWidget
{
    Q_OBJECT

public:
    // The ruler it reads beside, and the window that holds the ruler, whose
    // moves and wheel turns it follows.
    QtLoupe(QtRuler *pRuler, QWidget *pRulerWindow);

    int magnification() const { return m_nMagnification; }
    // Within kMinimumMagnification to kMaximumMagnification; shown at once.
    void setMagnification(int nMagnification);
    void magnify(int nSteps);

    // The marked pixel's colour as "#RRGGBB"; empty without screen content.
    QString colourText() const { return m_drawing.colourText(); }
    const QtLoupePlacement::Result &placement() const { return m_placement; }

    // Reads the screen again where the indicator stands, or at the zero
    // while the pointer is off the ruler.
    void refresh();

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void wheelEvent(QWheelEvent *pEvent) override;

private:
    void followIndicator();
    void followZero();
    void follow(const QPoint &ptPixel, const QPoint &ptPointer);
    int wheelSteps(QWheelEvent *pEvent);

    QtRuler *m_pRuler = nullptr;
    QWidget *m_pRulerWindow = nullptr;
    int m_nMagnification = QtLoupePlacement::kDefaultMagnification;
    // Eighths of a degree turned and not yet a whole step.
    int m_nWheelRest = 0;
    QtLoupePlacement::Result m_placement;
    QtLoupeDrawing m_drawing;
};
