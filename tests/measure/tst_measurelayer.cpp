/*
 * Opens the measuring layer over a known picture, sends it pointer and key events and compares the
 * readings, pixels and files that come out with worked values. The open() helper builds the
 * picture source, the layer and a test pointer and leaves them in members; click(), drag(),
 * moveTo(), key() and copied() then act on the current window, so they need an open() first. Input
 * passes through the window to the layer's board, where finished measurements are kept, while an
 * unfinished one is the window's draft. Qt Test calls init() before and cleanup() after each test
 * function and data row.
 */
#include "MeasureTestHelpers.h"

#include "measure/QtMeasureBoard.h"
#include "measure/QtMeasureDrawing.h"
#include "measure/QtMeasureToolBar.h"
#include "measure/QtMeasureWindow.h"
#include "ruler/QtEdgeSnap.h"
#include "support/TestPointer.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace MeasureTest;

namespace {

// Readings hold the multiplication sign U+00D7 and the minus sign U+2212; a plain x or a hyphen
// would not match.
const QString kTimes = QStringLiteral(" \u00d7 ");
const QString kMinus = QStringLiteral("\u2212");
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9));

const QPoint kInsideFrame(200, 170);
// The two points lie 300 across and 400 down, a 3-4-5 triangle: length 500, direction atan(400 /
// 300) = 53.1 degrees, read as negative because the line runs down the screen.
const QPoint kLineStart(50, 150);
const QPoint kLineEnd(350, 550);

} // namespace

// The measuring layer over a fixed picture on the offscreen platform: its
// windows, the tools driven by the pointer and the keys, the measurements
// kept, copied and saved.
class TestMeasureLayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void coversTheScreenWithItsPicture();
    void toolsByKeysAndButtons();
    void spacingFollowsAndClickKeeps();
    void boxSnapsUnlessAlt_data();
    void boxSnapsUnlessAlt();
    void lineReadsLengthAndDirection_data();
    void lineReadsLengthAndDirection();
    void arrowsMoveTheLastPoint_data();
    void arrowsMoveTheLastPoint();
    void angleByClicksAndDrags();
    void measurementGoneWhileDragged();
    void deleteUndoAndRightButton();
    void escapeDropsTheDraftThenCloses();
    void ownWindowsHiddenWhileOpen();
    void copiesThePicture();
    void saves_data();
    void saves();
    void eachScreenKeepsItsMeasurements();
    void screenWithoutContent();

private:
    // Opens the layer over the screen (listed once per unit given) with the
    // fixture; returns its first window once it shows.
    QtMeasureWindow *open(MeasureTool eTool, const std::vector<QtMeasureUnit> &vUnits,
                          const QImage &picture);
    QtMeasureWindow *open(MeasureTool eTool = MeasureTool::Spacing);
    void click(const QPoint &pt, Qt::KeyboardModifiers eModifiers = Qt::NoModifier);
    void drag(const QPoint &ptFrom, const QPoint &ptTo,
              Qt::KeyboardModifiers eModifiers = Qt::NoModifier);
    void moveTo(const QPoint &pt);
    void key(int nKey, Qt::KeyboardModifiers eModifiers = Qt::NoModifier);
    QString copied();
    // Needs a layer but not a board: without one the count is 0.
    int kept() const { return m_pLayer->board() ? m_pLayer->board()->entries().size() : 0; }
    // Needs a kept measurement, as last() on an empty Qt container is undefined; the tests check
    // kept() before it.
    QtMeasurement last() const { return m_pLayer->board()->entries().last().measurement; }

    // The layer is given a plain pointer to the source, and the test pointer is built on one of
    // the layer's windows, so each member depends on the one above it.
    std::unique_ptr<FixedPictures> m_pSource;
    std::unique_ptr<QtMeasureLayer> m_pLayer;
    std::unique_ptr<TestPointer> m_pPointer;
    // Not owned here: the layer destroys its windows some time after closing, so this must not be
    // used once that has happened.
    QtMeasureWindow *m_pWindow = nullptr;
    QSize m_sizeScreen;
};

// QSignalSpy records signal arguments as QVariant, so the type has to be registered before a spy
// listens to toolChanged.
void TestMeasureLayer::initTestCase()
{
    qRegisterMetaType<MeasureTool>();
}

