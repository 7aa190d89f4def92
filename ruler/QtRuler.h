#pragma once

#include <QRect>
#include <QWidget>

#include "base/QtRulerExtent.h"
#include "base/QtRulerFrame.h"
#include "platform/QtScreenMetrics.h"
#include "ruler/QtIndicatorDrawing.h"
#include "ruler/QtRulerImage.h"
#include "ruler/QtScaleDrawing.h"

#include <optional>

class QImage;
class QtRulerScale;
class QtClock;
class QtEdgeSnap;
class QtRulerModel;
struct QtRulerMeasurement;
class QtScreenSource;
class QtSettings;
enum class Setting : int;

// The ruler: a gradient with a graduated scale along both long edges, drawn
// once into a cached image, and an indicator that follows the pointer and
// shows its distance from the zero, or from a marker the user has set.
// What it is and reads lives in its model (model()): the widget turns the
// pointer's events into model calls, draws what the model measures, and
// lays its drawing out afresh when the model's orientation changes.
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

    // The ruler's model, its own child: one per ruler, made with it and
    // gone with it, so that nobody holds a ruler without one.
    QtRulerModel *model() const { return m_pModel; }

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

    // What the ruler draws: the scale (ticks, spacing, numbers and label)
    // and the cached image of the gradient with the scale over it.
    const QtScaleDrawing &scaleDrawing() const { return m_scaleDrawing; }
    const QImage &image() const { return m_image.image(); }
    // The button whose press the ruler saw last while it is held; none
    // after its release, or after a move without the left button (a release
    // that went elsewhere).
    Qt::MouseButton heldButton() const { return m_eButton; }

signals:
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

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void enterEvent(QEvent *pEvent) override;

private:
    // What a change makes stale; rebuild() renews these, in this order.
    enum Stale : unsigned
    {
        Resolution = 1U << 0,  // the screen's resolution and size
        Calibration = 1U << 1, // the screen's calibration factor
        Scale = 1U << 2,       // ticks, spacing and what a distance reads
        Direction = 1U << 3,   // where the scale counts from and which way
        Layout = 1U << 4,      // the window's extent with the default length
        Fit = 1U << 5,         // the window's extent, its length kept
        Image = 1U << 6,       // the cached image's pixels
        NewImage = 1U << 7     // the cached image's size and resolution
    };

    void invalidate(unsigned nStale);
    void rebuild();
    void renew();
    void renewScale();
    void renderImage();

    QtRulerScale scale() const;
    Qt::Orientation orientation() const;
    void followSetting(Setting eSetting);
    void followCalibration(const QString &strScreenId);
    void followOrientation();
    // The edge snapping reads across the ruler as the model's direction says.
    void followDirection();
    // Paints the indicator's old and new pixels at once, while the pointer
    // is still where it was measured.
    void followMeasurement(const QtRulerMeasurement &measurement);

    // The place where the indicator stands instead of the pointer's, where
    // it snapped to an edge.
    std::optional<double> snappedPlace(const QPointF &ptPointer, bool bFree);
    // Moves the model's pointer there, snapped or not (Alt held).
    void followPointer(const QPointF &ptPointer, bool bFree);
    void followSnapping(bool bSnap);

    void updateTextAndBackground();

    QtSettings *m_pSettings = nullptr;
    QtRulerModel *m_pModel = nullptr;
    double m_rDpiX = 0.0;
    double m_rDpiY = 0.0;
    QtScreenSource &m_source;
    QtRulerImage m_image;
    Qt::MouseButton m_eButton = Qt::NoButton;
    // Ticks, spacing, numbers and label of the scale in the cached image.
    QtScaleDrawing m_scaleDrawing;
    // Whether the indicator is drawn (the setting), and the pixels it
    // touched at the last paint: a pointer movement repaints these and the
    // new ones, nothing else.
    bool m_bIndicator = false;
    QRect m_rectIndicator;
    // The indicator, its value box and the marker, drawn over the image.
    QtIndicatorDrawing m_indicatorDrawing;
    // The screen the ruler measures on and its calibration factor, if any.
    QtScreenMetrics m_metrics;
    double m_rFactor = 1.0;
    bool m_bCalibrated = false;
    // What rebuild() has yet to renew, and whether it is running.
    unsigned m_nStale = 0;
    bool m_bRebuilding = false;

    // The edges beside the ruler.
    QtEdgeSnap *m_pEdgeSnap = nullptr;
};
