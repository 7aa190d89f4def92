#include "LoupeTestHelpers.h"
#include "settings/QtSettings.h"

#include "ruler/BarFixture.h"
#include "ruler/QtRuler.h"
#include "ruler/QtRulerModel.h"
#include "support/TestSupport.h"
#include "window/MainWindow.h"
#include "window/QtLoupe.h"

#include <QClipboard>
#include <QtTest>

#include <memory>

namespace {

// Where the ruler's window lies, and where along it the fixture starts.
const QPoint kRuler(100, 300);
constexpr int kFixtureAlong = 100;
// The fixture's blue box (BarFixture) and the white beyond it.
const QColor kBox(40, 60, 220);
const QColor kWhite(Qt::white);
const QString kDelta = QStringLiteral("\u0394 ");
// A hand's small steps along the fixture, ending three pixels before the
// blue box, whose edge they snap to where snapping is on.
constexpr int kStepsFrom = 185;
constexpr int kSteps = 12;

} // namespace

// The loupe beside the ruler on a real X server, against a window of known
// columns below it: it shows, marks and copies where the ruler reads (the
// edge it snapped to, a gap's end, the marker's place) with the reading's
// text as the value box has it, at once, with no further movement.
class TestX11LoupeReading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void followsReading_data();
    void followsReading();
    void rulerRowsAsDrawn_data();
    void rulerRowsAsDrawn();

private:
    void showAgainstFixture();
    // Moves the real pointer over a pixel along the ruler, in its lower
    // half, and waits until the ruler has it.
    void pointAt(int nPlace);
    void pressKey(int nKey, Qt::KeyboardModifiers eModifiers = Qt::NoModifier);
    // The reading in pixels at a place along the ruler.
    QString pixels(int nPlace) const;
    // The screen pixel the loupe marks.
    QPoint markedPixel() const;

    std::unique_ptr<BarFixture> m_pFixture;
    std::unique_ptr<MainWindow> m_pWindow;
    QtRuler *m_pRuler = nullptr;
    QtLoupe *m_pLoupe = nullptr;
};

void TestX11LoupeReading::init()
{
    QtApplication *pApp = TestSupport::application();
    pApp->settings()->resetToDefaults();
    QLocale::setDefault(QLocale::c());
    pApp->settings()->setValue(Settings::kMetric, HundredPixels);
    pApp->settings()->setValue(Settings::kLoupe, true);
    X11Session::xdotool(
        {QStringLiteral("mousemove"), QStringLiteral("1900"), QStringLiteral("1060")});
}

void TestX11LoupeReading::cleanup()
{
    m_pWindow.reset();
    m_pFixture.reset();
    m_pRuler = nullptr;
    m_pLoupe = nullptr;
    TestSupport::settings()->resetToDefaults();
}

// The fixture just below the ruler, its pattern from kFixtureAlong on.
void TestX11LoupeReading::showAgainstFixture()
{
    m_pWindow = std::make_unique<MainWindow>(TestSupport::settings());
    m_pWindow->setWindowFlag(Qt::BypassWindowManagerHint);
    m_pWindow->move(kRuler);
    m_pFixture = std::make_unique<BarFixture>(Qt::Horizontal,
                                              kRuler + QPoint(kFixtureAlong, m_pWindow->height()));
    m_pFixture->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pFixture.get()));
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    QApplication::setActiveWindow(m_pWindow.get());
    m_pRuler = m_pWindow->findChild<QtRuler *>();
    m_pLoupe = m_pWindow->findChild<QtLoupe *>();
    QVERIFY(m_pRuler && m_pLoupe);
    QTRY_COMPARE(m_pRuler->mapToGlobal(QPoint(0, 0)), kRuler);
    const QPoint ptBox = m_pFixture->mapToGlobal(QPoint(200, 0));
    QTRY_COMPARE(X11Session::screenshot(QRect(ptBox, QSize(1, 1))).pixel(0, 0), kBox.rgb());
}

void TestX11LoupeReading::pointAt(int nPlace)
{
    const QPoint pt(nPlace, m_pRuler->height() - 5);
    // In two steps, so that a pointer already there moves too.
    for (const QPoint &ptStep : {pt + QPoint(1, 0), pt}) {
        const QPoint ptGlobal = m_pRuler->mapToGlobal(ptStep);
        X11Session::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                             QString::number(ptGlobal.x()), QString::number(ptGlobal.y())});
    }
    QTRY_COMPARE(m_pRuler->model()->pointer(), QPointF(pt));
}

