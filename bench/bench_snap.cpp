// What snapping to edges adds to a pointer movement, on a real X server: the
// mouse-move event with its repaint of the indicator (painted at once by the
// ruler), with snapping on against the same movement with it off, measured
// in turn, sample by sample, so that both see the same machine load. Beside
// the ruler lies a window of bars 50 pixels apart, so that the indicator
// snaps now and then. Against that, one reading of the strip (the screen
// grab and the scan), which snapping does when the strip is stale. Needs a
// screen at least 3840 pixels wide for the long ruler.
#include "BenchSettings.h"
#include "app/QtApplication.h"
#include "ruler/QtEdgeSnap.h"
#include "ruler/QtRuler.h"
#include "settings/QtSettings.h"
#include "window/MainWindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

constexpr int kSamples = 400;
constexpr int kWarmUp = 20;
constexpr int kBarSpacing = 50;
constexpr int kBarWidth = 20;
constexpr int kFixtureDepth = 40;
constexpr double kNsPerUs = 1000.0;
const int kLengths[] = {960, 3840};

class Bars : public QWidget
{
public:
    Bars() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        for (int x = 0; x < width(); x += kBarSpacing)
            painter.fillRect(QRect(x, 0, kBarWidth, height()), Qt::black);
    }
};

double medianUs(std::vector<qint64> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v.at(v.size() / 2) / kNsPerUs;
}

qint64 move(QtRuler *pRuler, int nX)
{
    QElapsedTimer timer;
    timer.start();
    const QPointF ptLocal(nX, pRuler->height() / 4.0);
    QMouseEvent event(QEvent::MouseMove, ptLocal, ptLocal,
                      QPointF(pRuler->mapToGlobal(QPoint(0, 0))) + ptLocal, Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pRuler, &event);
    return timer.nsecsElapsed();
}

void measure(int nLength, QTextStream &out)
{
    Bars bars;
    bars.setGeometry(0, 0, nLength, kFixtureDepth);
    bars.show();
    MainWindow window(benchSettings());
    window.setWindowFlag(Qt::BypassWindowManagerHint);
    window.move(0, kFixtureDepth);
    window.resize(nLength, window.height());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&bars))
        return;
    auto *pRuler = window.findChild<QtRuler *>();
    QtSettings *pSettings = benchSettings();
    std::vector<qint64> vOff, vOn, vRead;
    int nX = 1;
    const int nWidth = pRuler->width();
    for (int i = 0; i < kWarmUp + kSamples; ++i) {
        nX = nX % (nWidth - 1) + 1;
        pSettings->setValue(Settings::kSnapToEdges, false);
        const qint64 nOff = move(pRuler, nX);
        pSettings->setValue(Settings::kSnapToEdges, true);
        const qint64 nOn = move(pRuler, nX);
        QElapsedTimer timer;
        timer.start();
        pRuler->edgeSnap()->refresh(QPointF(nX, 1));
        const qint64 nRead = timer.nsecsElapsed();
        if (i < kWarmUp)
            continue;
        vOff.push_back(nOff);
        vOn.push_back(nOn);
        vRead.push_back(nRead);
    }
    pSettings->setValue(Settings::kSnapToEdges, false);
    const double rOff = medianUs(vOff);
    const double rOn = medianUs(vOn);
    const double rRead = medianUs(vRead);
    out << QStringLiteral("ruler %1 px long:\n").arg(nWidth)
        << QStringLiteral("  move, snapping off: %1 us\n").arg(rOff, 0, 'f', 1)
        << QStringLiteral("  move, snapping on: %1 us (%2 of off)\n")
               .arg(rOn, 0, 'f', 1)
               .arg(rOn / rOff, 0, 'f', 3)
        << QStringLiteral("  strip read and scanned: %1 us (%2 moves with snapping off)\n")
               .arg(rRead, 0, 'f', 1)
               .arg(rRead / rOff, 0, 'f', 1);
    out.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QtApplication app(argc, argv);
    QTextStream out(stdout);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        out << "bench_snap: needs an X server (QT_QPA_PLATFORM=xcb)\n";
        return 1;
    }
    const int nScreen = QGuiApplication::primaryScreen()->geometry().width();
    out << QStringLiteral("Pointer move with snapping on and off, medians of %1 samples:\n")
               .arg(kSamples);
    for (const int nLength : kLengths) {
        if (nLength > nScreen) {
            out << QStringLiteral("ruler %1 px long: skipped, the screen is too narrow\n")
                       .arg(nLength);
            continue;
        }
        measure(nLength, out);
    }
    // The settings file this run wrote is of no use to anyone.
    QFile::remove(app.iniFile());
    return 0;
}
