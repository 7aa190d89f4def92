// What the measuring layer costs on a real X server, each against a
// baseline measured in the same run, in turn, sample by sample:
//   open    opening the layer (the screen's picture taken and a window over
//           the screen painted and drawn by the server) against a bare
//           full-screen window showing an image of the screen's size;
//   move    a pointer move in the spacing tool (the edges found along the
//           two lines through the pointer, the lines and the label repainted,
//           flushed and drawn) against a pointer move over a ruler as long as
//           the screen is wide;
//   memory  the process's memory while the layer is open, against the
//           pictures' size and against the bare window showing the picture,
//           and what is left once it closed.
// scripts/bench.sh runs "open" and "memory" at 1920x1080 and "move" at
// 3840x2160.
#include "BenchSettings.h"
#include "app/QtApplication.h"
#include "measure/QtMeasureLayer.h"
#include "measure/QtMeasureWindow.h"
#include "measure/QtPictureEdges.h"
#include "platform/QtScreenGrab.h"
#include "platform/QtSystemClock.h"
#include "ruler/QtRuler.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr int kOpenSamples = 15;
constexpr int kMoveSamples = 400;
constexpr int kWarmUp = 3;
constexpr int kMemoryCycles = 5;
constexpr int kMemoryMoves = 50;
constexpr int kMoveWarmUp = 20;
constexpr double kNsPerUs = 1000.0;
constexpr double kNsPerMs = 1000000.0;
constexpr double kBytesPerMiB = 1024.0 * 1024.0;
// The picture's content: frames of boxes on a page, so that the edges lie
// where they lie on a real screen, a few dozen pixels to a few hundred
// apart.
constexpr int kCell = 160;
constexpr int kBox = 120;
const QSize kRulerSize(3840, 96);

double median(std::vector<qint64> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return double(v.at(v.size() / 2));
}

QImage page(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 250));
    QPainter painter(&image);
    for (int y = 0; y < size.height(); y += kCell) {
        for (int x = 0; x < size.width(); x += kCell) {
            painter.fillRect(x + 10, y + 10, kBox, kBox / 2, QColor(220, 225, 235));
            painter.setPen(QColor(120, 120, 140));
            painter.drawRect(x + 10, y + 10, kBox - 1, kBox - 1);
            painter.drawText(x + 20, y + kBox - 10, QStringLiteral("Label"));
        }
    }
    return image;
}

// Counts paint events of the widgets it watches.
class PaintCounter : public QObject
{
public:
    int nPaints = 0;

protected:
    bool eventFilter(QObject *, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++nPaints;
        return false;
    }
};

// Until the watched widgets painted once more, and the server drew it.
void waitForPaint(const PaintCounter &counter, int nPaints)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    while (counter.nPaints == nPaints)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QGuiApplication::sync();
}

// Windows gone and their memory with them.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
}

qint64 timed(const std::function<void()> &fn)
{
    QElapsedTimer timer;
    timer.start();
    fn();
    return timer.nsecsElapsed();
}

// A bare window over the screen that shows an image.
class PictureWindow : public QWidget
{
public:
    explicit PictureWindow(const QImage &image)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_image(image)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *pEvent) override
    {
        QPainter painter(this);
        for (const QRect &rect : pEvent->region())
            painter.drawImage(rect.topLeft(), m_image, rect);
    }

private:
    QImage m_image;
};

// Hands out a fixed picture instead of the screen; the pointer is the real
// one.
class FixedPicture : public QtScreenSource
{
public:
    explicit FixedPicture(const QImage &image) : m_image(image) {}
    QImage area(QScreen *, const QRect &rectArea) override { return m_image.copy(rectArea); }
    QImage picture(QScreen *) override { return m_image; }
    QPoint pointer() const override { return m_grab.pointer(); }

private:
    QImage m_image;
    QtScreenGrab m_grab;
};

std::vector<QtMeasureLayer::Screen> screens()
{
    QtRulerUnit::Choice choice;
    choice.eMetric = HundredPixels;
    QScreen *pScreen = QGuiApplication::primaryScreen();
    const double rDpi = pScreen->logicalDotsPerInchX();
    return {{pScreen, QtMeasureUnit(choice, rDpi, rDpi)}};
}

// Opens the layer and waits for its first frame.
void openAndWait(QtMeasureLayer &layer, PaintCounter &counter)
{
    layer.open(screens(), QtEdgeFinder::kDefaultTolerance, MeasureTool::Spacing);
    QtMeasureWindow *pWindow = layer.windows().first();
    pWindow->installEventFilter(&counter);
    waitForPaint(counter, counter.nPaints);
}

