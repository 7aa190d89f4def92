#pragma once

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QPointF>
#include <QTextLayout>
#include <QTransform>
#include <QVector>
#include <QWidget>

#include "ruler/QtScreenMetrics.h"

#include <functional>
#include <memory>

class QImage;
class QPainter;
class QtRulerScale;

// The ruler: a gradient with a graduated scale along both long edges, drawn
// once into a cached image, and an indicator that follows the pointer and
// shows its distance from the zero, or from a marker the user has set.
// Dragging it with the left button moves the window that holds it; it also
// sizes that window for its orientation.
class QtRuler : public QWidget
{
    Q_OBJECT

public:
    // The parent is the window that the ruler sizes and moves; without one
    // the ruler is a window of its own.
    explicit QtRuler(QWidget *parent);
    ~QtRuler() override;

    // Lays the ruler and its window out for an orientation and installs the
    // painters for it, the indicator setting and the vertical direction.
    void setOrientation(Qt::Orientation eOrientation);
    // Tick pattern and spacing for an orientation and the current unit.
    void setTicks(Qt::Orientation eOrientation);
    // Value function for the current unit and orientation.
    void setFunctionValue();

    // Sets the marker at the pointer's place on the scale, or clears it when
    // it is already there. The marker keeps its distance from the zero
    // through changes of unit, orientation and direction; while it is set
    // the reading is the pointer's distance from it.
    void toggleMarker();
    void clearMarker();
    // The reading as the value box shows it, with its unit and the user's
    // decimal separator ("7.5 cm", "2.9 in"); in hundreds of pixels the
    // whole pixel count ("283 px").
    QString readingText() const;
    // Takes the resolution and size of the screen the window is now on, and
    // that screen's calibration: scale, thickness and length limit follow,
    // the window keeps its length where the screen allows it, and the ruler
    // is redrawn.
    void followScreen(const QtScreenMetrics &metrics);
    QtScreenMetrics screenMetrics() const { return m_metrics; }

signals:
    // The ruler now measures on another screen, or with another resolution
    // or size of its screen: what screenMetrics() gives has changed.
    void screenMetricsChanged();

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    // Tests and benchmarks look at the cached image and the painters.
    friend class QtRulerTestAccess;

    using Painter = std::function<void(QPainter *)>;
    using Distance = std::function<double(const QPointF &)>;

    // Where the indicator stands: the drawing's coordinates (along the scale
    // and across it) in the widget's, and the arguments of drawIndicator.
    struct IndicatorPlace
    {
        QTransform transform;
        double rStart = 0.0;
        double rPosition = 0.0;
        double rThickness = 0.0;
        double rLength = 0.0;
    };
    using Place = std::function<IndicatorPlace()>;

    QtRulerScale scale() const;
    void onOrientationChanged(Qt::Orientation eOrientation);
    void layOutHorizontal(const QSize &sizeScreen);
    void layOutVertical(const QSize &sizeScreen);
    void fitWindow(Qt::Orientation eOrientation);
    void setResolution(int nDpiX, int nDpiY);
    void loadCalibration();
    void followCalibration(const QString &strScreenId);
    void newImage();
    void installPainters(Qt::Orientation eOrientation);

    void paintScaleHorizontal(QPainter *pPainter);
    void paintScaleUpward(QPainter *pPainter);
    void paintScaleDownward(QPainter *pPainter);
    IndicatorPlace placeHorizontal() const;
    IndicatorPlace placeUpward() const;
    IndicatorPlace placeDownward() const;
    void paintIndicator(QPainter *pPainter);
    QTransform upward() const;
    QTransform downward() const;

    // The widget's pixels that the indicator touches where it stands now;
    // empty while it is switched off.
    QRect indicatorRect();
    QRectF indicatorBounds(const IndicatorPlace &place);

    void renderImage();
    void updateTextAndBackground();
    void drawScale(QPainter *pPainter, double rStart, double rEnd, double rThickness);
    void drawTicks(QPainter *pPainter, double rX, double rLength, double rThickness);
    void drawNumbers(QPainter *pPainter, double rX, double rLength, double rThickness, int nNumber);
    void drawLabel(QPainter *pPainter, double rStart, double rThickness);
    void drawIndicator(QPainter *pPainter, double rStart, double rPosition, double rThickness,
                       double rLength);
    void drawMarkerLine(QPainter *pPainter, double rPosition, double rThickness);
    void drawIndicatorLine(QPainter *pPainter, double rPosition, double rThickness);
    void drawValueBox(QPainter *pPainter, const QRectF &rectBox);
    void drawValueText(QPainter *pPainter, const QRectF &rectBox);
    QPointF valueTextOrigin(const QRectF &rectBox) const;
    void setValueText(const QString &strValue);
    QRectF valueBox(double rStart, double rPosition, double rThickness, double rLength);
    QString indicatorText(double rDistance) const;
    double markerOffset() const;

    double m_rDpiX = 0.0;
    double m_rDpiY = 0.0;
    double m_rTenthMmX = 0.0;
    double m_rTenthMmY = 0.0;
    QWidget *m_pWidget = nullptr;
    double m_rSpacing = 0.0;
    QPoint m_ptDelta;
    QPointF m_ptPointer;
    std::unique_ptr<QImage> m_pImage;
    Qt::MouseButton m_eButton = Qt::NoButton;
    QVector<double> m_vTicks;
    Painter m_fnScale;
    Painter m_fnIndicator;
    std::function<double(double)> m_fnValue;
    // The indicator's place for the orientation and direction, and the
    // pixels it touches (none while it is switched off).
    Place m_fnIndicatorPlace;
    std::function<QRect()> m_fnIndicatorRect;
    // The indicator's pixels on screen since the last paint: a pointer
    // movement repaints these and the new ones, nothing else.
    QRect m_rectIndicator;
    // A point's distance from the zero along the scale, in pixels.
    Distance m_fnDistance;
    // Whether a marker is set, and its distance from the zero along the
    // scale in pixels.
    bool m_bMarker = false;
    double m_rMarker = 0.0;
    // The screen the ruler measures on and its calibration factor, if any.
    QtScreenMetrics m_metrics;
    double m_rFactor = 1.0;
    bool m_bCalibrated = false;
    // What the window is laid out for and the painters were chosen for.
    Qt::Orientation m_eLaidOut = Qt::Horizontal;
    bool m_bIndicatorShown = true;
    bool m_bUpward = false;

    // Kept from one redraw of the cached image to the next, so that a
    // pointer movement rebuilds none of them.
    QFont m_fontLabel;
    QFontMetrics m_fontMetrics{m_fontLabel};
    QBrush m_brushGradient;
    // The last value text with its bounding rectangle and its laid-out line:
    // most pointer movements leave the text as it was.
    QString m_strValue;
    QRect m_rectValue;
    QTextLayout m_layoutValue;
    // Where the laid-out text draws, from the layout's origin.
    QRectF m_rectValueInk;
};
