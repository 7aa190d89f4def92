#include "ruler/BarFixture.h"
#include "ruler/QtRuler.h"
#include "ruler/RulerWindowHelpers.h"
#include "settings/QtSettings.h"
#include "support/FixedScreen.h"
#include "support/ManualClock.h"
#include "support/TestSupport.h"
#include "window/MainWindow.h"
#include "window/QtLoupe.h"

#include <QClipboard>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace RulerTest;

namespace {

// Where along the ruler the fixture's pattern starts, just below it.
constexpr int kFixtureAlong = 100;
// The fixture's blue box (BarFixture) and the white beyond it.
const QColor kBox(40, 60, 220);
const QColor kWhite(Qt::white);
const QString kDelta = QStringLiteral("\u0394 ");

// The desktop as a fixed picture: white, with the bar fixture's pattern
// below the ruler from kFixtureAlong on.
QImage fixtureScreen(const QRect &rectRuler)
{
    QImage image(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    BarFixture fixture(Qt::Horizontal, QPoint());
    QPainter painter(&image);
    painter.drawImage(rectRuler.bottomLeft() + QPoint(kFixtureAlong, 1), fixture.grab().toImage());
    return image;
}

} // namespace

// The loupe beside the ruler, shown a fixed screen and told where the
// pointer is: it marks and copies where the ruler reads (the edge it
// snapped to, a gap's end, the marker's place) with the reading's text, and
// follows the zero while the pointer is off the ruler. The real-window
// tests show the same on a real screen.
class TestLoupeFixed : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void followsReading_data();
    void followsReading();
    void followsZeroOffRuler();

private:
    void showRuler();
    // The pointer over a pixel along the ruler, in its lower half.
    void pointAt(int nPlace);
    void pressKey(int nKey, Qt::KeyboardModifiers eModifiers = Qt::NoModifier);
    QString pixels(int nPlace) const;
    // The screen pixel the loupe marks.
    QPoint markedPixel() const;

    FixedScreen m_screen;
    ManualClock m_clock;
    std::unique_ptr<MainWindow> m_pWindow;
    QtRuler *m_pRuler = nullptr;
    QtLoupe *m_pLoupe = nullptr;
};

void TestLoupeFixed::init()
{
    QtSettings *pSettings = TestSupport::settings();
    pSettings->resetToDefaults();
    QLocale::setDefault(QLocale::c());
    pSettings->setValue(Settings::kMetric, HundredPixels);
    pSettings->setValue(Settings::kLoupe, true);
}

void TestLoupeFixed::cleanup()
{
    m_pWindow.reset();
    m_pRuler = nullptr;
    m_pLoupe = nullptr;
    TestSupport::settings()->resetToDefaults();
    QVERIFY(TestSupport::noTopLevelWidgets());
}

void TestLoupeFixed::showRuler()
{
    // The pointer far from the ruler until the test moves it there.
    const QRect rectScreen = QGuiApplication::primaryScreen()->geometry();
    m_screen.setPointer(rectScreen.bottomRight());
    m_pWindow = std::make_unique<MainWindow>(TestSupport::settings(), m_screen, m_clock);
    m_pRuler = showRulerWindow(*m_pWindow, Qt::Horizontal, false);
    QVERIFY(m_pRuler);
    m_pLoupe = m_pWindow->findChild<QtLoupe *>();
    QVERIFY(m_pLoupe);
    m_screen.setImage(fixtureScreen(QRect(m_pRuler->mapToGlobal(QPoint(0, 0)), m_pRuler->size())));
}

void TestLoupeFixed::pointAt(int nPlace)
{
    const QPoint pt(nPlace, m_pRuler->height() - 5);
    const QPoint ptGlobal = m_pRuler->mapToGlobal(pt);
    m_screen.setPointer(ptGlobal);
    QMouseEvent event(QEvent::MouseMove, pt, pt, ptGlobal, Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(m_pRuler, &event);
}

void TestLoupeFixed::pressKey(int nKey, Qt::KeyboardModifiers eModifiers)
{
    QTest::keyClick(m_pWindow->windowHandle(), Qt::Key(nKey), eModifiers);
}

QString TestLoupeFixed::pixels(int nPlace) const
{
    return QStringLiteral("%1 px").arg(qRound(nPlace - 40.0 * m_pRuler->logicalDpiX() / 254.0));
}

QPoint TestLoupeFixed::markedPixel() const
{
    return m_pLoupe->placement().rectSource.topLeft() + m_pLoupe->placement().ptMarked;
}

void TestLoupeFixed::followsReading_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<int>("pointer");
    QTest::addColumn<int>("key");
    // Along the fixture: the column the loupe marks, its colour, and the
    // reading shown below the picture (the pixels there when empty).
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("reading");
    QTest::newRow("at the pointer") << false << 197 << 0 << 197 << kWhite << "";
    QTest::newRow("snapped three pixels before the box") << true << 197 << 0 << 200 << kBox << "";
    QTest::newRow("snapped three pixels after the box") << true << 263 << 0 << 260 << kWhite << "";
    QTest::newRow("gap's end after G")
        << false << 230 << int(Qt::Key_G) << 260 << kWhite << kDelta + "60 px";
    QTest::newRow("marker after M on the snapped place")
        << true << 197 << int(Qt::Key_M) << 200 << kBox << kDelta + "0 px";
}

void TestLoupeFixed::followsReading()
{
    QFETCH(bool, snap);
    QFETCH(int, pointer);
    QFETCH(int, key);
    QFETCH(int, column);
    QFETCH(QColor, colour);
    QFETCH(QString, reading);
    showRuler();
    if (snap)
        pressKey(Qt::Key_S);
    pointAt(kFixtureAlong + pointer);
    if (key)
        pressKey(key);
    const QString strReading = reading.isEmpty() ? pixels(kFixtureAlong + column) : reading;
    QCOMPARE(m_pRuler->model()->measurement().strCopied, strReading);
    QCOMPARE(m_pLoupe->readingText(), strReading);
    QCOMPARE(markedPixel(), m_pRuler->mapToGlobal(QPoint(kFixtureAlong + column, 0)) +
                                QPoint(0, m_pRuler->height()));
    QCOMPARE(m_pLoupe->colourText(), colour.name().toUpper());
    QGuiApplication::clipboard()->clear();
    pressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), colour.name().toUpper());
}

// With the pointer elsewhere, the arrow keys move the ruler and the loupe
// shows its zero where it is now.
void TestLoupeFixed::followsZeroOffRuler()
{
    showRuler();
    const QPoint ptZero = m_pRuler->model()->measurement().ptZero;
    pressKey(Qt::Key_Right, Qt::ShiftModifier);
    const QPoint ptMoved = m_pRuler->mapToGlobal(ptZero);
    QTRY_COMPARE(markedPixel().x(), ptMoved.x());
    // The pointer comes onto the ruler: the loupe follows the indicator.
    pointAt(kFixtureAlong + 197);
    QCOMPARE(markedPixel().x(), m_pRuler->mapToGlobal(QPoint(kFixtureAlong + 197, 0)).x());
}

TAVIMET_TEST_MAIN(TestLoupeFixed)

#include "tst_loupefixed.moc"