// The C locale fixes the decimal point whatever the machine's settings. The screen's size is taken
// here because the fixture is made to match it.
void TestMeasureLayer::init()
{
    QLocale::setDefault(QLocale::c());
    m_sizeScreen = QGuiApplication::primaryScreen()->geometry().size();
}

// Runs after a failed test too, so nothing leaks into the next one. The order is the reverse of
// creation: the pointer before the window it works on, the layer before the source it was given.
// The locale is put back because the German row changes it.
void TestMeasureLayer::cleanup()
{
    m_pPointer.reset();
    m_pLayer.reset();
    m_pSource.reset();
    m_pWindow = nullptr;
    QLocale::setDefault(QLocale::c());
}

// Each unit adds one more entry for the same primary screen, so two units give two windows over
// one area. A null return means that no window was made or that it was not exposed in time; the
// tests pass the result to QVERIFY and stop there.
QtMeasureWindow *TestMeasureLayer::open(MeasureTool eTool, const std::vector<QtMeasureUnit> &vUnits,
                                        const QImage &picture)
{
    m_pSource = std::make_unique<FixedPictures>(picture);
    m_pLayer = std::make_unique<QtMeasureLayer>(m_pSource.get());
    std::vector<QtMeasureLayer::Screen> vScreens;
    for (const QtMeasureUnit &unitScreen : vUnits)
        vScreens.push_back({QGuiApplication::primaryScreen(), unitScreen});
    m_pLayer->open(vScreens, QtEdgeFinder::kDefaultTolerance, eTool);
    // Can be asked straight away: with no program windows to hide, the layer has its windows by
    // the time open() returns.
    if (m_pLayer->windows().isEmpty())
        return nullptr;
    m_pWindow = m_pLayer->windows().first();
    if (!QTest::qWaitForWindowExposed(m_pWindow))
        return nullptr;
    m_pPointer = std::make_unique<TestPointer>(m_pWindow);
    return m_pWindow;
}

QtMeasureWindow *TestMeasureLayer::open(MeasureTool eTool)
{
    return open(eTool, {unit(HundredPixels, 96.0)}, fixture(m_sizeScreen));
}

// Points are given in window coordinates and mapped to global ones here, so m_pWindow and
// m_pPointer must belong to the same window.
void TestMeasureLayer::moveTo(const QPoint &pt)
{
    m_pPointer->move(m_pWindow->mapToGlobal(pt));
}

// The modifiers are held from before the move until after the release, then cleared so that later
// input starts without them.
void TestMeasureLayer::click(const QPoint &pt, Qt::KeyboardModifiers eModifiers)
{
    m_pPointer->setModifiers(eModifiers);
    moveTo(pt);
    m_pPointer->press(Qt::LeftButton, m_pWindow->mapToGlobal(pt));
    m_pPointer->release(Qt::LeftButton, m_pWindow->mapToGlobal(pt));
    m_pPointer->setModifiers(Qt::NoModifier);
}

// In steps, as a hand moves it.
void TestMeasureLayer::drag(const QPoint &ptFrom, const QPoint &ptTo,
                            Qt::KeyboardModifiers eModifiers)
{
    constexpr int kSteps = 4;
    m_pPointer->setModifiers(eModifiers);
    moveTo(ptFrom);
    m_pPointer->press(Qt::LeftButton, m_pWindow->mapToGlobal(ptFrom));
    // The last step, i = kSteps, lands exactly on ptTo. From (50, 150) to (350, 550) the moves go
    // to (125, 250), (200, 350), (275, 450) and (350, 550).
    for (int i = 1; i <= kSteps; ++i)
        moveTo(ptFrom + (ptTo - ptFrom) * i / kSteps);
    m_pPointer->release(Qt::LeftButton, m_pWindow->mapToGlobal(ptTo));
    m_pPointer->setModifiers(Qt::NoModifier);
}

// Goes straight to the window and leaves the pointer where it is, which matters for Delete: it
// looks at the place moveTo() went to last.
void TestMeasureLayer::key(int nKey, Qt::KeyboardModifiers eModifiers)
{
    QTest::keyClick(m_pWindow, Qt::Key(nKey), eModifiers);
}

