#include "base/QtCustomScale.h"
#include "measure/QtMeasureBoard.h"
#include "measure/QtMeasureDrawing.h"
#include "measure/QtMeasureLayer.h"
#include "measure/QtMeasureWindow.h"
#include "platform/QtScreenGrab.h"
#include "platform/QtScreenMetrics.h"
#include "support/X11Session.h"

#include <QClipboard>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

constexpr int kSlowMs = 10000;
const QString kTimes = QStringLiteral(" \u00d7 ");
const QString kAngle = QStringLiteral(" \u2220 ");
const QString kMinus = QStringLiteral("\u2212");

// The fixture, in its own pixels: on white, a black one-pixel frame around
// the columns 100 to 399 and the rows 100 to 299 (inside it 298 x 198), a
// blue box over 500 to 699 and 100 to 249, and two arms of an angle from
// kVertex, one level, one to kArm2 (53.13 degrees between them).
const QPoint kFixtureAt(100, 100);
const QSize kFixtureSize(1200, 900);
const QRect kFrame(100, 100, 300, 200);
const QRect kBlueBox(500, 100, 200, 150);
const QColor kBlue(40, 60, 220);
const QPoint kVertex(700, 600);
const QPoint kArm1(900, 600);
const QPoint kArm2(1000, 200);
constexpr double kArmsDegrees = 53.130102;
// A line 300 pixels right and 400 down, its ends on plain white.
const QPoint kLineStart(100, 400);
const QPoint kLineEnd(400, 800);
// A window of the program's own, over the fixture.
const QRect kOwnWindow(1000, 650, 60, 60);

QImage fixtureImage()
{
    QImage image(kFixtureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawRect(kFrame.adjusted(0, 0, -1, -1));
    painter.fillRect(kBlueBox, kBlue);
    painter.drawLine(kVertex, kArm1);
    painter.drawLine(kVertex, kArm2);
    return image;
}

// A window of our own showing the fixture where it is put (no window
// manager runs).
class Fixture : public QWidget
{
public:
    Fixture() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    {
        setGeometry(QRect(kFixtureAt, kFixtureSize));
        m_image = fixtureImage();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

class OwnWindow : public QWidget
{
public:
    OwnWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    {
        setGeometry(kOwnWindow.translated(kFixtureAt));
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::red); }
};

QString number(double rValue)
{
    return QString::number(rValue, 'f', 1);
}

} // namespace

// The measuring layer opened through its entry point over a fixture of
// known pixels on a real X server: its pictures taken from the screen, the
// pointer and the keys those of the server.
class TestX11Measure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void spacingInsideBoxes();
    void boxSnapsToTheFixture();
    void lineLengthAndDirection_data();
    void lineLengthAndDirection();
    void angleOfKnownArms();
    void deleteUndoAndEscape();
    void savedPicture();
    void unitsAsTheRuler_data();
    void unitsAsTheRuler();

private:
    // Opens the layer with a tool, every screen measured in the unit given
    // (pixels unless one is), the own window hidden meanwhile.
    void openLayer(MeasureTool eTool, const std::optional<QtRulerUnit::Choice> &optChoice = {},
                   std::optional<double> optFactor = {});
    static QPoint global(const QPoint &ptFixture) { return kFixtureAt + ptFixture; }
    static void pointAt(const QPoint &ptFixture);
    static void drag(const QPoint &ptFrom, const QPoint &ptTo);
    static void click(const QPoint &ptFixture);
    // The text Ctrl+C puts on the clipboard.
    QString copied();
    int kept() const { return m_pLayer->board()->entries().size(); }

    std::unique_ptr<Fixture> m_pFixture;
    std::unique_ptr<OwnWindow> m_pOwn;
    QtScreenGrab m_grab;
    std::unique_ptr<QtMeasureLayer> m_pLayer;
    int m_nDpi = 0;
};

void TestX11Measure::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    // Whole dots per inch, as the ruler takes them.
    m_nDpi = QtScreenMetrics::of(QGuiApplication::primaryScreen()).dpiX();
    m_pFixture = std::make_unique<Fixture>();
    m_pFixture->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pFixture.get()));
    QTRY_COMPARE(X11Session::screenshot(QRect(global(kBlueBox.topLeft()), QSize(1, 1))).pixel(0, 0),
                 kBlue.rgb());
}

void TestX11Measure::init()
{
    X11Session::mouseMove(QPoint(5, 5));
    m_pOwn = std::make_unique<OwnWindow>();
    m_pOwn->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pOwn.get()));
    QTRY_COMPARE(
        X11Session::screenshot(QRect(m_pOwn->geometry().center(), QSize(1, 1))).pixel(0, 0),
        qRgb(255, 0, 0));
}

void TestX11Measure::cleanup()
{
    X11Session::xdotool({QStringLiteral("keyup"), QStringLiteral("shift"), QStringLiteral("alt")});
    X11Session::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    m_pLayer.reset();
    m_pOwn.reset();
}

