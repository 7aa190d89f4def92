#include "MeasureLayerTest.h"

#include "measure/QtMeasureToolBar.h"

#include <QSignalSpy>
#include <QToolButton>

using namespace MeasureTest;

namespace {

const QString kTimes = QStringLiteral(" \u00d7 ");
const QString kMinus = QStringLiteral("\u2212");

const QPoint kInsideFrame(200, 170);
const QPoint kLineStart(50, 150);
const QPoint kLineEnd(350, 550);

} // namespace

// The measuring layer's tools over a fixed picture on the offscreen
// platform: its window and toolbar, and the tools driven by the pointer and
// the keys.
class TestMeasureTools : public MeasureLayerTest
{
    Q_OBJECT

private slots:
    void initTestCase() { initLayerTest(); }
    void init() { initLayer(); }
    void cleanup() { cleanupLayer(); }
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
};

// One window over the whole screen, the picture in it pixel for pixel
// (below the toolbar) and the toolbar naming the tools with their keys.
void TestMeasureTools::coversTheScreenWithItsPicture()
{
    QVERIFY(open(MeasureTool::Box));
    QCOMPARE(m_pLayer->windows().size(), 1);
    QCOMPARE(m_pSource->pictures(), 1);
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
    const QImage imageShown = m_pWindow->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect rectBelow(0, pToolBar->height(), m_sizeScreen.width(),
                          m_sizeScreen.height() - pToolBar->height());
    QCOMPARE(imageShown.copy(rectBelow), fixture(m_sizeScreen).copy(rectBelow));
}

void TestMeasureTools::toolsByKeysAndButtons()
{
    QVERIFY(open(MeasureTool::Spacing));
    QSignalSpy spyTool(m_pLayer.get(), &QtMeasureLayer::toolChanged);
    key(Qt::Key_3);
    QCOMPARE(m_pWindow->tool(), MeasureTool::Line);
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
void TestMeasureTools::spacingFollowsAndClickKeeps()
{
    QVERIFY(open(MeasureTool::Spacing));
    const QString strInside = QStringLiteral("198") + kTimes + QStringLiteral("148 px");
    moveTo(kInsideFrame);
    QCOMPARE(m_pWindow->draft().text(m_pWindow->unit()), strInside);
    QCOMPARE(copied(), strInside);
    click(kInsideFrame);
    QCOMPARE(kept(), 1);
    QCOMPARE(last().tool(), MeasureTool::Spacing);
    moveTo(kBlueBox.center());
    QCOMPARE(m_pWindow->draft().text(m_pWindow->unit()),
             QStringLiteral("100") + kTimes + QStringLiteral("80 px"));
    QCOMPARE(copied(), strInside);
}

void TestMeasureTools::boxSnapsUnlessAlt_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    // Dragged from just outside the frame's top left corner to just outside
    // its bottom right one.
    QTest::newRow("snapped") << int(Qt::NoModifier)
                             << QStringLiteral("200") + kTimes + QStringLiteral("150 px");
    QTest::newRow("free with Alt")
        << int(Qt::AltModifier) << QStringLiteral("204") + kTimes + QStringLiteral("155 px");
}

void TestMeasureTools::boxSnapsUnlessAlt()
{
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QVERIFY(open(MeasureTool::Box));
    drag(QPoint(98, 97), QPoint(302, 252), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(kept(), 1);
    QCOMPARE(copied(), text);
    if (modifiers == Qt::NoModifier)
        QCOMPARE(last().rect(), QRectF(kFrame));
}

void TestMeasureTools::lineReadsLengthAndDirection_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("metric");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    const QString strAngle = QStringLiteral(" \u2220 ");
    QTest::newRow("pixels") << "C" << int(HundredPixels) << int(Qt::NoModifier)
                            << QStringLiteral("500 px") + strAngle + kMinus +
                                   QStringLiteral("53.1\u00b0");
    QTest::newRow("Shift: 15 degree steps")
        << "C" << int(HundredPixels) << int(Qt::ShiftModifier)
        << QStringLiteral("496 px") + strAngle + kMinus + QStringLiteral("60.0\u00b0");
    QTest::newRow("centimetres, German")
        << "de_DE" << int(Centimeter) << int(Qt::NoModifier)
        << QStringLiteral("13,2 cm") + strAngle + kMinus + QStringLiteral("53,1\u00b0");
}

