/*
 * Holds the ruler's state and turns each change into a fresh measurement. The setters store their
 * value and call changed(), which announces at once, or leaves it to the destructor of the last
 * Batch alive. announce() has measure() build the result from the frame, the pointer or the place
 * standing in for it, and the reading, then emits it. Until a valid unit is set, changes are
 * stored but not measured.
 */
#include "ruler/QtRulerModel.h"

#include <QFont>
#include <QtMath>

#include <cmath>

QtRulerModel::Batch::Batch(QtRulerModel &model) : m_model(model)
{
    ++m_model.m_nBatches;
}

QtRulerModel::Batch::~Batch()
{
    // Batches may nest: only the end of the outermost one announces, and only if something changed
    // meanwhile.
    if (--m_model.m_nBatches == 0 && m_model.m_bPending)
        m_model.announce();
}

QtRulerModel::QtRulerModel(Qt::Orientation eOrientation, QObject *pParent)
    : QObject(pParent), m_eOrientation(eOrientation),
      m_eDirection(QtRulerFrame::direction(eOrientation, false))
{
}

QtRulerModel::~QtRulerModel() = default;

void QtRulerModel::setOrientation(Qt::Orientation eOrientation)
{
    if (eOrientation == m_eOrientation)
        return;
    // Holds the measurement back until the orientationChanged handlers have run, so bounds they
    // set are already in it.
    const Batch batch(*this);
    m_eOrientation = eOrientation;
    m_eDirection = QtRulerFrame::direction(m_eOrientation, m_bUpward);
    changed();
    emit orientationChanged(m_eOrientation);
}

bool QtRulerModel::setVerticalUp(bool bUpward)
{
    // Stored even when the direction stays the same, because setOrientation() works out its
    // direction from it later.
    m_bUpward = bUpward;
    const QtRulerFrame::Direction eDirection = QtRulerFrame::direction(m_eOrientation, bUpward);
    if (eDirection == m_eDirection)
        return false;
    m_eDirection = eDirection;
    changed();
    return true;
}

void QtRulerModel::setBounds(const QSize &size, double rZero)
{
    m_size = size;
    m_rZero = rZero;
    changed();
}

QtRulerFrame QtRulerModel::frame() const
{
    return QtRulerFrame(m_eDirection, m_size, m_rZero);
}

void QtRulerModel::setUnit(const QtRulerUnit &unit)
{
    m_unit = unit;
    m_reading.setUnit(unit.reading());
    changed();
}

void QtRulerModel::setResolution(double rDpiX, double rDpiY)
{
    m_reading.setResolution(rDpiX, rDpiY);
    changed();
}

void QtRulerModel::setBoxFont(const QFont &fontMetrics, const QFont &fontLayout)
{
    m_reading.setFont(fontMetrics, fontLayout);
    changed();
}

void QtRulerModel::setShowPixels(bool bShowPixels)
{
    m_reading.setShowPixels(bShowPixels);
    changed();
}

void QtRulerModel::movePointer(const QPointF &ptPointer, std::optional<double> optPlace,
                               const QPolygonF &polySnapMark)
{
    m_ptPointer = ptPointer;
    m_optPlace = optPlace;
    m_polySnapMark = polySnapMark;
    m_reading.setNotice(QString());
    changed();
}

void QtRulerModel::setSnapMark(const QPolygonF &polySnapMark)
{
    if (polySnapMark == m_polySnapMark)
        return;
    m_polySnapMark = polySnapMark;
    changed();
}

// The place with the smaller distance from the zero gets the marker, the other the indicator,
// whichever way the scale counts. If the places read 30 and 80, the marker is set at 30, the
// indicator stands at 80 and the span is 50.
void QtRulerModel::setGap(double rBefore, double rAfter)
{
    const Batch batch(*this);
    m_reading.setNotice(QString());
    m_polySnapMark = QPolygonF();
    const double rDistanceBefore = distanceAt(rBefore);
    const double rDistanceAfter = distanceAt(rAfter);
    m_optPlace = rDistanceBefore > rDistanceAfter ? rBefore : rAfter;
    // Cleared first because toggling a marker at the distance it already has would remove it.
    m_reading.clearMarker();
    m_reading.toggleMarker(qMin(rDistanceBefore, rDistanceAfter));
    announceMarker();
    changed();
}