void TestX11Measure::openLayer(MeasureTool eTool,
                               const std::optional<QtRulerUnit::Choice> &optChoice,
                               std::optional<double> optFactor)
{
    QtRulerUnit::Choice choice;
    choice.eMetric = HundredPixels;
    std::vector<QtMeasureLayer::Screen> vScreens;
    for (QScreen *pScreen : QGuiApplication::screens()) {
        const QtScreenMetrics metrics = QtScreenMetrics::of(pScreen);
        vScreens.push_back({pScreen, QtMeasureUnit(optChoice.value_or(choice), metrics.dpiX(),
                                                   metrics.dpiY(), optFactor)});
    }
    m_pLayer = std::make_unique<QtMeasureLayer>(&m_grab);
    QSignalSpy spyOpened(m_pLayer.get(), &QtMeasureLayer::opened);
    m_pLayer->open(vScreens, QtEdgeFinder::kDefaultTolerance, eTool, {m_pOwn.get()});
    QVERIFY(spyOpened.wait(kSlowMs));
    QtMeasureWindow *pWindow = m_pLayer->windows().first();
    QVERIFY(QTest::qWaitForWindowExposed(pWindow));
    QTRY_VERIFY_WITH_TIMEOUT(pWindow->isActiveWindow(), kSlowMs);
    // The own window was hidden for the picture: the fixture shows there.
    QTRY_COMPARE_WITH_TIMEOUT(
        X11Session::screenshot(QRect(m_pOwn->geometry().center(), QSize(1, 1))).pixel(0, 0),
        qRgb(255, 255, 255), kSlowMs);
}

void TestX11Measure::pointAt(const QPoint &ptFixture)
{
    X11Session::mouseMove(global(ptFixture));
}

// Pressed, moved in a few steps and released, as a hand does.
void TestX11Measure::drag(const QPoint &ptFrom, const QPoint &ptTo)
{
    constexpr int kSteps = 5;
    pointAt(ptFrom);
    X11Session::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int i = 1; i <= kSteps; ++i)
        pointAt(ptFrom + (ptTo - ptFrom) * i / kSteps);
    X11Session::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void TestX11Measure::click(const QPoint &ptFixture)
{
    pointAt(ptFixture);
    X11Session::xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

QString TestX11Measure::copied()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("-"));
    X11Session::keys({QStringLiteral("ctrl+c")});
    QString strText;
    const auto fnCopied = [&] {
        strText = QGuiApplication::clipboard()->text();
        return strText != QStringLiteral("-");
    };
    return QTest::qWaitFor(fnCopied, kSlowMs) ? strText : QString();
}

// The space inside the frame is its inner size; inside the blue box the
// box's size.
void TestX11Measure::spacingInsideBoxes()
{
    openLayer(MeasureTool::Spacing);
    pointAt(kFrame.center());
    QCOMPARE(copied(), QStringLiteral("298") + kTimes + QStringLiteral("198 px"));
    pointAt(kBlueBox.center() + QPoint(17, -9));
    QCOMPARE(copied(), QStringLiteral("200") + kTimes + QStringLiteral("150 px"));
    X11Session::xdotool({QStringLiteral("click"), QStringLiteral("1")});
    QTRY_COMPARE(kept(), 1);
}

// Dragged from a few pixels outside the frame's corners, the box takes the
// frame's outer edges.
void TestX11Measure::boxSnapsToTheFixture()
{
    openLayer(MeasureTool::Box);
    drag(kFrame.topLeft() - QPoint(2, 3), kFrame.bottomRight() + QPoint(3, 2));
    QTRY_COMPARE(kept(), 1);
    QCOMPARE(copied(), QStringLiteral("300") + kTimes + QStringLiteral("200 px"));
    QCOMPARE(m_pLayer->board()->entries().first().measurement.rect(),
             QRectF(global(kFrame.topLeft()), kFrame.size()));
}

void TestX11Measure::lineLengthAndDirection_data()
{
    QTest::addColumn<QString>("modifier");
    QTest::addColumn<QString>("text");
    QTest::newRow("free") << ""
                          << QStringLiteral("500 px") + kAngle + kMinus +
                                 QStringLiteral("53.1\u00b0");
    QTest::newRow("Shift: steps of 15 degrees")
        << "shift" << QStringLiteral("496 px") + kAngle + kMinus + QStringLiteral("60.0\u00b0");
}

void TestX11Measure::lineLengthAndDirection()
{
    QFETCH(QString, modifier);
    QFETCH(QString, text);
    openLayer(MeasureTool::Line);
    if (!modifier.isEmpty())
        X11Session::xdotool({QStringLiteral("keydown"), modifier});
    drag(kLineStart, kLineEnd);
    if (!modifier.isEmpty())
        X11Session::xdotool({QStringLiteral("keyup"), modifier});
    QTRY_COMPARE(kept(), 1);
    QCOMPARE(copied(), text);
}

// Clicked on the vertex and on the two arms drawn in the fixture.
void TestX11Measure::angleOfKnownArms()
{
    openLayer(MeasureTool::Angle);
    click(kVertex);
    click(kArm1);
    click(kArm2);
    QTRY_COMPARE(kept(), 1);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^\u2220 (\\d+\\.\\d)\u00b0$")).match(copied());
    QVERIFY(match.hasMatch());
    QVERIFY2(qAbs(match.captured(1).toDouble() - kArmsDegrees) <= 0.1,
             qPrintable(match.captured(0)));
}

