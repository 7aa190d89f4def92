// What a pointer movement costs on the path a real one takes, on a real X
// server: the mouse-move event, the ruler's paint event for the region it
// asked for and the window's backing store flushed to the server; and, as a
// second figure, until the server has drawn it too (one round trip more).
// Against that, a full repaint of the same ruler on the same path, measured
// in turn, sample by sample, so that both see the same machine load; the
// least any repaint costs on this path (one pixel of a bare window, which
// still waits for the server to be done with the pixels sent last); and the
// full redraw of the cached image. Needs a screen at least 3840 pixels wide.
#include "BenchSettings.h"
#include "app/QtApplication.h"
#include "platform/QtScreenGrab.h"
#include "platform/QtSystemClock.h"
#include "ruler/QtRuler.h"
#include "ruler/QtRulerModel.h"
#include "settings/QtSettings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kSamples = 400;
constexpr int kWarmUp = 20;
constexpr int kRedrawEvery = 10;
constexpr int kJumpFactor = 7;
constexpr double kNsPerUs = 1000.0;
constexpr qint64 kNsPerS = 1000000000;
const QSize kSizes[] = {QSize(960, 96), QSize(3840, 96)};

// One repaint: until the backing store was flushed, and until the server
// was done with it.
struct Timing
{
    qint64 nFlushed = 0;
    qint64 nDrawn = 0;
    // The program's own processor time until the flush: what the machine's
    // load does not stretch.
    qint64 nCpu = 0;
    // Pixels painted and sent to the server.
    qint64 nPixels = 0;
};

// Wall-clock and this thread's processor time since the start.
class Stopwatch
{
public:
    Stopwatch()
    {
        m_timer.start();
        m_nCpuStart = cpuNs();
    }
    qint64 wallNs() const { return m_timer.nsecsElapsed(); }
    qint64 cpuElapsedNs() const { return cpuNs() - m_nCpuStart; }

private:
    static qint64 cpuNs()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return qint64(time.tv_sec) * kNsPerS + time.tv_nsec;
    }

    QElapsedTimer m_timer;
    qint64 m_nCpuStart = 0;
};

qint64 median(std::vector<qint64> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v.at(v.size() / 2);
}

double medianUs(const std::vector<qint64> &v)
{
    return median(v) / kNsPerUs;
}

// Counts the ruler's paint events and the pixels of the last one.
class PaintCounter : public QObject
{
public:
    int nPaints = 0;
    qint64 nPixels = 0;

protected:
    bool eventFilter(QObject *, QEvent *pEvent) override
    {
        if (pEvent->type() != QEvent::Paint)
            return false;
        ++nPaints;
        nPixels = 0;
        for (const QRect &rect : static_cast<QPaintEvent *>(pEvent)->region())
            nPixels += qint64(rect.width()) * rect.height();
        return false;
    }
};

// A bare widget that fills what it is asked to paint.
class FillWidget : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *pEvent) override
    {
        QPainter painter(this);
        painter.fillRect(pEvent->rect(), Qt::gray);
    }
};

// A ruler of a given size in a frameless window of its own at the screen's
// top-left corner, and beside it, for the least a repaint costs, a bare
// widget of the same size in a window of its own.
class Bench
{
public:
    explicit Bench(const QSize &size)
        : m_pHost(std::make_unique<QWidget>(nullptr, kFlags)),
          m_pBare(std::make_unique<FillWidget>(nullptr, kFlags))
    {
        m_pBare->setFixedSize(size);
        m_pBare->move(0, size.height());
        m_pBare->show();
        m_pBare->installEventFilter(&m_counter);
        waitForPaint();
        m_pRuler = new QtRuler(benchSettings(), m_grab, m_clock, m_pHost.get());
        m_pHost->setFixedSize(size);
        m_pRuler->setGeometry(QRect(QPoint(0, 0), size));
        m_pHost->move(0, 0);
        m_pHost->show();
        m_pRuler->installEventFilter(&m_counter);
        waitForPaint();
    }

    // The pointer moves to x, the ruler asks for its repaint, and it reaches
    // the screen; with bWhole, the whole ruler is repainted for it, as every
    // movement did before the ruler repainted only what changed.
    Timing move(int nX, bool bWhole)
    {
        const Stopwatch timer;
        const int nPaints = m_counter.nPaints;
        const QPointF ptLocal(nX + 0.5, m_pRuler->height() / 2.0);
        QMouseEvent event(QEvent::MouseMove, ptLocal, ptLocal,
                          QPointF(m_pRuler->mapToGlobal(QPoint(0, 0))) + ptLocal, Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        // The whole ruler is asked for, as before: the movement's own repaint
        // is held back and the whole ruler is updated when repainting is
        // enabled again.
        if (bWhole)
            m_pRuler->setUpdatesEnabled(false);
        QCoreApplication::sendEvent(m_pRuler, &event);
        if (bWhole)
            m_pRuler->setUpdatesEnabled(true);
        return paintPending(timer, nPaints);
    }

    // One pixel of the bare widget repainted, the same one every time: the
    // least any repaint costs on this path.
    Timing repaintPixel()
    {
        const Stopwatch timer;
        const int nPaints = m_counter.nPaints;
        m_pBare->repaint(0, 0, 1, 1);
        return paintPending(timer, nPaints);
    }

    // A change of colour, which redraws the cached image.
    qint64 redrawImage()
    {
        m_bOtherColour = !m_bOtherColour;
        const QColor cBackground = m_bOtherColour ? QColor(Qt::cyan) : QColor(Qt::yellow);
        QElapsedTimer timer;
        timer.start();
        benchSettings()->setValue(Settings::kBackground1, cBackground);
        return timer.nsecsElapsed();
    }

    int width() const { return m_pRuler->width(); }

private:
    static constexpr Qt::WindowFlags kFlags = Qt::FramelessWindowHint;

    void waitForPaint()
    {
        const int nPaints = m_counter.nPaints;
        while (m_counter.nPaints == nPaints)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QGuiApplication::sync();
    }

    // Delivers the repaint that is pending unless it was done already, as
    // the event loop would, and waits until the server has drawn it.
    Timing paintPending(const Stopwatch &timer, int nPaints)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        while (m_counter.nPaints == nPaints)
            QCoreApplication::processEvents();
        Timing timing;
        timing.nFlushed = timer.wallNs();
        timing.nCpu = timer.cpuElapsedNs();
        timing.nPixels = m_counter.nPixels;
        QGuiApplication::sync();
        timing.nDrawn = timer.wallNs();
        return timing;
    }

