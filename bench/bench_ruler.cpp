#include "BenchSettings.h"
#include "app/QtApplication.h"
#include "platform/QtScreenGrab.h"
#include "platform/QtSystemClock.h"
#include "ruler/QtRuler.h"
#include "ruler/QtRulerModel.h"
#include "settings/QtSettings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kSamples = 1500;

// The format of a window's backing store on a 24-bit X display.
constexpr QImage::Format kTargetFormat = QImage::Format_RGB32;

} // namespace

// What a pointer movement costs the ruler: one repaint (cached image plus
// indicator) against the bare copy of the cached image, which is the floor,
// and what a full redraw of the cached image costs.
class BenchRuler : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void pointerRepaint_data() { sizes(); }
    void pointerRepaint();
    void bareImageCopy_data() { sizes(); }
    void bareImageCopy();
    void renderImage_data() { sizes(); }
    void renderImage();
    void ratios_data() { sizes(); }
    void ratios();

private:
    static void sizes();
    // A ruler of the size of the current row, in a host window of its own.
    void makeRuler();
    void repaintOnce();
    void paintOnce();
    void paintWithoutIndicatorOnce();
    void copyOnce();
    // Redraws the cached image as a change of colour does.
    void redrawImage();

    QtScreenGrab m_grab;
    QtSystemClock m_clock;
    std::unique_ptr<QWidget> m_pHost;
    QtRuler *m_pRuler = nullptr;
    QImage m_imageTarget;
    int m_nStep = 0;
    bool m_bOtherColour = false;
    QElapsedTimer m_timer;
    qint64 m_nElapsed = 0;
};

void BenchRuler::sizes()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("horizontal 960x96") << QSize(960, 96);
    QTest::newRow("horizontal 3840x96") << QSize(3840, 96);
    QTest::newRow("vertical 96x1080") << QSize(96, 1080);
}

void BenchRuler::cleanup()
{
    m_pHost.reset();
    m_pRuler = nullptr;
}

void BenchRuler::makeRuler()
{
    QFETCH(QSize, size);
    const bool bVertical = size.height() > size.width();
    m_pHost = std::make_unique<QWidget>();
    m_pRuler = new QtRuler(benchSettings(), m_grab, m_clock, m_pHost.get(),
                           bVertical ? Qt::Vertical : Qt::Horizontal);
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get()));
    m_pRuler->setGeometry(QRect(QPoint(0, 0), size));
    QCOMPARE(m_pRuler->image().size(), size);
    m_imageTarget = QImage(size, kTargetFormat);
    m_nStep = 0;
}

// The pointer moves on by a pixel along the ruler, as a slowly moving pointer
// reports itself, then the ruler paints.
void BenchRuler::repaintOnce()
{
    const QSize size = m_pRuler->size();
    const int nStep = m_nStep++;
    // The ruler's own repaint of the indicator's pixels is held back: the
    // one paint timed is the whole ruler's.
    m_pRuler->setUpdatesEnabled(false);
    m_pRuler->model()->movePointer(
        QPointF(nStep % size.width() + 0.5, nStep % size.height() + 0.5));
    m_pRuler->setUpdatesEnabled(true);
    paintOnce();
}

// One paint of the ruler, dispatched as a paint event.
void BenchRuler::paintOnce()
{
    m_pRuler->render(&m_imageTarget, QPoint(), QRegion(), QWidget::RenderFlags());
}

// The same paint with the indicator switched off: the ruler copies its image
// alone, but through the widget's paint dispatch (paint event, redirected
// painter), which a bare copy does not pay. Only the paint is timed.
void BenchRuler::paintWithoutIndicatorOnce()
{
    benchSettings()->setValue(Settings::kIndicator, false);
    m_timer.start();
    paintOnce();
    m_nElapsed = m_timer.nsecsElapsed();
    benchSettings()->setValue(Settings::kIndicator, true);
}

void BenchRuler::copyOnce()
{
    const QImage &image = m_pRuler->image();
    QPainter painter(&m_imageTarget);
    painter.drawImage(QRectF(QPointF(0, 0), m_pRuler->size()), image,
                      QRectF(QPointF(0, 0), image.size()));
}

void BenchRuler::redrawImage()
{
    m_bOtherColour = !m_bOtherColour;
    benchSettings()->setValue(Settings::kBackground1,
                              m_bOtherColour ? QColor(Qt::cyan) : QColor(Qt::yellow));
}

void BenchRuler::pointerRepaint()
{
    makeRuler();
    QBENCHMARK
    {
        repaintOnce();
    }
}

void BenchRuler::bareImageCopy()
{
    makeRuler();
    QBENCHMARK
    {
        copyOnce();
    }
}

void BenchRuler::renderImage()
{
    makeRuler();
    QBENCHMARK
    {
        redrawImage();
    }
}

// Repaint and bare copy measured in turn, sample by sample, so that both see
// the same machine load; the medians give the ratio. The paint without the
// indicator shows how much of the difference is the paint dispatch rather
// than the indicator.
void BenchRuler::ratios()
{
    makeRuler();
    std::vector<qint64> vRepaint;
    std::vector<qint64> vCopy;
    std::vector<qint64> vPlain;
    std::vector<qint64> vRender;
    QElapsedTimer timer;
    for (int i = 0; i < kSamples; ++i) {
        timer.start();
        copyOnce();
        vCopy.push_back(timer.nsecsElapsed());
        paintWithoutIndicatorOnce();
        vPlain.push_back(m_nElapsed);
        timer.start();
        repaintOnce();
        vRepaint.push_back(timer.nsecsElapsed());
        if (i % 10 == 0) {
            timer.start();
            redrawImage();
            vRender.push_back(timer.nsecsElapsed());
        }
    }
    const auto median = [](std::vector<qint64> &v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v.at(v.size() / 2) / 1000.0;
    };
    const double rRepaint = median(vRepaint);
    const double rCopy = median(vCopy);
    const double rPlain = median(vPlain);
    const double rRender = median(vRender);
    qInfo().noquote() << QStringLiteral("%1: repaint %2 us, bare copy %3 us, repaint/copy %4; "
                                        "paint without indicator %5 us, repaint/that %6; "
                                        "renderImage %7 us (%8 repaints)")
                             .arg(QString::fromLatin1(QTest::currentDataTag()))
                             .arg(rRepaint, 0, 'f', 1)
                             .arg(rCopy, 0, 'f', 1)
                             .arg(rRepaint / rCopy, 0, 'f', 2)
                             .arg(rPlain, 0, 'f', 1)
                             .arg(rRepaint / rPlain, 0, 'f', 2)
                             .arg(rRender, 0, 'f', 1)
                             .arg(rRender / rRepaint, 0, 'f', 1);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QtApplication app(argc, argv);
    BenchRuler bench;
    const int nResult = QTest::qExec(&bench, argc, argv);
    // The settings file this run wrote is of no use to anyone.
    QFile::remove(app.iniFile());
    return nResult;
}

#include "bench_ruler.moc"
