#pragma once

#include <QBrush>
#include <QPointF>
#include <QWidget>

#include "base/QtRulerExtent.h"
#include "base/QtRulerFrame.h"
#include "platform/QtScreenMetrics.h"
#include "ruler/QtIndicatorDrawing.h"
#include "ruler/QtRulerImage.h"
#include "ruler/QtRulerMeasurement.h"
#include "ruler/QtRulerReading.h"
#include "ruler/QtScaleDrawing.h"

#include <functional>
#include <memory>
#include <optional>

class QImage;
class QPainter;
class QtRulerScale;
class QtClock;
class QtEdgeSnap;
class QtScreenSource;
class QtSettings;
enum class Setting : int;

// The ruler: a gradient with a graduated scale along both long edges, drawn
// once into a cached image, and an indicator that follows the pointer and
// shows its distance from the zero, or from a marker the user has set.
// It says what its window should be (extentChanged) and when the user drags
// it with the left button; the window sizes and moves itself.
//
// Whatever changes (a setting, the screen, the calibration, the size) says
// what it makes stale through invalidate(); rebuild() then brings those
// parts up to date, always in the same order.
class QtRuler : public QWidget
{
    Q_OBJECT

public:
    // The ruler reads and draws as the settings say. The edges beside it and
    // the pointer are read from the screen source, on the clock's time.
    QtRuler(QtSettings *pSettings, QtScreenSource &source, QtClock &clock, QWidget *parent,
            Qt::Orientation eOrientation = Qt::Horizontal);
    ~QtRuler() override;

    // The ruler's own orientation (each ruler has one; it is not saved).
    // Setting another lays the ruler out afresh for it: scale, painters,
    // the extent asked of the window and the image.
    Qt::Orientation orientation() const { return m_eOrientation; }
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

    // What the window should be for the orientation and screen now: its
    // thickness and length limit, and whether it takes the default length.
    QtRulerExtent extent(bool bDefaultLength) const;

    // The edges beside the ruler: the snapping that follows the setting,
    // and a gap measured around the pointer (the marker on the edge before
    // it, the indicator on the edge after it, or the box saying why not).
    QtEdgeSnap *edgeSnap() const { return m_pEdgeSnap; }
    void measureGap();

    // What the ruler reads now; readoutChanged() hands on every change.
    const QtRulerMeasurement &readout() const { return m_readout; }

signals:
    void orientationChanged(Qt::Orientation eOrientation);
    // The window should take this extent: the orientation or the screen
    // changed.
    void extentChanged(const QtRulerExtent &extent);
    // The left button went down at a place on the screen, and the pointer
    // moved on to another while it is held.
    void dragStarted(const QPoint &ptGlobal);
    void dragged(const QPoint &ptGlobal);

    // The ruler now measures on another screen, or with another resolution
    // or size of its screen: what screenMetrics() gives has changed.
    void screenMetricsChanged();

    // What the ruler reads has changed: the pointer moved (after the
    // indicator was repainted there), the indicator went to an edge or a
    // gap's end, the marker or the unit changed.
    void readoutChanged(const QtRulerMeasurement &readout);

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
        Layout = 1U << 4,      // the window's extent with the default length
        Fit = 1U << 5,         // the window's extent, its length kept
        Image = 1U << 6,       // the cached image's pixels
        NewImage = 1U << 7     // the cached image's size and resolution
    };

    void invalidate(unsigned nStale);
    void rebuild();
    void renewScale();
    void installPainters();
    void renderImage();

    QtRulerScale scale() const;
    void followSetting(Setting eSetting);
    // How the drawing lies in the widget now, for the direction the
    // painters were installed for.
    QtRulerFrame frame() const;
    void followCalibration(const QString &strScreenId);

    void paintScale(QPainter *pPainter);
    void paintIndicator(QPainter *pPainter);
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
    // Builds the readout for the pointer, place, marker and scale as they
    // are now; announceReadout() builds it and hands it on.
    void measure();
    void announceReadout();

    QtSettings *m_pSettings = nullptr;
    Qt::Orientation m_eOrientation = Qt::Horizontal;
    double m_rDpiX = 0.0;
    double m_rDpiY = 0.0;
    QtScreenSource &m_source;
    QPointF m_ptPointer;
    QtRulerImage m_image;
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
    QtRulerMeasurement m_readout;
    QtIndicatorDrawing m_indicatorDrawing{&m_reading};
    // The screen the ruler measures on and its calibration factor, if any.
    QtScreenMetrics m_metrics;
    double m_rFactor = 1.0;
    bool m_bCalibrated = false;
    // What rebuild() has yet to renew, and whether it is running.
    unsigned m_nStale = 0;
    bool m_bRebuilding = false;

    // The edges beside the ruler, and the place along it (x or y of the
    // widget) where the indicator stands instead of the pointer's.
    QtEdgeSnap *m_pEdgeSnap = nullptr;
    std::optional<double> m_optPlace;
};
