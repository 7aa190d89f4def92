#include "settings/QtSettings.h"
#include "support/TestSupport.h"

#include "../ruler/RulerTestHelpers.h"
#include "base/Metric.h"
#include "platform/QtScreenMetrics.h"
#include "settings/QtCalibrationStore.h"
#include "window/MainWindow.h"

#include <QMenu>
#include <QScreen>
#include <QWindow>

#include <memory>

using namespace RulerTest;

const QString kOtherScreen = QStringLiteral("DP-2_Maker_Model_123_1600x900");

// The window following its screen: what a move to a screen of another
// logical resolution, or a change of the resolution, does to the ruler's
// scale, thickness, limits and grips (through the path the window's screen
// signals drive), and what a calibration of the screen does to the scale.
class TestScreenFollow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void resolutionChange_data();
    void resolutionChange();
    void lengthKeptWhereScreenAllows();
    void screenSignalsReachTheRuler();
    void calibrationStretchesScale_data();
    void calibrationStretchesScale();
    void screenWithFactorUsesIt();

private:
    QtRuler *showWindow();
    QtScreenMetrics metricsAt(int nDpi, const QSize &sizeScreen = QSize()) const;

    std::unique_ptr<MainWindow> m_pWindow;
};

void TestScreenFollow::init()
{
    TestSupport::settings()->resetToDefaults();
}

void TestScreenFollow::cleanup()
{
    m_pWindow.reset();
    TestSupport::settings()->resetToDefaults();
    const QtScreenMetrics metrics = QtScreenMetrics::of(QGuiApplication::primaryScreen());
    TestSupport::settings()->calibration()->reset(metrics.id());
    TestSupport::settings()->calibration()->reset(kOtherScreen);
    QVERIFY(TestSupport::noTopLevelWidgets());
}

QtRuler *TestScreenFollow::showWindow()
{
    m_pWindow = std::make_unique<MainWindow>(TestSupport::settings());
    m_pWindow->show();
    if (!QTest::qWaitForWindowExposed(m_pWindow.get()))
        return nullptr;
    return m_pWindow->findChild<QtRuler *>();
}

// The window's own screen as it would be at another resolution.
QtScreenMetrics TestScreenFollow::metricsAt(int nDpi, const QSize &sizeScreen) const
{
    const QtScreenMetrics metrics = QtScreenMetrics::of(m_pWindow->windowHandle()->screen());
    return QtScreenMetrics(nDpi, nDpi, sizeScreen.isValid() ? sizeScreen : metrics.size(),
                           metrics.id(), metrics.physicalDpiX());
}

namespace {

// Places along the first long edge of the painted ruler that carry ink, in
// the direction the scale runs. The indicator line lies on the first column
// (horizontal) or the top row (vertical) until the pointer moves: left out.
QVector<int> inkAlongEdge(const QImage &image, Qt::Orientation eOrientation, bool bUpward)
{
    QVector<int> vInk;
    if (eOrientation == Qt::Horizontal) {
        for (int nX = 1; nX < image.width(); ++nX)
            if (isInk(image.pixel(nX, 0)))
                vInk.append(nX);
        return vInk;
    }
    const int nColumn = bUpward ? 0 : image.width() - 1;
    for (int nY = 1; nY < image.height() - 1; ++nY) {
        const int nRow = bUpward ? image.height() - 1 - nY : nY;
        if (isInk(image.pixel(nColumn, nRow)))
            vInk.append(nY);
    }
    return vInk;
}

// The texts the scale painter draws: numbers and the unit label.
QStringList scaleTexts(QtRuler &ruler)
{
    RecordingPaintDevice device(ruler.size(), ruler.logicalDpiX(), ruler.logicalDpiY());
    QPainter painter(&device);
    ruler.scaleDrawing().draw(&painter, ruler.model()->frame());
    painter.end();
    return device.texts();
}

} // namespace

void TestScreenFollow::resolutionChange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("metric");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<bool>("upward");

    const QList<QPair<int, int>> pairs = {{96, 144}, {144, 96}, {120, 96}};
    const QStringList listUnits = {QStringLiteral("px"), QStringLiteral("cm"),
                                   QStringLiteral("inch")};
    for (const auto &pair : pairs) {
        for (int eMetric : {HundredPixels, Centimeter, Inch}) {
            const QString strName = QStringLiteral("%1->%2 %3")
                                        .arg(pair.first)
                                        .arg(pair.second)
                                        .arg(listUnits.at(eMetric));
            QTest::newRow(qPrintable(strName + QStringLiteral(" horizontal")))
                << pair.first << pair.second << eMetric << Qt::Horizontal << false;
            QTest::newRow(qPrintable(strName + QStringLiteral(" down")))
                << pair.first << pair.second << eMetric << Qt::Vertical << false;
            QTest::newRow(qPrintable(strName + QStringLiteral(" up")))
                << pair.first << pair.second << eMetric << Qt::Vertical << true;
        }
    }
}