// The clipboard is emptied first, so a shortcut that copies nothing gives an empty text instead of
// the previous reading.
QString TestMeasureLayer::copied()
{
    QGuiApplication::clipboard()->clear();
    key(Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// One window over the whole screen, the picture in it pixel for pixel
// (below the toolbar) and the toolbar naming the tools with their keys.
void TestMeasureLayer::coversTheScreenWithItsPicture()
{
    QVERIFY(open(MeasureTool::Box));
    QCOMPARE(m_pLayer->windows().size(), 1);
    QCOMPARE(m_pSource->calls(), 1);
    QCOMPARE(m_pWindow->geometry(), QGuiApplication::primaryScreen()->geometry());
    const auto *pToolBar = m_pWindow->findChild<QtMeasureToolBar *>();
    QVERIFY(pToolBar);
    QCOMPARE(pToolBar->y(), 0);
    for (MeasureTool eTool : MeasureTools::all()) {
        auto *pButton = m_pWindow->findChild<QToolButton *>(QtMeasureToolBar::buttonName(eTool));
        QVERIFY(pButton);
        QVERIFY(pButton->text().startsWith(QString::number(MeasureTools::number(eTool))));
        QCOMPARE(pButton->isChecked(), eTool == MeasureTool::Box);
    }
    // The grab includes child widgets, so the strip behind the toolbar is left out of the
    // comparison. The conversion is needed because QImage equality also compares the pixel format.
    const QImage imageShown = m_pWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect rectBelow(0, pToolBar->height(), m_sizeScreen.width(),
                          m_sizeScreen.height() - pToolBar->height());
    QCOMPARE(imageShown.copy(rectBelow), fixture(m_sizeScreen).copy(rectBelow));
}

void TestMeasureLayer::toolsByKeysAndButtons()
{
    QVERIFY(open(MeasureTool::Spacing));
    QSignalSpy spyTool(m_pLayer.get(), &QtMeasureLayer::toolChanged);
    key(Qt::Key_3);
    QCOMPARE(m_pWindow->tool(), MeasureTool::Line);
    // The second 3 picks the tool already in use and 5 picks none, so neither is announced and
    // Angle from 4 stays. The three changes counted below are Line, Angle and Box.
    key(Qt::Key_3);
    key(Qt::Key_4);
    key(Qt::Key_5);
    QCOMPARE(m_pWindow->tool(), MeasureTool::Angle);
    auto *pButton =
        m_pWindow->findChild<QToolButton *>(QtMeasureToolBar::buttonName(MeasureTool::Box));
    QVERIFY(pButton);
    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(m_pWindow->tool(), MeasureTool::Box);
    QVERIFY(pButton->isChecked());
    // Said once per change, with the tool, for the caller to keep.
    QCOMPARE(spyTool.size(), 3);
    QCOMPARE(spyTool.at(0).at(0).value<MeasureTool>(), MeasureTool::Line);
    QCOMPARE(spyTool.at(2).at(0).value<MeasureTool>(), MeasureTool::Box);
    QCOMPARE(m_pLayer->tool(), MeasureTool::Box);
}

// The space around the pointer follows it and is copied while nothing is
// kept; a click keeps it, and the kept one is copied after that.
void TestMeasureLayer::spacingFollowsAndClickKeeps()
{
    QVERIFY(open(MeasureTool::Spacing));
    // The frame measures 200 × 150 as a box; the free space within it is one pixel less at each
    // side, 198 × 148.
    const QString strInside = QStringLiteral("198") + kTimes + QStringLiteral("148 px");
    moveTo(kInsideFrame);
    QCOMPARE(m_pWindow->draft().text(m_pWindow->unit()), strInside);
    QCOMPARE(copied(), strInside);
    click(kInsideFrame);
    QCOMPARE(kept(), 1);
    QCOMPARE(last().tool(), MeasureTool::Spacing);
    // The draft now reads 100 × 80, so the 198 × 148 copied below must come from the kept
    // measurement.
    moveTo(kBlueBox.center());
    QCOMPARE(m_pWindow->draft().text(m_pWindow->unit()),
             QStringLiteral("100") + kTimes + QStringLiteral("80 px"));
    QCOMPARE(copied(), strInside);
}

void TestMeasureLayer::boxSnapsUnlessAlt_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    // Dragged from just outside the frame's top left corner to just outside
    // its bottom right one.
    QTest::newRow("snapped") << int(Qt::NoModifier)
                             << QStringLiteral("200") + kTimes + QStringLiteral("150 px");
    // The bare pointer positions count here: 302 - 98 = 204 and 252 - 97 = 155.
    QTest::newRow("free with Alt")
        << int(Qt::AltModifier) << QStringLiteral("204") + kTimes + QStringLiteral("155 px");
}

void TestMeasureLayer::boxSnapsUnlessAlt()
{
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QVERIFY(open(MeasureTool::Box));
    drag(QPoint(98, 97), QPoint(302, 252), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(kept(), 1);
    QCOMPARE(copied(), text);
    // The text gives the size alone; the rectangle also shows that the corners landed on the
    // frame.
    if (modifiers == Qt::NoModifier)
        QCOMPARE(last().rect(), QRectF(kFrame));
}

void TestMeasureLayer::lineReadsLengthAndDirection_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("metric");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    const QString strAngle = QStringLiteral(" \u2220 ");
    QTest::newRow("pixels") << "C" << int(HundredPixels) << int(Qt::NoModifier)
                            << QStringLiteral("500 px") + strAngle + kMinus +
                                   QStringLiteral("53.1\u00b0");
    // The direction goes from 53.1 to the nearest multiple of 15, which is 60, and the length is
    // the drag projected onto it: 300 × cos 60° + 400 × sin 60° = 150 + 346.4 = 496.4.
    QTest::newRow("Shift: 15 degree steps")
        << "C" << int(HundredPixels) << int(Qt::ShiftModifier)
        << QStringLiteral("496 px") + strAngle + kMinus + QStringLiteral("60.0\u00b0");
    // The same 500 pixels at 96 to the inch: 500 / 96 × 2.54 = 13.23 cm, written with the locale's
    // decimal comma.
    QTest::newRow("centimetres, German")
        << "de_DE" << int(Centimeter) << int(Qt::NoModifier)
        << QStringLiteral("13,2 cm") + strAngle + kMinus + QStringLiteral("53,1\u00b0");
}

// A line dragged 300 pixels right and 400 down, its ends away from edges.
void TestMeasureLayer::lineReadsLengthAndDirection()
{
    QFETCH(QString, locale);
    QFETCH(int, metric);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    // Has to come before the layer opens and the readings are made; it replaces the C locale set
    // by init().
    QLocale::setDefault(QLocale(locale));
    QVERIFY(open(MeasureTool::Line, {unit(Metric(metric), 96.0)}, fixture(m_sizeScreen)));
    drag(kLineStart, kLineEnd, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(kept(), 1);
    QCOMPARE(copied(), text);
}

void TestMeasureLayer::arrowsMoveTheLastPoint_data()
{
    QTest::addColumn<MeasureTool>("tool");
    // An index into points(): 0 is where the drag began, 1 where it ended.
    QTest::addColumn<int>("movedPoint");
    QTest::newRow("box's last corner") << MeasureTool::Box << 1;
    QTest::newRow("line's end") << MeasureTool::Line << 1;
}

void TestMeasureLayer::arrowsMoveTheLastPoint()
{
    QFETCH(MeasureTool, tool);
    QFETCH(int, movedPoint);
    QVERIFY(open(tool));
    drag(kLineStart, kLineEnd, Qt::AltModifier);
    // An arrow moves the point by 1 pixel, with Shift by 10. Right, Shift+Down and Shift+Left take
    // (350, 550) to (350 + 1 - 10, 550 + 10) = (341, 560).
    key(Qt::Key_Right);
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(kept(), 1);
    QCOMPARE(last().points().at(movedPoint), QPointF(kLineEnd + QPoint(1 - 10, 10)));
    // Of two points, 1 - movedPoint is the other one, which has to stay where it was.
    QCOMPARE(last().points().at(1 - movedPoint), QPointF(kLineStart));
}

// Three clicks, or a drag for the first arm and a click; then a point
// dragged elsewhere.
void TestMeasureLayer::angleByClicksAndDrags()
{
    QVERIFY(open(MeasureTool::Angle));
    const QPoint ptVertex(600, 150);
    click(ptVertex);
    click(QPoint(700, 150));
    // The vertex and the first arm are set, but the angle stays a draft until its third point.
    QCOMPARE(kept(), 0);
    QCOMPARE(m_pWindow->draft().points().size(), 2);
    click(QPoint(600, 50));
    QCOMPARE(kept(), 1);
    QCOMPARE(copied(), QStringLiteral("\u2220 90.0\u00b0"));
    // The second arm's point dragged up to the first arm's level: 45 degrees.
    drag(QPoint(600, 50), QPoint(700, 50));
    // Still one: a press on a point of a kept angle takes hold of that point instead of starting a
    // new angle.
    QCOMPARE(kept(), 1);
    QCOMPARE(copied(), QStringLiteral("\u2220 45.0\u00b0"));

    // No point lies here, so this drag starts a second angle, with the vertex at the press and the
    // first arm's point at the release.
    drag(QPoint(600, 450), QPoint(700, 450));
    QCOMPARE(kept(), 1);
    // 100 to the left and 173 up, about 100 × √3, points 60 degrees above the left direction,
    // which is 120 degrees from the first arm pointing right.
    click(QPoint(500, 450 - 173));
    QCOMPARE(kept(), 2);
    QCOMPARE(copied(), QStringLiteral("\u2220 120.0\u00b0"));
}

// A point of an angle held while its angle goes: nothing else is dragged
// in its place, and the release keeps nothing.
void TestMeasureLayer::measurementGoneWhileDragged()
{
    QVERIFY(open(MeasureTool::Angle));
    // Two right angles, one 300 pixels below the other. The first has its points at (600, 150),
    // (700, 150) and (600, 50).
    for (const QPoint &ptVertex : {QPoint(600, 150), QPoint(600, 450)}) {
        click(ptVertex);
        click(ptVertex + QPoint(100, 0));
        click(ptVertex + QPoint(0, -100));
    }
    QCOMPARE(kept(), 2);
    const QtMeasurement second = last();
    const QPoint ptHeld(700, 150);
    moveTo(ptHeld);
    m_pPointer->press(Qt::LeftButton, m_pWindow->mapToGlobal(ptHeld));
    // Takes the first angle, under the pointer, while its point is held. The second angle then
    // becomes entry 0, so a drag remembered by index would pull that one; comparing it with the
    // copy taken before shows that it has not moved.
    key(Qt::Key_Delete);
    QCOMPARE(kept(), 1);
    moveTo(ptHeld + QPoint(20, 30));
    m_pPointer->release(Qt::LeftButton, m_pWindow->mapToGlobal(ptHeld + QPoint(20, 30)));
    QCOMPARE(kept(), 1);
    QCOMPARE(last(), second);

    // The same with Ctrl+Z: this is the end of the remaining angle's second arm, 100 above its
    // vertex at (600, 450).
    moveTo(QPoint(600, 350));
    m_pPointer->press(Qt::LeftButton, m_pWindow->mapToGlobal(QPoint(600, 350)));
    key(Qt::Key_Z, Qt::ControlModifier);
    moveTo(QPoint(620, 380));
    m_pPointer->release(Qt::LeftButton, m_pWindow->mapToGlobal(QPoint(620, 380)));
    QCOMPARE(kept(), 0);
}

// Delete takes the one under the pointer, else the last; Ctrl+Z the last;
// the right button the one under it, and closes on an empty place.
void TestMeasureLayer::deleteUndoAndRightButton()
{
    QVERIFY(open(MeasureTool::Line));
    const QVector<QPoint> vStarts = {QPoint(500, 100), QPoint(500, 200), QPoint(500, 300),
                                     QPoint(500, 400)};
    // Alt keeps the ends exactly as given, so the lines are level, 100 pixels apart, and can be
    // told by their starts.
    for (const QPoint &pt : vStarts)
        drag(pt, pt + QPoint(200, 0), Qt::AltModifier);
    QCOMPARE(kept(), 4);
    const auto starts = [this] {
        QVector<QPointF> v;
        for (const QtMeasureBoard::Entry &entry : m_pLayer->board()->entries())
            v << entry.measurement.points().first();
        return v;
    };
    moveTo(QPoint(600, 101));
    key(Qt::Key_Delete);
    QCOMPARE(starts(), (QVector<QPointF>{QPointF(500, 200), QPointF(500, 300), QPointF(500, 400)}));
    // The nearest line left is 50 pixels away, at y 200, so nothing is under the pointer and
    // Delete falls back to the last one, at y 400.
    moveTo(QPoint(600, 150));
    key(Qt::Key_Delete);
    QCOMPARE(starts(), (QVector<QPointF>{QPointF(500, 200), QPointF(500, 300)}));
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(starts(), (QVector<QPointF>{QPointF(500, 200)}));
    QSignalSpy spyClosed(m_pLayer.get(), &QtMeasureLayer::closed);
    // One pixel above the line at y 200, near enough to count as under the pointer.
    m_pPointer->press(Qt::RightButton, m_pWindow->mapToGlobal(QPoint(650, 199)));
    m_pPointer->release(Qt::RightButton, m_pWindow->mapToGlobal(QPoint(650, 199)));
    QCOMPARE(kept(), 0);
    QVERIFY(m_pLayer->isOpen());
    m_pPointer->press(Qt::RightButton, m_pWindow->mapToGlobal(QPoint(650, 199)));
    QCOMPARE(spyClosed.size(), 1);
    QVERIFY(!m_pLayer->isOpen());
}

void TestMeasureLayer::escapeDropsTheDraftThenCloses()
{
    QVERIFY(open(MeasureTool::Box));
    QSignalSpy spyClosed(m_pLayer.get(), &QtMeasureLayer::closed);
    QPointer<QtMeasureWindow> pWindow = m_pWindow;
    moveTo(QPoint(500, 100));
    m_pPointer->press(Qt::LeftButton, m_pWindow->mapToGlobal(QPoint(500, 100)));
    moveTo(QPoint(600, 200));
    QVERIFY(m_pWindow->draft().isValid());
    key(Qt::Key_Escape);
    QVERIFY(!m_pWindow->draft().isValid());
    // The button was still down when Escape dropped the draft; letting it go must not keep the
    // dropped box.
    m_pPointer->release(Qt::LeftButton, m_pWindow->mapToGlobal(QPoint(600, 200)));
    QCOMPARE(kept(), 0);
    QCOMPARE(spyClosed.size(), 0);
    key(Qt::Key_Escape);
    QCOMPARE(spyClosed.size(), 1);
    // The window is hidden at once but deleted later, so it can still be asked here; QTRY_VERIFY
    // runs the event loop until the deletion has happened.
    QVERIFY(!pWindow->isVisible());
    QTRY_VERIFY(!pWindow);
}

// The program's windows given are hidden before the picture is taken and
// shown again when the layer closes; one already hidden stays so.
void TestMeasureLayer::ownWindowsHiddenWhileOpen()
{
    // The widgets and the source are declared before the layer, so they outlive it and the
    // pointers handed to it stay valid.
    QWidget shown;
    QWidget hidden;
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    FixedPictures source(fixture(m_sizeScreen));
    QtMeasureLayer layer(&source);
    QSignalSpy spyOpened(&layer, &QtMeasureLayer::opened);
    layer.open({{QGuiApplication::primaryScreen(), unit(HundredPixels, 96.0)}},
               QtEdgeFinder::kDefaultTolerance, MeasureTool::Spacing, {&shown, &hidden});
    QVERIFY(!shown.isVisible());
    QVERIFY(spyOpened.wait());
    QCOMPARE(source.calls(), 1);
    QVERIFY(!shown.isVisible());
    layer.close();
    QVERIFY(shown.isVisible());
    QVERIFY(!hidden.isVisible());
}

// Ctrl+Shift+C: the picture with the measurements drawn on it.
void TestMeasureLayer::copiesThePicture()
{
    QVERIFY(open(MeasureTool::Box));
    drag(QPoint(98, 97), QPoint(302, 252));
    QGuiApplication::clipboard()->clear();
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage image =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), m_sizeScreen);
    const QImage picture = fixture(m_sizeScreen);
    // The box has snapped to the frame, so its outline is looked for on the frame's own left and
    // right edges.
    QCOMPARE(image.pixel(kFrame.left(), kFrame.center().y()), QtMeasureDrawing::kLineColour.rgb());
    QCOMPARE(image.pixel(kFrame.right(), kFrame.top() + 3), QtMeasureDrawing::kLineColour.rgb());
    QCOMPARE(image.pixel(kBlueBox.center()), picture.pixel(kBlueBox.center()));
    // The box ends near y 252, well above this area, which must come out as it was in the picture.
    QCOMPARE(image.copy(0, 300, 300, 300), picture.copy(0, 300, 300, 300));
}