void QtRulerModel::setNotice(const QString &strNotice)
{
    m_reading.setNotice(strNotice);
    changed();
}

std::optional<double> QtRulerModel::marker() const
{
    if (!m_reading.hasMarker())
        return std::nullopt;
    return m_reading.marker();
}

// The distance is taken from the snapped place if there is one, otherwise from the pointer. A
// second call without movement yields the same distance and so removes the marker.
void QtRulerModel::toggleMarker()
{
    m_reading.toggleMarker(distanceAt(m_optPlace));
    announceMarker();
    changed();
}

void QtRulerModel::clearMarker()
{
    m_reading.clearMarker();
    announceMarker();
    changed();
}

void QtRulerModel::announceMarker()
{
    emit markerChanged(m_reading.hasMarker(), m_reading.marker());
}

void QtRulerModel::changed()
{
    m_bPending = true;
    if (m_nBatches == 0)
        announce();
}

void QtRulerModel::announce()
{
    // Reset before the signal, so that a change made by a handler counts as a new one.
    m_bPending = false;
    // Nothing is lost by returning here: the state is stored, and setUnit() calls changed() again.
    if (!m_unit.isValid())
        return;
    m_measurement = measure();
    emit measurementChanged(m_measurement);
}

QPointF QtRulerModel::readingPoint(std::optional<double> optPlace) const
{
    if (!optPlace)
        return m_ptPointer;
    // The place replaces only the coordinate along the ruler; the one across it stays the
    // pointer's.
    return m_eOrientation == Qt::Horizontal ? QPointF(*optPlace, m_ptPointer.y())
                                            : QPointF(m_ptPointer.x(), *optPlace);
}

// Signed: a place before the zero gives a negative distance.
double QtRulerModel::distanceAt(std::optional<double> optPlace) const
{
    const QtRulerFrame frameNow = frame();
    return frameNow.along(readingPoint(optPlace)) - frameNow.start();
}

// The one place where what the ruler reads is worked out.
QtRulerMeasurement QtRulerModel::measure()
{
    QtRulerMeasurement measurement;
    measurement.frame = frame();
    const QtRulerFrame &frameNow = measurement.frame;
    const QPointF ptReading = readingPoint(m_optPlace);
    measurement.ptPointer = m_ptPointer;
    // Floored rather than truncated, so that -0.5 falls on pixel -1 and not on pixel 0.
    measurement.ptIndicator = QPoint(qFloor(ptReading.x()), qFloor(ptReading.y()));
    measurement.ptZero = frameNow.zeroPixel();
    measurement.rPosition = frameNow.along(ptReading);
    measurement.rDistance = measurement.rPosition - frameNow.start();
    measurement.optMarker = marker();
    const double rDistance = measurement.rDistance;
    // The span drops the sign that the value keeps: with the marker at 80 and the indicator at 30,
    // the span is 50 while the value is that of -50 pixels.
    measurement.rSpan = std::abs(rDistance - measurement.optMarker.value_or(0.0));
    measurement.rValue = m_reading.value(rDistance);
    measurement.nPixels = m_reading.pixels(rDistance);
    measurement.strCopied = m_reading.copiedText(rDistance);
    measurement.strText = m_reading.detailedText(rDistance);
    measurement.strNotice = m_reading.notice();
    measurement.polySnapMark = m_polySnapMark;
    // Laying out the box may renew the reading's cached text layout, which is why measure() is not
    // const.
    measurement.box =
        m_reading.box(measurement.rPosition, rDistance, frameNow.thickness(), frameNow.length());
    return measurement;
}
