#pragma once

#include <QBrush>
#include <QPointF>
#include <QWidget>

#include "ruler/QtIndicatorDrawing.h"
#include "ruler/QtRulerFrame.h"
#include "ruler/QtRulerReading.h"
#include "ruler/QtRulerReadout.h"
#include "ruler/QtScaleDrawing.h"
#include "ruler/QtScreenMetrics.h"

#include <functional>
#include <memory>
#include <optional>

class QImage;
class QPainter;
class QtRulerScale;
class QtClock;
class QtEdgeSnap;
class QtScreenSource;

// The ruler: a gradient with a graduated scale along both long edges, drawn
// once into a cached image, and an indicator that follows the pointer and
// shows its distance from the zero, or from a marker the user has set.
// Dragging it with the left button moves the window that holds it; it also
// sizes that window for its orientation, and places it for the arrow keys.
//
// Whatever changes (a setting, the screen, the calibration, the size) says
// what it makes stale through invalidate(); rebuild() then brings those
// parts up to date, always in the same order.
class QtRuler : public QWidget
{
    Q_OBJECT

public:
    // The parent is the window that the ruler sizes and moves; without one
    // the ruler is a window of its own. The edges beside it and the pointer
    // are read from the screen source, on the clock's time.
    QtRuler(QtScreenSource &source, QtClock &clock, QWidget *parent);
    ~QtRuler() override;

    // Lays the ruler and its window out afresh for an orientation: scale,
    // painters, the window's default size and the image.
    void setOrientation(Qt::Orientation eOrientation);

    // Sets the marker at the pointer's place on the scale, or clears it when
    // it is already there. The marker keeps its distance from the zero
    // through changes of unit, orientation and direction; while it is set
    // the reading is the pointer's distance from it, marked as such.
    void toggleMarker();
    void clearMarker();
    // The reading as the value box shows it, with its unit and the user's
    // decimal separator ("7.5 cm", "Δ 2.9 in"); in hundreds of pixels the
    // whole pixel count ("283 px").
    QString readingText() const;
    // The span a custom scale is set from: the pointer's distance from the
    // marker (from the zero while none is set), in pixels, whichever side.
    double spanPixels() const;
    // The logical resolution along the scale, and the calibration factor in
    // effect on the ruler's screen (1 when it has none).
    double dpiAlong() const;
    double calibrationFactor() const { return m_rFactor; }
    // Takes the resolution and size of the screen the window is now on, and
    // that screen's calibration: scale, thickness and length limit follow,
    // the window keeps its length where the screen allows it, and the ruler
    // is redrawn.
    void followScreen(const QtScreenMetrics &metrics);
    QtScreenMetrics screenMetrics() const { return m_metrics; }

    // The arrow keys: the window moved by a step, keeping one logical inch
    // of it on its screen, or lengthened along the ruler within its limits
    // at its far end, so that the zero stays where it is.
    void moveWindowBy(const QPoint &ptDelta);
    void lengthenWindowBy(int nDelta);

    // The edges beside the ruler: the snapping that follows the setting,
    // and a gap measured around the pointer (the marker on the edge before
    // it, the indicator on the edge after it, or the box saying why not).
    QtEdgeSnap *edgeSnap() const { return m_pEdgeSnap; }
    void measureGap();

    // What the ruler reads now; readoutChanged() hands on every change.
    QtRulerReadout readout() const;

signals:
    // The ruler now measures on another screen, or with another resolution
    // or size of its screen: what screenMetrics() gives has changed.
    void screenMetricsChanged();

    // What the ruler reads has changed: the pointer moved (after the
    // indicator was repainted there), the indicator went to an edge or a
    // gap's end, the marker or the unit changed.
    void readoutChanged(const QtRulerReadout &readout);

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void enterEvent(QEvent *pEvent) override;

private:
    // Tests and benchmarks look at the cached image and the painters.
    friend class QtRulerTestAccess;

    using Painter = std::function<void(QPainter *)>;