void TestMeasureLayer::saves_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("saved");
    const QString strProposed = QStringLiteral("Tavimet-2024-03-05-140709.png");
    QTest::newRow("as proposed") << strProposed << strProposed << true;
    QTest::newRow("a name without suffix") << "mine"
                                           << "mine.png" << true;
    // Looks under the proposed name, the likeliest place for a file written in spite of the
    // cancelling.
    QTest::newRow("cancelled") << "" << strProposed << false;
    QTest::newRow("a folder that is not there") << "missing/x.png"
                                                << "missing/x.png" << false;
}

// Ctrl+S asks where, proposing a dated name in the pictures folder, and
// saves the picture with the measurements as PNG; the toolbar says how it
// went.
void TestMeasureLayer::saves()
{
    QFETCH(QString, answer);
    QFETCH(QString, file);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(open(MeasureTool::Box));
    m_pLayer->setPicturesFolder(dir.path());
    // A fixed time makes the proposed name predictable: 5 March 2024, 14:07:09 gives
    // 2024-03-05-140709.
    m_pLayer->setClock([] { return kNow; });
    QString strProposed;
    m_pLayer->setSavePathAsker([&](QWidget *pParent, const QString &strPath) {
        strProposed = strPath;
        return answer.isEmpty() || !pParent ? QString() : dir.filePath(answer);
    });
    drag(QPoint(98, 97), QPoint(302, 252));
    key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(strProposed, dir.filePath(QStringLiteral("Tavimet-2024-03-05-140709.png")));
    // A file that was not written loads as a null image, so isNull() tells whether the save took
    // place.
    const QImage image(dir.filePath(file), "PNG");
    QCOMPARE(!image.isNull(), saved);
    if (answer.isEmpty())
        QCOMPARE(m_pWindow->notice(), QString());
    else
        QVERIFY2(m_pWindow->notice().contains(QDir::toNativeSeparators(dir.filePath(file))),
                 qPrintable(m_pWindow->notice()));
    if (!saved)
        return;
    const QImage picture = fixture(m_sizeScreen);
    QCOMPARE(image.pixel(kFrame.left(), kFrame.center().y()), QtMeasureDrawing::kLineColour.rgb());
    QCOMPARE(image.copy(0, 300, 300, 300).convertToFormat(QImage::Format_RGB32),
             picture.copy(0, 300, 300, 300));
}