void benchOpen(QTextStream &out)
{
    QScreen *pScreen = QGuiApplication::primaryScreen();
    const QImage image = page(pScreen->size());
    PaintCounter counter;
    QtScreenGrab grab;
    FixedPicture fixed(image);
    QtScreenSource *const aSources[] = {&grab, &fixed};
    const auto bare = [&] {
        return timed([&] {
            PictureWindow window(image);
            window.installEventFilter(&counter);
            window.setGeometry(pScreen->geometry());
            window.show();
            waitForPaint(counter, counter.nPaints);
        });
    };
    const auto layer = [&](QtScreenSource *pSource) {
        QtMeasureLayer layerOpened(pSource);
        const qint64 nOpen = timed([&] { openAndWait(layerOpened, counter); });
        layerOpened.close();
        return nOpen;
    };
    std::vector<qint64> vBare, vLayer, vFixed, vGrab;
    for (int i = -kWarmUp; i < kOpenSamples; ++i) {
        // In turn, each first as often as the others.
        qint64 aTimes[3] = {};
        for (int j = 0; j < 3; ++j) {
            const int nWhich = (i + kWarmUp + j) % 3;
            aTimes[nWhich] = nWhich == 0 ? bare() : layer(aSources[nWhich - 1]);
            settle();
        }
        const qint64 nGrab = timed([&] { grab.picture(pScreen); });
        if (i < 0)
            continue;
        vBare.push_back(aTimes[0]);
        vLayer.push_back(aTimes[1]);
        vFixed.push_back(aTimes[2]);
        vGrab.push_back(nGrab);
    }
    const double rBare = median(vBare);
    out << QStringLiteral(
               "Opening at %1x%2, until the server drew the first frame, medians of %3:\n")
               .arg(pScreen->size().width())
               .arg(pScreen->size().height())
               .arg(kOpenSamples);
    out << QStringLiteral("  bare window showing an image (baseline): %1 ms\n")
               .arg(rBare / kNsPerMs, 0, 'f', 2);
    out << QStringLiteral("  the layer, picture taken and painted: %1 ms, %2x the baseline\n")
               .arg(median(vLayer) / kNsPerMs, 0, 'f', 2)
               .arg(median(vLayer) / rBare, 0, 'f', 2);
    out << QStringLiteral("  the layer over a picture handed in, not taken: %1 ms, %2x\n")
               .arg(median(vFixed) / kNsPerMs, 0, 'f', 2)
               .arg(median(vFixed) / rBare, 0, 'f', 2);
    out << QStringLiteral("  the screen's grab alone: %1 ms, %2x the baseline\n")
               .arg(median(vGrab) / kNsPerMs, 0, 'f', 2)
               .arg(median(vGrab) / rBare, 0, 'f', 2);
}

void sendMove(QWidget *pWidget, const QPointF &ptLocal)
{
    QMouseEvent event(QEvent::MouseMove, ptLocal, ptLocal,
                      QPointF(pWidget->mapToGlobal(QPoint(0, 0))) + ptLocal, Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &event);
}