void TestX11LoupeReading::pressKey(int nKey, Qt::KeyboardModifiers eModifiers)
{
    QTest::keyClick(m_pWindow->windowHandle(), Qt::Key(nKey), eModifiers);
}

QString TestX11LoupeReading::pixels(int nPlace) const
{
    return QStringLiteral("%1 px").arg(qRound(nPlace - 40.0 * m_pRuler->logicalDpiX() / 254.0));
}

QPoint TestX11LoupeReading::markedPixel() const
{
    return m_pLoupe->placement().rectSource.topLeft() + m_pLoupe->placement().ptMarked;
}

void TestX11LoupeReading::followsReading_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<int>("pointer");
    QTest::addColumn<int>("key");
    // Along the fixture: the column the loupe marks, its colour, and the
    // reading shown below the picture.
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("reading");
    QTest::newRow("snapped three pixels before the box") << true << 197 << 0 << 200 << kBox << "";
    QTest::newRow("snapped three pixels after the box") << true << 263 << 0 << 260 << kWhite << "";
    QTest::newRow("gap's end after G")
        << false << 230 << int(Qt::Key_G) << 260 << kWhite << kDelta + "60 px";
    QTest::newRow("marker after M on the snapped place")
        << true << 197 << int(Qt::Key_M) << 200 << kBox << kDelta + "0 px";
}

void TestX11LoupeReading::followsReading()
{
    QFETCH(bool, snap);
    QFETCH(int, pointer);
    QFETCH(int, key);
    QFETCH(int, column);
    QFETCH(QColor, colour);
    QFETCH(QString, reading);
    showAgainstFixture();
    if (snap)
        pressKey(Qt::Key_S);
    pointAt(kFixtureAlong + pointer);
    if (key)
        pressKey(key);
    const QString strReading = reading.isEmpty() ? pixels(kFixtureAlong + column) : reading;
    QCOMPARE(m_pRuler->model()->measurement().strCopied, strReading);
    // Without another movement of the pointer.
    QCOMPARE(m_pLoupe->readingText(), strReading);
    QCOMPARE(markedPixel(), m_pRuler->mapToGlobal(QPoint(kFixtureAlong + column, 0)) +
                                QPoint(0, m_pRuler->height()));
    QCOMPARE(m_pLoupe->colourText(), colour.name().toUpper());
    QGuiApplication::clipboard()->clear();
    pressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), colour.name().toUpper());
}

void TestX11LoupeReading::rulerRowsAsDrawn_data()
{
    QTest::addColumn<bool>("snap");
    QTest::newRow("indicator") << false;
    QTest::newRow("indicator and snap mark") << true;
}

// A compositing manager runs (as Windows always composites) and the ruler
// is translucent: the screen shows the ruler's new pixels only a moment
// after it painted them, and blended with what lies beneath. Right after a
// hand's small steps along the ruler the loupe's rows of the ruler are the
// ruler's own drawing, with the indicator (and the snap mark) where they
// are now.
void TestX11LoupeReading::rulerRowsAsDrawn()
{
    QFETCH(bool, snap);
    showAgainstFixture();
    QVERIFY(m_pWindow->windowOpacity() < 1.0);
    if (snap)
        pressKey(Qt::Key_S);
    const int nFrom = kFixtureAlong + kStepsFrom;
    pointAt(nFrom);
    QStringList listSteps;
    for (int i = 0; i < kSteps; ++i)
        listSteps << QStringLiteral("mousemove_relative") << QStringLiteral("1")
                  << QStringLiteral("0");
    X11Session::xdotool(listSteps);
    QTRY_COMPARE(m_pRuler->model()->pointer(), QPointF(nFrom + kSteps, m_pRuler->height() - 5));

    // At once, without waiting for the screen.
    const QImage imageLoupe = m_pLoupe->grab().toImage();
    const QImage imageWindow = m_pWindow->grab().toImage();
    const QPoint ptWindow = m_pWindow->mapToGlobal(QPoint(0, 0));
    const QRect rectSource = m_pLoupe->placement().rectSource;
    const QRect rectRows = rectSource.intersected(QRect(ptWindow, m_pWindow->size()));
    QVERIFY(!rectRows.isEmpty());
    QByteArray message;
    QVERIFY2(LoupeTest::blocksShowIn(
                 imageLoupe, [&](const QPoint &pt) { return imageWindow.pixel(pt - ptWindow); },
                 rectRows, rectSource, m_pLoupe->magnification(), &message),
             message.constData());
}

TAVIMET_TEST_MAIN(TestX11LoupeReading)

#include "tst_x11_loupereading.moc"