    QtScreenGrab m_grab;
    QtSystemClock m_clock;
    std::unique_ptr<QWidget> m_pHost;
    std::unique_ptr<FillWidget> m_pBare;
    QtRuler *m_pRuler = nullptr;
    bool m_bOtherColour = false;
    PaintCounter m_counter;
};

// Medians of flushed and drawn times.
struct Series
{
    std::vector<qint64> vFlushed;
    std::vector<qint64> vDrawn;
    std::vector<qint64> vCpu;
    std::vector<qint64> vPixels;

    void add(const Timing &timing)
    {
        vPixels.push_back(timing.nPixels);
        vFlushed.push_back(timing.nFlushed);
        vDrawn.push_back(timing.nDrawn);
        vCpu.push_back(timing.nCpu);
    }
    QString alone() const
    {
        return QStringLiteral("%1 us flushed, %2 us drawn, %3 us processor, %4 pixels")
            .arg(medianUs(vFlushed), 0, 'f', 1)
            .arg(medianUs(vDrawn), 0, 'f', 1)
            .arg(medianUs(vCpu), 0, 'f', 1)
            .arg(median(vPixels));
    }
    QString against(const Series &full) const
    {
        const double rFlushed = medianUs(vFlushed);
        const double rDrawn = medianUs(vDrawn);
        const double rCpu = medianUs(vCpu);
        return QStringLiteral("%1 us flushed (%2 of full), %3 us drawn (%4), "
                              "%5 us processor (%6), %7 pixels (%8)")
            .arg(rFlushed, 0, 'f', 1)
            .arg(rFlushed / medianUs(full.vFlushed), 0, 'f', 3)
            .arg(rDrawn, 0, 'f', 1)
            .arg(rDrawn / medianUs(full.vDrawn), 0, 'f', 3)
            .arg(rCpu, 0, 'f', 1)
            .arg(rCpu / medianUs(full.vCpu), 0, 'f', 3)
            .arg(median(vPixels))
            .arg(double(median(vPixels)) / median(full.vPixels), 0, 'f', 3);
    }
};

void measure(const QSize &size, QTextStream &out)
{
    Bench bench(size);
    Series step, stepWhole, jump, jumpWhole, pixel;
    std::vector<qint64> vRedraw;
    const int nWidth = bench.width();
    const int nJump = nWidth / kJumpFactor;
    int nX = nWidth / 2;
    for (int i = 0; i < kWarmUp; ++i) {
        bench.move(nX, false);
        bench.move(nX, true);
    }
    // Each kind of movement, repainting only what changed and repainting
    // everything, in turn.
    for (int i = 0; i < kSamples; ++i) {
        // A slow movement: one pixel on.
        nX = (nX + 1) % nWidth;
        step.add(bench.move(nX, false));
        nX = (nX + 1) % nWidth;
        stepWhole.add(bench.move(nX, true));
        // A fast one: far away.
        nX = (nX + nJump) % nWidth;
        jump.add(bench.move(nX, false));
        nX = (nX + nJump) % nWidth;
        jumpWhole.add(bench.move(nX, true));
        pixel.add(bench.repaintPixel());
        if (i % kRedrawEvery == 0)
            vRedraw.push_back(bench.redrawImage());
    }
    out << QStringLiteral("%1x%2:\n").arg(size.width()).arg(size.height())
        << QStringLiteral("  move by 1 px, full repaint: %1\n").arg(stepWhole.alone())
        << QStringLiteral("  move by 1 px: %1\n").arg(step.against(stepWhole))
        << QStringLiteral("  jump by 1/%1 of the length, full repaint: %2\n")
               .arg(kJumpFactor)
               .arg(jumpWhole.alone())
        << QStringLiteral("  jump: %1\n").arg(jump.against(jumpWhole))
        << QStringLiteral("  one pixel of a bare window repainted: %1\n")
               .arg(pixel.against(stepWhole))
        << QStringLiteral("  full redraw of the cached image: %1 us\n")
               .arg(medianUs(vRedraw), 0, 'f', 1);
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QtApplication app(argc, argv);
    QTextStream out(stdout);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        out << "bench_pointer: needs an X server (QT_QPA_PLATFORM=xcb)\n";
        return 1;
    }
    const QSize sizeScreen = QGuiApplication::primaryScreen()->geometry().size();
    out << QStringLiteral("Pointer move on X11 (screen %1x%2), medians of %3 samples each:\n")
               .arg(sizeScreen.width())
               .arg(sizeScreen.height())
               .arg(kSamples);
    for (const QSize &size : kSizes) {
        if (size.width() > sizeScreen.width()) {
            out << QStringLiteral("%1x%2: skipped, the screen is too narrow\n")
                       .arg(size.width())
                       .arg(size.height());
            continue;
        }
        measure(size, out);
    }
    // The settings file this run wrote is of no use to anyone.
    QFile::remove(app.iniFile());
    return 0;
}
