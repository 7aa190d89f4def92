// What the loupe costs on a real X server. A pointer movement over the
// ruler with the loupe on (the ruler's repaint, then the loupe's read of
// the screen, its drawing and its window's repaint) against the same
// movement with the loupe off, measured in turn, sample by sample, each
// until the server has drawn it; and the loupe's two own steps, the read
// and the drawing, against the same baseline. And a run of window moves
// handled together (arrow keys that came faster than the program handles
// them) with the loupe shown, against the same run with it hidden.
#include "BenchSettings.h"
#include "app/QtApplication.h"
#include "base/QtLoupePlacement.h"
#include "platform/QtScreenGrab.h"
#include "platform/QtSystemClock.h"
#include "ruler/QtLoupeDrawing.h"
#include "ruler/QtRuler.h"
#include "settings/QtSettings.h"
#include "window/QtLoupe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int kSamples = 400;
constexpr int kRuns = 30;
constexpr int kMovesPerRun = 300;
constexpr int kWarmUp = 20;
constexpr int kStep = 7;
constexpr int kSpan = 700;
constexpr int kFirstColumn = 100;
constexpr double kNsPerUs = 1000.0;
const QSize kRulerSize(960, 96);

double medianUs(std::vector<qint64> v)
{
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v.at(v.size() / 2) / kNsPerUs;
}

qint64 timed(const std::function<void()> &fn)
{
    QElapsedTimer timer;
    timer.start();
    fn();
    QGuiApplication::sync();
    return timer.nsecsElapsed();
}

} // namespace

int main(int argc, char **argv)
{
    QtApplication app(argc, argv);
    QTextStream out(stdout);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        out << "bench_loupe: needs an X server (QT_QPA_PLATFORM=xcb)\n";
        return 1;
    }
    QtScreenGrab grab;
    QtSystemClock clock;
    QWidget host(nullptr, Qt::FramelessWindowHint);
    auto *pRuler = new QtRuler(benchSettings(), grab, clock, &host);
    host.setFixedSize(kRulerSize);
    pRuler->setGeometry(QRect(QPoint(0, 0), kRulerSize));
    host.move(0, 0);
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        return 1;
    QtLoupe loupe(benchSettings(), pRuler, &host, grab);
    loupe.show();
    if (!QTest::qWaitForWindowExposed(&loupe))
        return 1;

    const auto move = [pRuler](int nX) {
        const QPointF ptLocal(nX + 0.5, pRuler->height() * 3 / 4.0);
        QMouseEvent event(QEvent::MouseMove, ptLocal, ptLocal,
                          QPointF(pRuler->mapToGlobal(QPoint(0, 0))) + ptLocal, Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pRuler, &event);
    };
    QScreen *pScreen = host.screen();
    const int nPixels = QtLoupePlacement::sourcePixels(QtLoupePlacement::kDefaultMagnification,
                                                       pRuler->logicalDpiX());
    QtLoupeDrawing drawing;
    drawing.setMarked(QPoint(nPixels / 2, nPixels / 4), nPixels / 4);
    drawing.setReading(QStringLiteral("7.5 cm | 283 px"));
    QImage imageDrawn(drawing.size(nPixels, QtLoupePlacement::kDefaultMagnification),
                      QImage::Format_RGB32);

    std::vector<qint64> vOff, vOn, vRead, vDraw;
    for (int i = -kWarmUp; i < kSamples; ++i) {
        const int nX = kFirstColumn + (i + kWarmUp) * kStep % kSpan;
        // Off: the ruler tells nobody that the pointer moved.
        pRuler->blockSignals(true);
        const qint64 nOff = timed([&] { move(nX); });
        pRuler->blockSignals(false);
        const qint64 nOn = timed([&] { move(nX + 1); });
        QImage image;
        const qint64 nRead = timed([&] {
            image = pScreen->grabWindow(0, nX, kRulerSize.height() - nPixels / 4, nPixels, nPixels)
                        .toImage();
        });
        const qint64 nDraw = timed([&] {
            drawing.setSource(image, QtLoupePlacement::kDefaultMagnification);
            QPainter painter(&imageDrawn);
            drawing.draw(&painter, loupe.palette());
        });
        if (i < 0)
            continue;
        vOff.push_back(nOff);
        vOn.push_back(nOn);
        vRead.push_back(nRead);
        vDraw.push_back(nDraw);
    }
    const double rOff = medianUs(vOff);
    const auto line = [&](const char *pszWhat, const std::vector<qint64> &v) {
        const double rUs = medianUs(v);
        out << QStringLiteral("  %1: %2 us, %3x the move with the loupe off\n")
                   .arg(QLatin1String(pszWhat))
                   .arg(rUs, 0, 'f', 1)
                   .arg(rUs / rOff, 0, 'f', 2);
    };
    out << QStringLiteral("Loupe on X11, %1x%2 ruler, %3x%3 pixels read at 8x, medians of %4:\n")
               .arg(kRulerSize.width())
               .arg(kRulerSize.height())
               .arg(nPixels)
               .arg(kSamples);
    out << QStringLiteral("  pointer move, loupe off (baseline): %1 us\n").arg(rOff, 0, 'f', 1);
    line("pointer move, loupe on", vOn);
    line("the loupe's read of the screen", vRead);
    line("the loupe's drawing", vDraw);

    // The ruler's window moved to and fro a pixel at a time, each move
    // handled as a key press handles it, then the event loop's next pass.
    app.settings()->setValue(Settings::kLoupe, true);
    const auto run = [&host] {
        const QPoint ptStart = host.pos();
        for (int i = 0; i < kMovesPerRun; ++i)
            host.move(ptStart + QPoint(i % 2, 0));
        QCoreApplication::processEvents();
    };
    std::vector<qint64> vRunHidden, vRunShown;
    for (int i = -1; i < kRuns; ++i) {
        loupe.hide();
        const qint64 nHidden = timed(run);
        loupe.show();
        QCoreApplication::processEvents();
        const qint64 nShown = timed(run);
        if (i < 0)
            continue;
        vRunHidden.push_back(nHidden);
        vRunShown.push_back(nShown);
    }
    const double rHidden = medianUs(vRunHidden);
    out << QStringLiteral("  %1 window moves handled together, loupe hidden (baseline): %2 us\n")
               .arg(kMovesPerRun)
               .arg(rHidden, 0, 'f', 1);
    out << QStringLiteral("  the same with the loupe shown: %1x\n")
               .arg(medianUs(vRunShown) / rHidden, 0, 'f', 2);
    out.flush();
    QFile::remove(app.iniFile());
    return 0;
}
