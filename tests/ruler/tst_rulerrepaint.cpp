#include "RulerTestHelpers.h"
#include "settings/QtSettings.h"

#include "support/TestSupport.h"
#include "support/X11Session.h"
#include "window/MainWindow.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QRandomGenerator>
#include <QScreen>

#include <memory>

using namespace RulerTest;

namespace {

constexpr quint32 kSeed = 20261216;
constexpr int kSingleMoves = 24;
constexpr int kBursts = 6;
constexpr int kMovesPerBurst = 5;
const QPoint kWindowPosition(40, 60);
// Offscreen the pointer stands between pixels, as a high-resolution pointing
// device reports it.
const QPointF kFraction(0.25, 0.75);

// Notes every paint of the ruler: where the pointer stood and what the
// paint covered.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QtRuler *pRuler) : m_pRuler(pRuler) { pRuler->installEventFilter(this); }

    int nPaints = 0;
    QPointF ptPainted;
    QRegion regionPainted;

protected:
    bool eventFilter(QObject *pObject, QEvent *pEvent) override
    {
        if (pObject == m_pRuler && pEvent->type() == QEvent::Paint) {
            ++nPaints;
            ptPainted = m_pRuler->model()->pointer();
            regionPainted = static_cast<QPaintEvent *>(pEvent)->region();
        }
        return false;
    }

private:
    QtRuler *m_pRuler = nullptr;
};

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The pixels that differ, colour only (the inverting line leaves the unused
// alpha byte as it finds it), with the first of them.
int differingPixels(const QImage &imageA, const QImage &imageB, QPoint *pptFirst)
{
    const QImage a = imageA.convertToFormat(QImage::Format_RGB32);
    const QImage b = imageB.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size())
        return -1;
    constexpr QRgb kRgbMask = 0x00ffffff;
    int nDiffering = 0;
    for (int nY = 0; nY < a.height(); ++nY) {
        for (int nX = 0; nX < a.width(); ++nX) {
            if ((a.pixel(nX, nY) & kRgbMask) == (b.pixel(nX, nY) & kRgbMask))
                continue;
            if (nDiffering++ == 0)
                *pptFirst = QPoint(nX, nY);
        }
    }
    return nDiffering;
}

} // namespace

// A pointer movement repaints only the indicator's old and new places; the
// picture on screen stays the one a full repaint gives, whatever the
// movements: small steps, far jumps, onto the old value box, and bursts
// faster than the ruler paints. Offscreen the movements are sent as events
// and the window's backing store is read; on X11 the pointer really moves
// (xdotool) and the screen is read.
class TestRulerRepaint : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void movesKeepFullRepaintPicture_data();
    void movesKeepFullRepaintPicture();

private:
    void showRuler(Qt::Orientation eOrientation = Qt::Horizontal);
    // Moves the pointer to places on the ruler, as fast as it goes, and waits
    // until the ruler has painted for the last of them.
    void moveThrough(const QVector<QPoint> &vPoints);
    void compareWithFullRepaint(const QString &strWhat);
    QPoint randomPlace();

    std::unique_ptr<MainWindow> m_pWindow;
    QtRuler *m_pRuler = nullptr;
    std::unique_ptr<PaintWatch> m_pWatch;
    QRandomGenerator m_random;
};

void TestRulerRepaint::init()
{
    TestSupport::settings()->resetToDefaults();
    m_random.seed(kSeed);
}

void TestRulerRepaint::cleanup()
{
    m_pWatch.reset();
    m_pWindow.reset();
    m_pRuler = nullptr;
    TestSupport::settings()->resetToDefaults();
    QVERIFY(TestSupport::noTopLevelWidgets());
}

void TestRulerRepaint::showRuler(Qt::Orientation eOrientation)
{
    m_pWindow = std::make_unique<MainWindow>(TestSupport::settings(), eOrientation);
    m_pWindow->move(kWindowPosition);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    m_pRuler = m_pWindow->findChild<QtRuler *>();
    QVERIFY(m_pRuler);
    m_pWatch = std::make_unique<PaintWatch>(m_pRuler);
}

QPoint TestRulerRepaint::randomPlace()
{
    return QPoint(m_random.bounded(m_pRuler->width()), m_random.bounded(m_pRuler->height()));
}