void benchMove(QTextStream &out)
{
    QScreen *pScreen = QGuiApplication::primaryScreen();
    const QSize sizeScreen = pScreen->size();
    const QImage image = page(sizeScreen);
    FixedPicture source(image);
    QtMeasureLayer layer(&source);
    PaintCounter counterLayer;
    openAndWait(layer, counterLayer);
    QtMeasureWindow *pWindow = layer.windows().first();

    // The ruler above the layer, along the screen's top.
    QtScreenGrab grab;
    QtSystemClock clock;
    QWidget host(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    auto *pRuler = new QtRuler(benchSettings(), grab, clock, &host);
    host.setFixedSize(kRulerSize);
    pRuler->setGeometry(QRect(QPoint(0, 0), kRulerSize));
    host.move(0, 0);
    PaintCounter counterRuler;
    pRuler->installEventFilter(&counterRuler);
    host.show();
    waitForPaint(counterRuler, counterRuler.nPaints);

    QtPictureEdges edges(image);
    std::vector<qint64> vRuler, vLayer, vEdges;
    const int nRows = sizeScreen.height() - 2 * kRulerSize.height();
    for (int i = -kMoveWarmUp; i < kMoveSamples; ++i) {
        const int nStep = i + kMoveWarmUp;
        // Along and down at once: every move reads a new row and column.
        const QPoint pt(7 * nStep % sizeScreen.width(),
                        2 * kRulerSize.height() + 3 * nStep % nRows);
        const qint64 nRuler = timed([&] {
            const int nPaints = counterRuler.nPaints;
            sendMove(pRuler, QPointF(pt.x() + 0.5, kRulerSize.height() / 2.0));
            waitForPaint(counterRuler, nPaints);
        });
        const qint64 nLayer = timed([&] {
            const int nPaints = counterLayer.nPaints;
            sendMove(pWindow, QPointF(pt) + QPointF(0.5, 0.5));
            waitForPaint(counterLayer, nPaints);
        });
        const qint64 nEdges = timed([&] { edges.spacing(pt + QPoint(1, 1)); });
        if (i < 0)
            continue;
        vRuler.push_back(nRuler);
        vLayer.push_back(nLayer);
        vEdges.push_back(nEdges);
    }
    const double rRuler = median(vRuler);
    out << QStringLiteral("Pointer move at %1x%2, medians of %3, until the server drew it:\n")
               .arg(sizeScreen.width())
               .arg(sizeScreen.height())
               .arg(kMoveSamples);
    out << QStringLiteral("  over a %1x%2 ruler (baseline): %3 us\n")
               .arg(kRulerSize.width())
               .arg(kRulerSize.height())
               .arg(rRuler / kNsPerUs, 0, 'f', 1);
    out << QStringLiteral("  the layer's spacing tool: %1 us, %2x the baseline\n")
               .arg(median(vLayer) / kNsPerUs, 0, 'f', 1)
               .arg(median(vLayer) / rRuler, 0, 'f', 2);
    out << QStringLiteral("  of which the edges along a new row and column: %1 us, %2x\n")
               .arg(median(vEdges) / kNsPerUs, 0, 'f', 1)
               .arg(median(vEdges) / rRuler, 0, 'f', 2);
}

// Resident memory, from the kernel's count of pages. What is held, with
// bFreed: the C library is asked first to give back what was freed (on Linux
// it keeps freed blocks of its heap resident until then); without, what the
// program left resident itself.
qint64 residentBytes(bool bFreed = true)
{
#if defined(__GLIBC__)
    if (bFreed)
        malloc_trim(0);
#endif
    QFile file(QStringLiteral("/proc/self/statm"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> listFields = file.readAll().split(' ');
    constexpr qint64 kPage = 4096;
    return listFields.size() > 1 ? listFields.at(1).toLongLong() * kPage : 0;
}

// The bare window showing the picture, shown and painted, and what the
// process holds more for it.
qint64 bareWindowBytes(PaintCounter &counter)
{
    QScreen *pScreen = QGuiApplication::primaryScreen();
    const qint64 nBefore = residentBytes();
    PictureWindow window(page(pScreen->size()));
    window.installEventFilter(&counter);
    window.setGeometry(pScreen->geometry());
    window.show();
    waitForPaint(counter, counter.nPaints);
    return residentBytes() - nBefore;
}

void benchMemory(QTextStream &out)
{
    QScreen *pScreen = QGuiApplication::primaryScreen();
    const QSize sizeScreen = pScreen->size();
    const double rPictures = double(sizeScreen.width()) * sizeScreen.height() * 4;
    PaintCounter counter;
    QtScreenGrab grab;
    // Everything the toolkit sets up once, before anything is measured.
    bareWindowBytes(counter);
    settle();
    std::vector<qint64> vBare, vOpen, vLeft;
    for (int i = 0; i < kMemoryCycles; ++i) {
        vBare.push_back(bareWindowBytes(counter));
        settle();
        const qint64 nBefore = residentBytes();
        {
            QtMeasureLayer layer(&grab);
            openAndWait(layer, counter);
            // A few moves, as a user makes.
            for (int nMove = 0; nMove < kMemoryMoves; ++nMove) {
                const int nPaints = counter.nPaints;
                sendMove(layer.windows().first(), QPointF(100 + 13 * nMove, 200 + 7 * nMove));
                waitForPaint(counter, nPaints);
            }
            vOpen.push_back(residentBytes() - nBefore);
            layer.close();
            settle();
        }
        vLeft.push_back(residentBytes(false) - nBefore);
    }
    const double rBare = median(vBare);
    const double rOpen = median(vOpen);
    out << QStringLiteral("Memory held at %1x%2 (the picture %3 MiB), medians of %4:\n")
               .arg(sizeScreen.width())
               .arg(sizeScreen.height())
               .arg(rPictures / kBytesPerMiB, 0, 'f', 1)
               .arg(kMemoryCycles);
    out << QStringLiteral(
               "  bare window showing the picture (baseline): +%1 MiB, %2x the picture\n")
               .arg(rBare / kBytesPerMiB, 0, 'f', 1)
               .arg(rBare / rPictures, 0, 'f', 2);
    out << QStringLiteral("  the layer open: +%1 MiB, %2x the picture, %3x the baseline\n")
               .arg(rOpen / kBytesPerMiB, 0, 'f', 1)
               .arg(rOpen / rPictures, 0, 'f', 2)
               .arg(rOpen / rBare, 0, 'f', 2);
    out << QStringLiteral("  left resident after it closed: %1 MiB (most %2 MiB)\n")
               .arg(median(vLeft) / kBytesPerMiB, 0, 'f', 1)
               .arg(*std::max_element(vLeft.begin(), vLeft.end()) / kBytesPerMiB, 0, 'f', 1);
}

} // namespace

int main(int argc, char **argv)
{
    QtApplication app(argc, argv);
    QTextStream out(stdout);
    const QString strMode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        out << "bench_measure: needs an X server (QT_QPA_PLATFORM=xcb)\n";
        return 1;
    }
    if (strMode == QLatin1String("open"))
        benchOpen(out);
    else if (strMode == QLatin1String("move"))
        benchMove(out);
    else if (strMode == QLatin1String("memory"))
        benchMemory(out);
    else
        out << "usage: bench_measure open|move|memory\n";
    out.flush();
    QFile::remove(app.iniFile());
    return 0;
}
