/*
 * Snaps a position along the ruler to edges found in a strip of the screen beside it, and finds
 * the two edges around the pointer. place and gap pick a side from the pointer and call
 * ensureFresh, which reads a new strip only when the last one no longer fits. read stores the
 * side, offset, pixel size and flags that the conversions and later queries share, so it must come
 * before them. A timer reads again after the window moves, and mark outlines the edge place last
 * snapped to.
 */
#include "ruler/QtEdgeSnap.h"

#include "platform/QtClock.h"
#include "platform/QtClockTimer.h"

#include <QEvent>
#include <QWidget>

#include <cmath>

namespace {

// A pointer over pixel c covers the boundaries c to c + 1.
constexpr double kPixelCentre = 0.5;

} // namespace

QString QtEdgeSnap::noScreenText()
{
    return tr("The screen cannot be read here");
}

QString QtEdgeSnap::noEdgeBeforeText()
{
    return tr("No edge before the pointer");
}

QString QtEdgeSnap::noEdgeAfterText()
{
    return tr("No edge after the pointer");
}

QString QtEdgeSnap::nothingBeyondText()
{
    return tr("Nothing lies beyond the ruler's edges here");
}

QtEdgeSnap::QtEdgeSnap(QWidget *pRuler, QtScreenSource &source, QtClock &clock)
    : QObject(pRuler), m_pRuler(pRuler), m_reader(source), m_clock(clock),
      m_pTimerRest(clock.newTimer())
{
    // Snapping may have been switched off while the timer was running, hence the check. The side
    // last asked for is read again, as no pointer position is known here.
    connect(m_pTimerRest.get(), &QtClockTimer::timeout, this, [this] {
        if (m_bEnabled)
            read(m_eAskedSide);
    });
    // The window is watched because a child widget gets no move event of its own when its window
    // is moved.
    m_pRuler->window()->installEventFilter(this);
}

QtEdgeSnap::~QtEdgeSnap() = default;

void QtEdgeSnap::setEnabled(bool bEnabled)
{
    if (bEnabled == m_bEnabled)
        return;
    m_bEnabled = bEnabled;
    // Otherwise mark would go on showing an edge from before the switch.
    m_optSnapped.reset();
}

void QtEdgeSnap::setTolerance(int nTolerance)
{
    m_finder.setTolerance(nTolerance);
}

// Starts the delay at every move of the window instead of reading at once. The event is only
// observed and goes on to its receiver.
bool QtEdgeSnap::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (m_bEnabled && pEvent->type() == QEvent::Move)
        m_pTimerRest->start(kRestDelay);
    return QObject::eventFilter(pWatched, pEvent);
}

// Reads nothing itself: ensureFresh notices a changed orientation at the next query. The upward
// flag affects only the notices in gap.
void QtEdgeSnap::setDirection(Qt::Orientation eOrientation, bool bUpward)
{
    m_eOrientation = eOrientation;
    m_bUpward = bUpward;
}

// The strip above a horizontal ruler for a pointer in its upper half, left
// of a vertical one for a pointer in its left half.
QtStripReader::Side QtEdgeSnap::sideOf(const QPointF &ptPointer) const
{
    // kPixelCentre serves as one half here. On a horizontal ruler 60 high, y = 29 means the strip
    // before it, and 30 already the one after.
    const bool bBefore = orientation() == Qt::Horizontal
                             ? ptPointer.y() < m_pRuler->height() * kPixelCentre
                             : ptPointer.x() < m_pRuler->width() * kPixelCentre;
    return bBefore ? QtStripReader::Side::Before : QtStripReader::Side::After;
}

double QtEdgeSnap::along(const QPointF &ptPointer) const
{
    return orientation() == Qt::Horizontal ? ptPointer.x() : ptPointer.y();
}

// In global coordinates, so both moving and resizing the ruler make the stored strip stale.
QRect QtEdgeSnap::rulerRect() const
{
    return QRect(m_pRuler->mapToGlobal(QPoint(0, 0)), m_pRuler->size());
}

void QtEdgeSnap::ensureFresh(QtStripReader::Side eSide)
{
    // Compares the side asked for, not the one used: read may fall back to the other side, and
    // comparing m_eSide would then force a new reading on every call.
    const bool bStale = !m_bRead || m_eAskedSide != eSide || m_eReadOrientation != orientation() ||
                        m_rectRead != rulerRect() || m_clock.now() - m_nReadAt > kMaximumAge;
    if (bStale)
        read(eSide);
}