void TestRulerRepaint::moveThrough(const QVector<QPoint> &vPoints)
{
    const QPoint ptOrigin = m_pRuler->mapToGlobal(QPoint(0, 0));
    if (onX11()) {
        QStringList arguments;
        for (const QPoint &pt : vPoints) {
            const QPoint ptScreen = ptOrigin + pt;
            arguments << QStringLiteral("mousemove") << QString::number(ptScreen.x())
                      << QString::number(ptScreen.y());
        }
        X11Session::xdotool(arguments);
    } else {
        for (const QPoint &pt : vPoints) {
            const QPointF ptLocal = QPointF(pt) + kFraction;
            QMouseEvent event(QEvent::MouseMove, ptLocal, ptLocal, ptOrigin + ptLocal, Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(m_pRuler, &event);
        }
    }
    const QPointF ptLast = QPointF(vPoints.last()) + (onX11() ? QPointF() : kFraction);
    QTRY_COMPARE(m_pRuler->model()->pointer(), ptLast);
    QTRY_COMPARE(m_pWatch->ptPainted, ptLast);
}

void TestRulerRepaint::compareWithFullRepaint(const QString &strWhat)
{
    const QRect rectRuler(m_pRuler->mapTo(m_pWindow.get(), QPoint(0, 0)), m_pRuler->size());
    QScreen *pScreen = m_pWindow->screen();
    const QImage shown = pScreen
                             ->grabWindow(m_pWindow->winId(), rectRuler.x(), rectRuler.y(),
                                          rectRuler.width(), rectRuler.height())
                             .toImage();
    const QImage full = m_pRuler->grab().toImage();
    QPoint ptFirst;
    const int nDiffering = differingPixels(shown, full, &ptFirst);
    QVERIFY2(nDiffering == 0, qPrintable(QStringLiteral("%1: %2 pixels differ, the first at %3,%4")
                                             .arg(strWhat)
                                             .arg(nDiffering)
                                             .arg(ptFirst.x())
                                             .arg(ptFirst.y())));
}

void TestRulerRepaint::movesKeepFullRepaintPicture_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("upward");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("marker");
    QTest::newRow("horizontal") << int(Qt::Horizontal) << false << QFont() << false;
    QTest::newRow("horizontal, large italic serif")
        << int(Qt::Horizontal) << false << QFont(QStringLiteral("DejaVu Serif"), 21, -1, true)
        << false;
    QTest::newRow("horizontal, marker and pixel count")
        << int(Qt::Horizontal) << false << QFont() << true;
    QTest::newRow("downward") << int(Qt::Vertical) << false << QFont() << false;
    QTest::newRow("upward") << int(Qt::Vertical) << true << QFont() << false;
    QTest::newRow("upward, marker and pixel count") << int(Qt::Vertical) << true << QFont() << true;
}

void TestRulerRepaint::movesKeepFullRepaintPicture()
{
    QFETCH(int, orientation);
    QFETCH(bool, upward);
    QFETCH(QFont, font);
    QFETCH(bool, marker);
    QtApplication *pApp = TestSupport::application();
    pApp->settings()->setValue(Settings::kVerticalUp, upward);
    pApp->settings()->setValue(Settings::kTextFont, font);
    // The reading with its pixel count makes a wider box, kept inside the
    // ruler at its ends; the marker line is drawn with the indicator.
    pApp->settings()->setValue(Settings::kShowPixels, marker);
    showRuler(static_cast<Qt::Orientation>(orientation));
    if (QTest::currentTestFailed())
        return;
    if (marker) {
        moveThrough({QPoint(m_pRuler->width() / 3, m_pRuler->height() / 3)});
        const int nPaints = m_pWatch->nPaints;
        m_pRuler->model()->toggleMarker();
        QTRY_VERIFY(m_pWatch->nPaints > nPaints);
    }
    const bool bHorizontal = orientation == Qt::Horizontal;
    const QSize size = m_pRuler->size();

    // Onto the unit's label at the zero and off it again: the label that
    // the box hides comes back whole.
    const int nMargin = qCeil(scaleOf(*m_pRuler).margin(Qt::Orientation(orientation)));
    for (const int nAlong : {nMargin + 4, nMargin + 30, nMargin + 200, nMargin + 2}) {
        const int nPlace = bHorizontal ? nAlong : upward ? size.height() - 1 - nAlong : nAlong;
        moveThrough(
            {bHorizontal ? QPoint(nPlace, size.height() / 2) : QPoint(size.width() / 2, nPlace)});
        if (QTest::currentTestFailed())
            return;
        compareWithFullRepaint(QStringLiteral("at the label, %1 along").arg(nAlong));
        if (QTest::currentTestFailed())
            return;
    }

    // Single moves: a step, a far jump, then onto the place where the value
    // box stood (a few pixels beside the old line).
    QPoint pt = randomPlace();
    for (int i = 0; i < kSingleMoves; ++i) {
        const QPoint ptBefore = pt;
        switch (i % 3) {
        case 0:
            pt = ptBefore + (bHorizontal ? QPoint(1, 0) : QPoint(0, 1));
            break;
        case 1:
            pt = randomPlace();
            break;
        default: {
            const int nBeside = m_random.bounded(-24, 24);
            pt = ptBefore + (bHorizontal ? QPoint(nBeside, 0) : QPoint(0, nBeside));
            break;
        }
        }
        pt = QPoint(qBound(0, pt.x(), size.width() - 1), qBound(0, pt.y(), size.height() - 1));
        moveThrough({pt});
        if (QTest::currentTestFailed())
            return;
        // Only the indicator's places were painted, not the whole ruler.
        QVERIFY(!QRegion(m_pRuler->rect()).subtracted(m_pWatch->regionPainted).isEmpty());
        compareWithFullRepaint(QStringLiteral("move %1 to %2,%3").arg(i).arg(pt.x()).arg(pt.y()));
        if (QTest::currentTestFailed())
            return;
    }
    // Bursts faster than the ruler paints.
    for (int i = 0; i < kBursts; ++i) {
        QVector<QPoint> vBurst;
        for (int j = 0; j < kMovesPerBurst; ++j)
            vBurst << randomPlace();
        moveThrough(vBurst);
        if (QTest::currentTestFailed())
            return;
        compareWithFullRepaint(QStringLiteral("burst %1").arg(i));
        if (QTest::currentTestFailed())
            return;
    }
}

TAVIMET_TEST_MAIN(TestRulerRepaint)
#include "tst_rulerrepaint.moc"
