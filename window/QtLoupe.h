#pragma once

#include "base/QtLoupePlacement.h"
#include "ruler/QtLoupeDrawing.h"
#include "ruler/QtRulerMeasurement.h"

#include <QTimer>
#include <QWidget>

class QtRuler;
class QtScreenSource;
class QtSettings;

// The loupe's window: small and frameless, beside the ruler, it shows a
// small area where the indicator line leaves the ruler's edge, magnified
// (see QtLoupeDrawing and QtLoupePlacement): what lies beyond the edge as
// read from the screen, the ruler's own rows as the ruler draws them.
//
// It follows what the ruler hands on as its reading (the indicator where it
// reads, snapped or at a gap's end, and the reading's text) while the
// pointer is on the ruler, and the ruler's zero when the ruler moves while
// the pointer is elsewhere (the arrow keys). It reads the screen only while
// it is shown; it is made only when the user first turns it on.
class QtLoupe : public QWidget
{
    Q_OBJECT

public:
    // The ruler it reads beside, and the window that holds the ruler, whose
    // moves and wheel turns it follows while the settings have it on; the
    // screen and the pointer are read from the source.
    QtLoupe(QtSettings *pSettings, QtRuler *pRuler, QWidget *pRulerWindow, QtScreenSource &source);

    int magnification() const { return m_nMagnification; }
    // Within kMinimumMagnification to kMaximumMagnification; shown at once.
    void setMagnification(int nMagnification);
    void magnify(int nSteps);

    // The marked pixel's colour as "#RRGGBB"; empty without screen content.
    QString colourText() const { return m_drawing.colourText(); }
    // The reading shown below the picture.
    QString readingText() const { return m_drawing.reading(); }
    // How many times the screen was read, and whether a read is still due
    // after the last move: tests and benchmarks look at them.
    int reads() const { return m_nReads; }
    bool isSettling() const { return m_timerSettle.isActive() || m_timerFollow.isActive(); }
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
    // The area as the screen shows it, with the ruler window's part of it
    // drawn by the window itself: a screen that shows the window's new
    // pixels only a moment later (a compositing manager) cannot lag
    // behind, and its translucency does not show what lies beneath it.
    QImage readArea(const QRect &rectSource);
    int wheelSteps(QWheelEvent *pEvent);

    QtSettings *m_pSettings = nullptr;
    QtRuler *m_pRuler = nullptr;
    QWidget *m_pRulerWindow = nullptr;
    QtScreenSource &m_source;
    int m_nMagnification = QtLoupePlacement::kDefaultMagnification;
    // Eighths of a degree turned and not yet a whole step.
    int m_nWheelRest = 0;
    QtLoupePlacement::Result m_placement;
    QtLoupeDrawing m_drawing;
    QtRulerMeasurement m_measurement;
    // Reads the area once more a moment after the last move that changed
    // what lies there (the ruler's window moved, or this window left the
    // area): the screen shows the pixels uncovered then.
    QTimer m_timerSettle;
    // Follows the ruler's window after its moves, once for all that the
    // event loop had waiting.
    QTimer m_timerFollow;
    int m_nReads = 0;
};