// Delete takes the line under the pointer, Ctrl+Z the last, Escape closes
// the layer and brings the program's window back.
void TestX11Measure::deleteUndoAndEscape()
{
    openLayer(MeasureTool::Line);
    for (int i = 0; i < 3; ++i)
        drag(kLineStart + QPoint(0, 100 * i), kLineStart + QPoint(300, 100 * i));
    QTRY_COMPARE(kept(), 3);
    pointAt(kLineStart + QPoint(150, 1));
    X11Session::keys({QStringLiteral("Delete")});
    QTRY_COMPARE(kept(), 2);
    QCOMPARE(m_pLayer->board()->entries().first().measurement.points().first(),
             QPointF(global(kLineStart + QPoint(0, 100))));
    X11Session::keys({QStringLiteral("ctrl+z")});
    QTRY_COMPARE(kept(), 1);
    QCOMPARE(m_pLayer->board()->entries().first().measurement.points().first(),
             QPointF(global(kLineStart + QPoint(0, 100))));
    QSignalSpy spyClosed(m_pLayer.get(), &QtMeasureLayer::closed);
    X11Session::keys({QStringLiteral("Escape")});
    QVERIFY(spyClosed.wait(kSlowMs));
    QTRY_COMPARE_WITH_TIMEOUT(
        X11Session::screenshot(QRect(m_pOwn->geometry().center(), QSize(1, 1))).pixel(0, 0),
        qRgb(255, 0, 0), kSlowMs);
    QTRY_COMPARE(X11Session::screenshot(QRect(global(kBlueBox.topLeft()), QSize(1, 1))).pixel(0, 0),
                 kBlue.rgb());
}

// Ctrl+S saves the screen's picture with the box drawn on it.
void TestX11Measure::savedPicture()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    openLayer(MeasureTool::Box);
    const QString strFile = dir.filePath(QStringLiteral("saved.png"));
    m_pLayer->setSavePathAsker([&](QWidget *, const QString &) { return strFile; });
    drag(kFrame.topLeft() - QPoint(2, 3), kFrame.bottomRight() + QPoint(3, 2));
    QTRY_COMPARE(kept(), 1);
    X11Session::keys({QStringLiteral("ctrl+s")});
    QTRY_VERIFY(QFileInfo::exists(strFile));
    const QImage image = QImage(strFile, "PNG").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QGuiApplication::primaryScreen()->size());
    const QImage fixture = fixtureImage();
    // Away from the box and its label: the fixture's own pixels.
    const QRect rectAway(kBlueBox.left(), kBlueBox.top(), kFixtureSize.width() - kBlueBox.left(),
                         kFixtureSize.height() - kBlueBox.top());
    QCOMPARE(image.copy(rectAway.translated(kFixtureAt)), fixture.copy(rectAway));
    // The box's sides on the frame's outermost pixels.
    QCOMPARE(image.pixel(global(QPoint(kFrame.left(), kFrame.center().y()))),
             QtMeasureDrawing::kLineColour.rgb());
    QCOMPARE(image.pixel(global(QPoint(kFrame.center().x(), kFrame.bottom()))),
             QtMeasureDrawing::kLineColour.rgb());
    QCOMPARE(image.pixel(global(kFrame.center())), fixture.pixel(kFrame.center()));
}

void TestX11Measure::unitsAsTheRuler_data()
{
    QTest::addColumn<int>("metric");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("custom");
    QTest::newRow("centimetres") << int(Centimeter) << 1.0 << 0.0;
    QTest::newRow("calibrated centimetres") << int(Centimeter) << 1.25 << 0.0;
    QTest::newRow("calibrated inches") << int(Inch) << 0.8 << 0.0;
    QTest::newRow("custom scale, 50 px a metre") << int(Centimeter) << 1.25 << 50.0;
}

// A level line of 500 pixels reads what the ruler reads over 500 pixels:
// the unit's length with the screen's resolution and calibration, or the
// custom scale.
void TestX11Measure::unitsAsTheRuler()
{
    QFETCH(int, metric);
    QFETCH(double, factor);
    QFETCH(double, custom);
    QtRulerUnit::Choice choice;
    choice.eMetric = Metric(metric);
    if (custom > 0.0)
        choice.custom =
            QtCustomScale(QStringLiteral("m"), custom, QtCustomScale::Definition::Length);
    openLayer(MeasureTool::Line, choice, factor);
    drag(kLineStart, kLineStart + QPoint(500, 0));
    QTRY_COMPARE(kept(), 1);
    const double rInches = 500.0 / (m_nDpi * factor);
    QString strLength = metric == Inch ? number(rInches) + QStringLiteral(" in")
                                       : number(rInches * 2.54) + QStringLiteral(" cm");
    if (custom > 0.0)
        strLength = number(500.0 / custom) + QStringLiteral(" m");
    QCOMPARE(copied(), strLength + kAngle + QStringLiteral("0.0\u00b0"));
}

QTEST_MAIN(TestX11Measure)

#include "tst_x11_measure.moc"