// A line dragged 300 pixels right and 400 down, its ends away from edges.
void TestMeasureTools::lineReadsLengthAndDirection()
{
    QFETCH(QString, locale);
    QFETCH(int, metric);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    QVERIFY(open(MeasureTool::Line, {unit(Metric(metric), 96.0)}, fixture(m_sizeScreen)));
    drag(kLineStart, kLineEnd, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(kept(), 1);
    QCOMPARE(copied(), text);
}

void TestMeasureTools::arrowsMoveTheLastPoint_data()
{
    QTest::addColumn<MeasureTool>("tool");
    QTest::addColumn<int>("movedPoint");
    QTest::newRow("box's last corner") << MeasureTool::Box << 1;
    QTest::newRow("line's end") << MeasureTool::Line << 1;
}

void TestMeasureTools::arrowsMoveTheLastPoint()
{
    QFETCH(MeasureTool, tool);
    QFETCH(int, movedPoint);
    QVERIFY(open(tool));
    drag(kLineStart, kLineEnd, Qt::AltModifier);
    key(Qt::Key_Right);
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(kept(), 1);
    QCOMPARE(last().points().at(movedPoint), QPointF(kLineEnd + QPoint(1 - 10, 10)));
    QCOMPARE(last().points().at(1 - movedPoint), QPointF(kLineStart));
}

// Three clicks, or a drag for the first arm and a click; then a point
// dragged elsewhere.
void TestMeasureTools::angleByClicksAndDrags()
{
    QVERIFY(open(MeasureTool::Angle));
    const QPoint ptVertex(600, 150);
    click(ptVertex);
    click(QPoint(700, 150));
    QCOMPARE(kept(), 0);
    QCOMPARE(m_pWindow->draft().points().size(), 2);
    click(QPoint(600, 50));
    QCOMPARE(kept(), 1);
    QCOMPARE(copied(), QStringLiteral("\u2220 90.0\u00b0"));
    // The second arm's point dragged up to the first arm's level: 45 degrees.
    drag(QPoint(600, 50), QPoint(700, 50));
    QCOMPARE(kept(), 1);
    QCOMPARE(copied(), QStringLiteral("\u2220 45.0\u00b0"));

    drag(QPoint(600, 450), QPoint(700, 450));
    QCOMPARE(kept(), 1);
    click(QPoint(500, 450 - 173));
    QCOMPARE(kept(), 2);
    QCOMPARE(copied(), QStringLiteral("\u2220 120.0\u00b0"));
}

// A point of an angle held while its angle goes: nothing else is dragged
// in its place, and the release keeps nothing.
void TestMeasureTools::measurementGoneWhileDragged()
{
    QVERIFY(open(MeasureTool::Angle));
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
    key(Qt::Key_Delete);
    QCOMPARE(kept(), 1);
    moveTo(ptHeld + QPoint(20, 30));
    m_pPointer->release(Qt::LeftButton, m_pWindow->mapToGlobal(ptHeld + QPoint(20, 30)));
    QCOMPARE(kept(), 1);
    QCOMPARE(last(), second);

    moveTo(QPoint(600, 350));
    m_pPointer->press(Qt::LeftButton, m_pWindow->mapToGlobal(QPoint(600, 350)));
    key(Qt::Key_Z, Qt::ControlModifier);
    moveTo(QPoint(620, 380));
    m_pPointer->release(Qt::LeftButton, m_pWindow->mapToGlobal(QPoint(620, 380)));
    QCOMPARE(kept(), 0);
}

QTEST_MAIN(TestMeasureTools)

#include "tst_measuretools.moc"