// Two windows, each with its unit: a measurement stays where it began and
// reads in that screen's unit.
void TestMeasureLayer::eachScreenKeepsItsMeasurements()
{
    QVERIFY(open(MeasureTool::Line, {unit(HundredPixels, 96.0), unit(Centimeter, 96.0)},
                 fixture(m_sizeScreen)));
    QCOMPARE(m_pLayer->windows().size(), 2);
    QtMeasureWindow *pFirst = m_pLayer->windows().at(0);
    QtMeasureWindow *pSecond = m_pLayer->windows().at(1);
    drag(kLineStart, kLineEnd);
    QCOMPARE(copied(), QStringLiteral("500 px \u2220 ") + kMinus + QStringLiteral("53.1\u00b0"));
    // The line shows in the first window's picture and must leave the second one's untouched.
    QVERIFY(pFirst->renderedPicture() != fixture(m_sizeScreen));
    QCOMPARE(pSecond->renderedPicture(), fixture(m_sizeScreen));

    m_pWindow = pSecond;
    m_pPointer = std::make_unique<TestPointer>(pSecond);
    // Both windows cover the same screen, so the second is brought to the front before it gets the
    // pointer.
    pSecond->raise();
    drag(kLineStart, kLineEnd);
    QCOMPARE(copied(), QStringLiteral("13.2 cm \u2220 ") + kMinus + QStringLiteral("53.1\u00b0"));
    // Screens are numbered in the order they were passed to open(); the second drag has added
    // nothing to the first.
    QCOMPARE(m_pLayer->board()->onScreen(0).size(), 1);
    QCOMPARE(m_pLayer->board()->onScreen(1).size(), 1);
}

// Where the platform gives no picture the layer says so, and measures still.
void TestMeasureLayer::screenWithoutContent()
{
    QVERIFY(open(MeasureTool::Line, {unit(HundredPixels, 96.0)}, QImage()));
    QCOMPARE(m_pWindow->notice(), QtEdgeSnap::kNoScreen);
    // The drag is measured from the pointer positions alone, as there are no edges to snap to.
    drag(kLineStart, kLineEnd);
    QCOMPARE(copied(), QStringLiteral("500 px \u2220 ") + kMinus + QStringLiteral("53.1\u00b0"));
}

// Makes the application object that widgets need and runs the private slots; the moc output
// follows because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestMeasureLayer)

#include "tst_measurelayer.moc"
