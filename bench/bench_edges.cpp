// What finding the edges in a strip beside the ruler costs: a scan of a
// strip four pixels deep and as long as a 3840-pixel screen, against a plain
// copy of the same strip (what reading it into memory costs at the least),
// measured in turn, sample by sample, so that both see the same machine load.
// On a screen at least 3840 pixels wide (an X server: see scripts/bench.sh
// for one), also the strip read from the screen through the toolkit's grab,
// alone and with the scan.
#include "base/QtEdgeFinder.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int kLength = 3840;
constexpr int kDepth = 4;
constexpr int kSamples = 2000;
constexpr int kGrabSamples = 300;
constexpr double kNsPerUs = 1000.0;
// Runs of screen content between 3 and 60 pixels long.
constexpr int kShortestRun = 3;
constexpr int kRunSpread = 58;

// A strip that looks like screen content: runs of colours, some edges
// anti-aliased, a little noise in every row. Always the same.
QImage contentStrip(int nLength, int nDepth)
{
    QImage image(nLength, nDepth, QImage::Format_RGB32);
    quint32 nSeed = 12345;
    const auto next = [&nSeed] {
        nSeed = nSeed * 1103515245u + 12345u;
        return int((nSeed >> 16) & 0x7fff);
    };
    QVector<QRgb> vLine;
    while (vLine.size() < nLength) {
        const QRgb rgb = qRgb(next() % 256, next() % 256, next() % 256);
        if (!vLine.isEmpty() && next() % 2 == 0) {
            const QRgb rgbLast = vLine.last();
            vLine.append(qRgb((qRed(rgbLast) + qRed(rgb)) / 2, (qGreen(rgbLast) + qGreen(rgb)) / 2,
                              (qBlue(rgbLast) + qBlue(rgb)) / 2));
        }
        vLine.append(QVector<QRgb>(kShortestRun + next() % kRunSpread, rgb));
    }
    for (int y = 0; y < nDepth; ++y) {
        auto *pLine = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < nLength; ++x) {
            const int nNoise = next() % 5 - 2;
            const QRgb rgb = vLine.at(x);
            pLine[x] =
                qRgb(qBound(0, qRed(rgb) + nNoise, 255), qBound(0, qGreen(rgb) + nNoise, 255),
                     qBound(0, qBlue(rgb) + nNoise, 255));
        }
    }
    return image;
}

// The strip along the top of the primary screen, read through the toolkit.
QImage grabStrip()
{
    return QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, kLength, kDepth).toImage();
}

bool canGrab()
{
    const QScreen *pScreen = QGuiApplication::primaryScreen();
    return pScreen && pScreen->geometry().width() >= kLength &&
           QGuiApplication::platformName() != QLatin1String("offscreen");
}

double median(std::vector<qint64> &v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v.at(v.size() / 2) / kNsPerUs;
}

// Runs the tasks in turn, sample by sample, so that all see the same
// machine load; returns the median time of each, in microseconds.
std::vector<double> mediansInTurn(int nSamples, const std::vector<std::function<void()>> &vTasks)
{
    std::vector<std::vector<qint64>> vTimes(vTasks.size());
    QElapsedTimer timer;
    for (int i = 0; i < nSamples; ++i) {
        for (size_t t = 0; t < vTasks.size(); ++t) {
            timer.start();
            vTasks[t]();
            vTimes[t].push_back(timer.nsecsElapsed());
        }
    }
    std::vector<double> vMedians;
    for (std::vector<qint64> &v : vTimes)
        vMedians.push_back(median(v));
    return vMedians;
}

} // namespace

class BenchEdges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copyStrip();
    void scanStrip();
    void scanUprightStrip();
    void grabStrip();
    void grabAndScanStrip();
    void ratios();
    void grabRatios();

private:
    QImage m_imageStrip;
    QImage m_imageUpright;
};

void BenchEdges::initTestCase()
{
    m_imageStrip = contentStrip(kLength, kDepth);
    m_imageUpright = m_imageStrip.transformed(QTransform().rotate(90));
    QtEdgeFinder finder;
    finder.scan(m_imageStrip);
    qInfo().noquote() << QStringLiteral("strip %1x%2: %3 edges")
                             .arg(kLength)
                             .arg(kDepth)
                             .arg(finder.edges().size());
}

// The baseline: a deep copy of the strip.
void BenchEdges::copyStrip()
{
    QBENCHMARK
    {
        QImage imageCopy = m_imageStrip.copy();
        Q_UNUSED(imageCopy)
    }
}

void BenchEdges::scanStrip()
{
    QtEdgeFinder finder;
    QBENCHMARK
    {
        finder.scan(m_imageStrip);
    }
}

// Beside a vertical ruler: the strip stands upright.
void BenchEdges::scanUprightStrip()
{
    QtEdgeFinder finder;
    QBENCHMARK
    {
        finder.scan(m_imageUpright, Qt::Vertical);
    }
}

void BenchEdges::grabStrip()
{
    if (!canGrab())
        QSKIP("needs a screen at least 3840 pixels wide on a real display");
    QBENCHMARK
    {
        QImage image = ::grabStrip();
        Q_UNUSED(image)
    }
}

void BenchEdges::grabAndScanStrip()
{
    if (!canGrab())
        QSKIP("needs a screen at least 3840 pixels wide on a real display");
    QtEdgeFinder finder;
    QBENCHMARK
    {
        finder.scan(::grabStrip());
    }
}

void BenchEdges::ratios()
{
    QtEdgeFinder finder;
    const std::vector<double> vMedians =
        mediansInTurn(kSamples, {[this] { QImage imageCopy = m_imageStrip.copy(); },
                                 [this, &finder] { finder.scan(m_imageStrip); },
                                 [this, &finder] { finder.scan(m_imageUpright, Qt::Vertical); }});
    const double rCopy = vMedians.at(0);
    qInfo().noquote() << QStringLiteral("%1-pixel strip: copy %2 us, scan %3 us, scan/copy %4; "
                                        "upright strip %5 us, that/copy %6")
                             .arg(kLength)
                             .arg(rCopy, 0, 'f', 1)
                             .arg(vMedians.at(1), 0, 'f', 1)
                             .arg(vMedians.at(1) / rCopy, 0, 'f', 1)
                             .arg(vMedians.at(2), 0, 'f', 1)
                             .arg(vMedians.at(2) / rCopy, 0, 'f', 1);
}

// Reading the strip from the screen alone, and reading and scanning it,
// measured in turn.
void BenchEdges::grabRatios()
{
    if (!canGrab())
        QSKIP("needs a screen at least 3840 pixels wide on a real display");
    QtEdgeFinder finder;
    const std::vector<double> vMedians =
        mediansInTurn(kGrabSamples, {[] { QImage image = ::grabStrip(); },
                                     [&finder] { finder.scan(::grabStrip()); }});
    qInfo().noquote() << QStringLiteral("%1-pixel strip from the screen: read %2 us, read and "
                                        "scan %3 us, ratio %4")
                             .arg(kLength)
                             .arg(vMedians.at(0), 0, 'f', 1)
                             .arg(vMedians.at(1), 0, 'f', 1)
                             .arg(vMedians.at(1) / vMedians.at(0), 0, 'f', 2);
}

int main(int argc, char **argv)
{
    // Without a display, the strips made here are all there is to scan.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    BenchEdges bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_edges.moc"