// After the change the window is one inch of the new resolution thick, its
// minimum and grips follow, and the painted ticks lie where the new
// resolution puts them (the hundred-pixel ticks stay 10 px apart).
void TestScreenFollow::resolutionChange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, metric);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(bool, upward);
    QtApplication *pApp = TestSupport::application();
    pApp->settings()->setValue(Settings::kMetric, Metric(metric));
    pApp->settings()->setValue(Settings::kVerticalUp, upward);
    QtRuler *pRuler = showWindow();
    QVERIFY(pRuler);
    if (orientation == Qt::Vertical)
        m_pWindow->findChild<QAction *>(QStringLiteral("actionToggleOrientation"))->trigger();
    QCOMPARE(pRuler->model()->orientation(), orientation);
    m_pWindow->followScreenMetrics(metricsAt(from));
    const QSize sizeBefore = m_pWindow->size();
    m_pWindow->followScreenMetrics(metricsAt(to));

    const bool bHorizontal = orientation == Qt::Horizontal;
    QCOMPARE(bHorizontal ? m_pWindow->height() : m_pWindow->width(), to);
    QCOMPARE(bHorizontal ? m_pWindow->width() : m_pWindow->height(),
             bHorizontal ? sizeBefore.width() : sizeBefore.height());
    QCOMPARE(m_pWindow->minimumSizeHint(), QSize(to, to));
    QCOMPARE(bHorizontal ? m_pWindow->minimumWidth() : m_pWindow->minimumHeight(), to);
    const int nGrip = to * 20 / 254;
    QCOMPARE(m_pWindow->findChild<QWidget *>(QStringLiteral("QtBevelRight"))->width(), nGrip);
    QCOMPARE(m_pWindow->findChild<QWidget *>(QStringLiteral("QtBevelBottom"))->height(), nGrip);
    QTRY_COMPARE(pRuler->size(), rulerArea(*m_pWindow));
    QTRY_COMPARE(pRuler->image().size(), pRuler->size());

    const QImage image = renderRuler(*pRuler);
    const int nLength = bHorizontal ? image.width() : image.height();
    const QtRulerScale scale(to, to);
    QVector<int> vExpected;
    for (const Tick &tick : expectedTicks(scale, metric, orientation, nLength))
        vExpected.append(qFloor(tick.rPosition));
    const QVector<int> vInk = inkAlongEdge(image, orientation, upward);
    QCOMPARE(vInk.size(), vExpected.size());
    for (int i = 0; i < vInk.size(); ++i)
        QVERIFY2(qAbs(vInk.at(i) - vExpected.at(i)) <= 1,
                 qPrintable(QStringLiteral("tick %1 at %2, expected %3")
                                .arg(i)
                                .arg(vInk.at(i))
                                .arg(vExpected.at(i))));
    QCOMPARE(pRuler->scaleDrawing().spacing(), scale.spacing(Metric(metric), orientation));
}

// The user's length survives a change unless the new screen is shorter.
void TestScreenFollow::lengthKeptWhereScreenAllows()
{
    QtRuler *pRuler = showWindow();
    QVERIFY(pRuler);
    m_pWindow->resize(700, m_pWindow->height());
    QCOMPARE(m_pWindow->width(), 700);
    m_pWindow->followScreenMetrics(metricsAt(144));
    QCOMPARE(m_pWindow->size(), QSize(700, 144));
    m_pWindow->followScreenMetrics(metricsAt(96, QSize(500, 400)));
    QCOMPARE(m_pWindow->size(), QSize(500, 96));
    QCOMPARE(m_pWindow->maximumWidth(), 500);
    // A change of orientation keeps the length where the screen allows it.
    pRuler->model()->setOrientation(Qt::Vertical);
    QCOMPARE(m_pWindow->size(), QSize(96, 400));
    pRuler->model()->setOrientation(Qt::Horizontal);
    QCOMPARE(m_pWindow->size(), QSize(400, 96));
}

