#pragma once

#include "base/QtRulerFrame.h"
#include "ruler/QtRulerMeasurement.h"
#include "ruler/QtRulerReading.h"
#include "ruler/QtRulerUnit.h"

#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QSize>
#include <QString>

#include <optional>

class QFont;

// What one ruler is and reads, apart from its widget: its orientation and
// the direction its scale counts, the unit in effect, the pointer and the
// place where the indicator stands instead of it (an edge it snapped to, a
// gap's end), the marker, and the measurement built from all of these.
//
// Every change builds the measurement afresh, once, and hands it on
// (measurementChanged); the ruler's drawing, the copied reading and the
// loupe read that value. Changes made while a Batch lives are measured once,
// when the last batch ends. Nothing is measured before the unit is known.
class QtRulerModel : public QObject
{
    Q_OBJECT

public:
    // Collects the changes made while it lives into one measurement.
    class Batch
    {
    public:
        explicit Batch(QtRulerModel &model);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        QtRulerModel &m_model;
    };

    explicit QtRulerModel(Qt::Orientation eOrientation, QObject *pParent = nullptr);
    ~QtRulerModel() override;

    // The ruler's own orientation (each ruler has one; it is not saved).
    // A new one is announced before it is measured, so that the ruler lays
    // itself out for it in the same measurement.
    Qt::Orientation orientation() const { return m_eOrientation; }
    void setOrientation(Qt::Orientation eOrientation);
    // Whether an upright ruler counts upward (the setting); returns whether
    // the direction changed.
    bool setVerticalUp(bool bUpward);
    QtRulerFrame::Direction direction() const { return m_eDirection; }

    // How the drawing lies in the ruler widget: the widget's size and the
    // zero's distance from the starting edge.
    void setBounds(const QSize &size, double rZero);
    QtRulerFrame frame() const;

    // What distances read in, and the ticks the scale shows for it.
    void setUnit(const QtRulerUnit &unit);
    const QtRulerUnit &unit() const { return m_unit; }

    // How the value box is laid out: about 1 mm above and below its text
    // and 2 mm beside it at this resolution, its text measured in one font
    // and drawn in the other (the first as the widget resolves it), with
    // the pixel count beside the value or without.
    void setResolution(double rDpiX, double rDpiY);
    void setBoxFont(const QFont &fontMetrics, const QFont &fontLayout);
    void setShowPixels(bool bShowPixels);

    // The pointer moved to a place in the widget; the indicator stands at
    // a place along the ruler instead (x or y of the widget) where it
    // snapped to an edge, which the mark shows. Clears any notice.
    void movePointer(const QPointF &ptPointer, std::optional<double> optPlace = std::nullopt,
                     const QPolygonF &polySnapMark = QPolygonF());
    QPointF pointer() const { return m_ptPointer; }
    // The snapped edge's mark, where it lies now; measured only when it
    // moved.
    void setSnapMark(const QPolygonF &polySnapMark);
    // A gap between two places along the ruler: the marker on the edge the
    // scale meets first, the indicator on the other. Clears any notice and
    // the snapped edge's mark.
    void setGap(double rBefore, double rAfter);
    // A line the value box shows instead of the reading, until the pointer
    // moves; empty for none.
    void setNotice(const QString &strNotice);

    // The marker's distance from the zero, while one is set. It keeps its
    // distance through changes of unit, orientation and direction; while it
    // is set the reading is the pointer's distance from it.
    std::optional<double> marker() const;
    // Sets the marker where the indicator reads, or clears it when it is
    // already there.
    void toggleMarker();
    void clearMarker();

    // What the ruler measures now.
    const QtRulerMeasurement &measurement() const { return m_measurement; }

signals:
    void orientationChanged(Qt::Orientation eOrientation);
    // The marker was set (bMarker, at rMarker from the zero) or cleared.
    void markerChanged(bool bMarker, double rMarker);
    void measurementChanged(const QtRulerMeasurement &measurement);

private:
    // Measures and hands the measurement on, or leaves that to the end of
    // the batch.
    void changed();
    void announce();
    void announceMarker();
    // Where the indicator reads with the indicator at a place along the
    // ruler, and that point's distance from the zero.
    QPointF readingPoint(std::optional<double> optPlace) const;
    double distanceAt(std::optional<double> optPlace) const;
    QtRulerMeasurement measure();

    Qt::Orientation m_eOrientation = Qt::Horizontal;
    bool m_bUpward = false;
    QtRulerFrame::Direction m_eDirection = QtRulerFrame::Direction::Horizontal;
    QSize m_size;
    double m_rZero = 0.0;
    QtRulerUnit m_unit;
    // The reading's texts, its value box and the marker it is taken from.
    QtRulerReading m_reading;
    QPointF m_ptPointer;
    std::optional<double> m_optPlace;
    QPolygonF m_polySnapMark;
    QtRulerMeasurement m_measurement;
    int m_nBatches = 0;
    bool m_bPending = false;
};
