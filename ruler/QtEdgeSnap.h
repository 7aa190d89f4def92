#pragma once

#include "base/QtEdgeFinder.h"
#include "ruler/QtStripReader.h"

#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class QWidget;
class QtClock;
class QtClockTimer;
class QtScreenSource;

// What the ruler sees of the screen beside it: the strip beyond the long side
// nearer the pointer, read through a QtStripReader from the screen source
// and scanned for edges. It snaps the indicator to the nearest edge while
// snapping is on, and finds the edges around the pointer for a gap.
//
// Places are in the ruler widget's pixels across its length: x of a
// horizontal ruler, y of a vertical one, whichever way its scale counts. A
// pointer over pixel c lies at c; an edge at e lies between pixels e - 1
// and e, so that the indicator stands on the first pixel past it.
//
// The strip is read again when the window comes to rest after a move, when
// the pointer enters the ruler, and before a snap or a gap when the last
// read is older than kMaximumAge or lies on the other side; never on every
// pointer move. While snapping is off and no gap is asked for, nothing is
// read. A ruler against the screen's edge reads its other side, the one
// there is.
class QtEdgeSnap : public QObject
{
    Q_OBJECT

public:
    // How far from the pointer an edge may lie for the indicator to jump to
    // it, in logical pixels.
    static constexpr double kReach = 4.0;
    // How old a strip may be before a snap or a gap reads it again, in
    // milliseconds: content that scrolled is seen, a moving pointer reads
    // a few times a second at most.
    static constexpr qint64 kMaximumAge = 300;
    // How long the window must stand still after a move before the strip
    // is read, in milliseconds.
    static constexpr int kRestDelay = 150;
    // The mark's half width and height, in logical pixels.
    static constexpr double kMarkSize = 5.0;

    // What the gap's notice says, in the language spoken when it is shown.
    static QString noScreenText();
    static QString noEdgeBeforeText();
    static QString noEdgeAfterText();
    // Neither side of the ruler lies on the screen.
    static QString nothingBeyondText();

    // The edges around the pointer, or why there are none to measure.
    struct Gap
    {
        double rBefore = 0.0;
        double rAfter = 0.0;
        // Empty when both edges were found.
        QString strNotice;
    };

    // Reads beside the ruler widget from the screen source; its window
    // tells when it moves, the clock how old a strip is and when the window
    // has come to rest.
    QtEdgeSnap(QWidget *pRuler, QtScreenSource &source, QtClock &clock);
    ~QtEdgeSnap() override;

    void setEnabled(bool bEnabled);
    bool isEnabled() const { return m_bEnabled; }
    void setTolerance(int nTolerance);
    // The ruler's orientation, and whether its scale counts upwards: the
    // ruler says so whenever either changes.
    void setDirection(Qt::Orientation eOrientation, bool bUpward);

    // Where the indicator stands for a pointer at a place, and whether it
    // snapped; a free movement (Alt held) or snapping off leaves it there.
    double place(const QPointF &ptPointer, bool bFree);
    std::optional<double> snapped() const { return m_optSnapped; }
    // The last read gave no screen content.
    bool screenEmpty() const { return m_bEmpty; }
    // The last read found no side of the ruler on the screen.
    bool nothingBeyond() const { return m_bNothingBeyond; }

    // The edges before and after a pointer, read afresh if stale.
    Gap gap(const QPointF &ptPointer);

    // Reads the strip beside a pointer now while snapping is on (the pointer
    // entered the ruler, snapping was switched on).
    void refresh(const QPointF &ptPointer);

    // The mark of the snapped edge: a small triangle on the long side that
    // was read, pointing across the ruler at the edge; empty when the
    // indicator did not snap.
    QPolygonF mark() const;

    // How many times the strip was read: benchmarks and tests count them.
    int reads() const { return m_nReads; }

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    Qt::Orientation orientation() const { return m_eOrientation; }
    QtStripReader::Side sideOf(const QPointF &ptPointer) const;
    double along(const QPointF &ptPointer) const;
    // Reads the strip if none was read, or it is older than kMaximumAge, lies
    // on the other side or beside another place of the ruler.
    void ensureFresh(QtStripReader::Side eSide);
    void read(QtStripReader::Side eSide);
    QRect rulerRect() const;
    // The pointer's place in the strip's pixel boundaries, and back.
    double toStrip(double rPlace) const;
    double fromStrip(double rEdge) const;

    QWidget *m_pRuler = nullptr;
    Qt::Orientation m_eOrientation = Qt::Horizontal;
    bool m_bUpward = false;
    QtStripReader m_reader;
    QtClock &m_clock;
    QtEdgeFinder m_finder;
    bool m_bEnabled = false;
    bool m_bRead = false;
    bool m_bEmpty = false;
    bool m_bNothingBeyond = false;
    // The side asked for, and the side read (the other one where the asked
    // one lies beyond the screen's edge).
    QtStripReader::Side m_eAskedSide = QtStripReader::Side::Before;
    QtStripReader::Side m_eSide = QtStripReader::Side::Before;
    Qt::Orientation m_eReadOrientation = Qt::Horizontal;
    // The ruler's place on the screen when the strip was read.
    QRect m_rectRead;
    double m_rStart = 0.0;
    double m_rPixel = 1.0;
    // When the strip was read, on the clock.
    qint64 m_nReadAt = 0;
    std::unique_ptr<QtClockTimer> m_pTimerRest;
    std::optional<double> m_optSnapped;
    int m_nReads = 0;
};