// The window listens to the screen of its native window: a move to another
// screen takes that screen's values. The offscreen platform has one screen,
// so the move is announced for it after the ruler was told of another
// resolution.
void TestScreenFollow::screenSignalsReachTheRuler()
{
    QtRuler *pRuler = showWindow();
    QVERIFY(pRuler);
    QScreen *pScreen = m_pWindow->windowHandle()->screen();
    const QtScreenMetrics metricsScreen = QtScreenMetrics::of(pScreen);
    m_pWindow->followScreenMetrics(metricsAt(144));
    QCOMPARE(m_pWindow->height(), 144);
    emit m_pWindow->windowHandle()->screenChanged(pScreen);
    QCOMPARE(pRuler->screenMetrics(), metricsScreen);
    QCOMPARE(m_pWindow->height(), metricsScreen.dpiY());
    m_pWindow->followScreenMetrics(metricsAt(144));
    emit pScreen->logicalDotsPerInchChanged(pScreen->logicalDotsPerInch());
    QCOMPARE(m_pWindow->height(), metricsScreen.dpiY());
    QCOMPARE(m_pWindow->minimumSizeHint(), QSize(metricsScreen.dpiX(), metricsScreen.dpiY()));
}

void TestScreenFollow::calibrationStretchesScale_data()
{
    QTest::addColumn<int>("metric");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("stretched");
    QTest::newRow("cm") << int(Centimeter) << "Cm*" << true;
    QTest::newRow("inch") << int(Inch) << "Inch*" << true;
    QTest::newRow("100 px") << int(HundredPixels) << "100 px" << false;
}

// A factor for the ruler's screen applies at once: the ticks of centimetres
// and inches lie 1.25 times as far apart and the label is marked; a reset
// returns to the logical resolution. Hundreds of pixels never change.
void TestScreenFollow::calibrationStretchesScale()
{
    QFETCH(int, metric);
    QFETCH(QString, label);
    QFETCH(bool, stretched);
    TestSupport::settings()->setValue(Settings::kMetric, Metric(metric));
    QtRuler *pRuler = showWindow();
    QVERIFY(pRuler);
    const double rLogical = pRuler->scaleDrawing().spacing();
    const QString strId = pRuler->screenMetrics().id();
    QtCalibrationStore *pStore = TestSupport::settings()->calibration();

    pStore->setFactor(strId, 1.25);
    QCOMPARE(pRuler->scaleDrawing().spacing(), stretched ? rLogical * 1.25 : rLogical);
    QVERIFY2(scaleTexts(*pRuler).contains(label),
             qPrintable(scaleTexts(*pRuler).join(QLatin1Char('|'))));

    // Another screen's factor leaves this ruler alone.
    pStore->setFactor(strId + QStringLiteral("_other"), 2.0);
    QCOMPARE(pRuler->scaleDrawing().spacing(), stretched ? rLogical * 1.25 : rLogical);
    pStore->reset(strId + QStringLiteral("_other"));

    pStore->reset(strId);
    QCOMPARE(pRuler->scaleDrawing().spacing(), rLogical);
    QVERIFY(scaleTexts(*pRuler).contains(MetricNames::label(Metric(metric))));
    QVERIFY(!scaleTexts(*pRuler).contains(label) || !stretched);
}

// A move to a screen that has a factor takes it, with that screen's
// resolution; back on a screen without one, the logical resolution counts.
void TestScreenFollow::screenWithFactorUsesIt()
{
    QtRuler *pRuler = showWindow();
    QVERIFY(pRuler);
    const QtScreenMetrics metricsHome = pRuler->screenMetrics();
    TestSupport::settings()->calibration()->setFactor(kOtherScreen, 0.5);
    m_pWindow->followScreenMetrics(QtScreenMetrics(120, 120, QSize(1600, 900), kOtherScreen));
    QCOMPARE(pRuler->scaleDrawing().spacing(),
             QtRulerScale(120, 120, 0.5).spacing(Centimeter, Qt::Horizontal));
    QVERIFY(scaleTexts(*pRuler).contains(QStringLiteral("Cm*")));
    m_pWindow->followScreenMetrics(metricsHome);
    QCOMPARE(
        pRuler->scaleDrawing().spacing(),
        QtRulerScale(metricsHome.dpiX(), metricsHome.dpiY()).spacing(Centimeter, Qt::Horizontal));
    QVERIFY(scaleTexts(*pRuler).contains(QStringLiteral("Cm")));
}

TAVIMET_TEST_MAIN(TestScreenFollow)
#include "tst_screenfollow.moc"