void QtEdgeSnap::read(QtStripReader::Side eSide)
{
    m_eAskedSide = eSide;
    m_eReadOrientation = orientation();
    m_rectRead = rulerRect();
    QtStripReader::Strip strip = m_reader.read(m_rectRead, m_eReadOrientation, eSide);
    // When the ruler lies against the screen's edge, the opposite strip is used instead. Only if
    // that is off the screen too does the result count as nothing beyond.
    if (strip.bBeyondScreen) {
        const QtStripReader::Side eOther = eSide == QtStripReader::Side::Before
                                               ? QtStripReader::Side::After
                                               : QtStripReader::Side::Before;
        QtStripReader::Strip stripOther = m_reader.read(m_rectRead, m_eReadOrientation, eOther);
        if (!stripOther.bBeyondScreen) {
            strip = stripOther;
            eSide = eOther;
        }
    }
    m_eSide = eSide;
    m_bNothingBeyond = strip.bBeyondScreen;
    m_finder.scan(strip.image, m_eReadOrientation);
    // Tells a strip that is on the screen but gave no picture from one that lies off it; gap words
    // its notice accordingly.
    m_bEmpty = !m_bNothingBeyond && !m_finder.hasStrip();
    m_rStart = strip.rStart;
    m_rPixel = strip.rPixel;
    m_bRead = true;
    m_nReadAt = m_clock.now();
    ++m_nReads;
}

// Aims at the middle of the pixel at rPlace. With a start of 10 and a pixel size of 2, place 14
// becomes 4.5 / 2 = 2.25.
double QtEdgeSnap::toStrip(double rPlace) const
{
    return (rPlace + kPixelCentre - m_rStart) / m_rPixel;
}

// Not the exact inverse of toStrip: edges are boundaries between pixels, so no half is taken off.
// With the same numbers, edge 2 gives 14.
double QtEdgeSnap::fromStrip(double rEdge) const
{
    return rEdge * m_rPixel + m_rStart;
}

// Returns the pointer's own position when snapping is off, bFree is set or no edge is near enough;
// mark is then empty.
double QtEdgeSnap::place(const QPointF &ptPointer, bool bFree)
{
    m_optSnapped.reset();
    const double rAlong = along(ptPointer);
    if (!m_bEnabled || bFree)
        return rAlong;
    ensureFresh(sideOf(ptPointer));
    // The reach is given in the ruler's units and divided by the pixel size, since the finder
    // works in strip pixels.
    const std::optional<double> optEdge =
        m_finder.nearest(toStrip(std::floor(rAlong)), kReach / m_rPixel);
    if (!optEdge)
        return rAlong;
    m_optSnapped = fromStrip(*optEdge);
    return *m_optSnapped;
}

// Works even while snapping is disabled. The result holds either a notice or both edges, and any
// earlier snap is dropped.
QtEdgeSnap::Gap QtEdgeSnap::gap(const QPointF &ptPointer)
{
    m_optSnapped.reset();
    ensureFresh(sideOf(ptPointer));
    Gap gap;
    if (m_bEmpty || m_bNothingBeyond) {
        gap.strNotice = m_bEmpty ? noScreenText() : nothingBeyondText();
        return gap;
    }
    const double rPosition = toStrip(std::floor(along(ptPointer)));
    const std::optional<double> optBefore = m_finder.before(rPosition);
    const std::optional<double> optAfter = m_finder.after(rPosition);
    // Before and after the pointer as the scale counts: an upward ruler
    // counts against the screen's y.
    const bool bReversed = m_eReadOrientation == Qt::Vertical && m_bUpward;
    // If both edges are missing, only this one is reported. On an upward ruler the edge with the
    // smaller y comes after the pointer on the scale, so the two texts swap; rBefore and rAfter
    // themselves keep the screen's order.
    if (!optBefore)
        gap.strNotice = bReversed ? noEdgeAfterText() : noEdgeBeforeText();
    else if (!optAfter)
        gap.strNotice = bReversed ? noEdgeBeforeText() : noEdgeAfterText();
    else {
        gap.rBefore = fromStrip(*optBefore);
        gap.rAfter = fromStrip(*optAfter);
    }
    return gap;
}

// Reads even when the stored strip would still count as fresh.
void QtEdgeSnap::refresh(const QPointF &ptPointer)
{
    if (m_bEnabled)
        read(sideOf(ptPointer));
}

// A triangle with its base on the ruler's edge next to the strip and its tip pointing inwards;
// empty without a snap.
QPolygonF QtEdgeSnap::mark() const
{
    if (!m_optSnapped)
        return QPolygonF();
    const double rEdge = *m_optSnapped;
    // The orientation of the reading, because the snapped position was measured along it.
    const bool bHorizontal = m_eReadOrientation == Qt::Horizontal;
    const double rThickness = bHorizontal ? m_pRuler->height() : m_pRuler->width();
    const bool bBefore = m_eSide == QtStripReader::Side::Before;
    const double rBase = bBefore ? 0.0 : rThickness;
    const double rTip = bBefore ? kMarkSize : rThickness - kMarkSize;
    const auto point = [bHorizontal](double rAlong, double rAcross) {
        return bHorizontal ? QPointF(rAlong, rAcross) : QPointF(rAcross, rAlong);
    };
    return QPolygonF(
        {point(rEdge - kMarkSize, rBase), point(rEdge + kMarkSize, rBase), point(rEdge, rTip)});
}