    // What a change makes stale; rebuild() renews these, in this order.
    enum Stale : unsigned
    {
        Resolution = 1U << 0,  // the screen's resolution and size
        Calibration = 1U << 1, // the screen's calibration factor
        Scale = 1U << 2,       // ticks, spacing and what a distance reads
        Painters = 1U << 3,    // orientation, direction, indicator
        Layout = 1U << 4,      // the window's limits and default size
        Fit = 1U << 5,         // the window's limits, its length kept
        Image = 1U << 6,       // the cached image's pixels
        NewImage = 1U << 7     // the cached image's size and resolution
    };

    void invalidate(unsigned nStale);
    void rebuild();
    void renewScale();
    void installPainters();
    void sizeWindow(bool bDefaultLength);
    void keepLengthOnScreen();
    void newImage();
    void renderImage();
    void renderWithoutLabel();

    QtRulerScale scale() const;
    Qt::Orientation orientation() const;
    // How the drawing lies in the widget now, for the direction the
    // painters were installed for.
    QtRulerFrame frame() const;
    void followCalibration(const QString &strScreenId);

    void paintScale(QPainter *pPainter);
    void paintIndicator(QPainter *pPainter);
    // The pointer's distance from the zero along the scale.
    double pointerDistance() const;
    // Where the indicator reads: the pointer, or the edge it snapped to or
    // a gap put it on.
    QPointF readingPoint() const;
    // Snaps (or not) the indicator for the pointer where it is now; clears a
    // gap's place and the box's notice.
    void followPointer(bool bFree);
    void followSnapping(bool bSnap);

    // The widget's pixels that the indicator touches where it stands now;
    // empty while it is switched off.
    QRect indicatorRect();

    void updateTextAndBackground();
    void announceReadout();

    double m_rDpiX = 0.0;
    double m_rDpiY = 0.0;
    QWidget *m_pWidget = nullptr;
    QtScreenSource &m_source;
    QPoint m_ptDelta;
    QPointF m_ptPointer;
    std::unique_ptr<QImage> m_pImage;
    Qt::MouseButton m_eButton = Qt::NoButton;
    // Ticks, spacing, numbers and label of the scale in the cached image.
    QtScaleDrawing m_scaleDrawing;
    // The label of the unit read in: one of the three or a custom scale's.
    QString m_strUnitLabel;
    Painter m_fnScale;
    Painter m_fnIndicator;
    std::function<double(double)> m_fnValue;
    // The orientation and direction the painters draw for, and the pixels
    // the indicator touches (none while it is switched off).
    QtRulerFrame::Direction m_eDirection = QtRulerFrame::Direction::Horizontal;
    bool m_bIndicator = false;
    std::function<QRect()> m_fnIndicatorRect;
    // The indicator's pixels on screen since the last paint: a pointer
    // movement repaints these and the new ones, nothing else.
    QRect m_rectIndicator;
    // The value box's text and place, the marker and the copied reading,
    // and the indicator and marker drawn with it.
    QtRulerReading m_reading;
    QtIndicatorDrawing m_indicatorDrawing{&m_reading};
    // The screen the ruler measures on and its calibration factor, if any.
    QtScreenMetrics m_metrics;
    double m_rFactor = 1.0;
    bool m_bCalibrated = false;
    // The orientation the window was last sized for: a change of
    // orientation keeps the length it had along the ruler.
    Qt::Orientation m_eSized = Qt::Horizontal;
    // What rebuild() has yet to renew, and whether it is running.
    unsigned m_nStale = 0;
    bool m_bRebuilding = false;

    // The edges beside the ruler, and the place along it (x or y of the
    // widget) where the indicator stands instead of the pointer's.
    QtEdgeSnap *m_pEdgeSnap = nullptr;
    std::optional<double> m_optPlace;

    // Kept from one redraw of the cached image to the next, so that a
    // pointer movement rebuilds none of them.
    QBrush m_brushGradient;
};
