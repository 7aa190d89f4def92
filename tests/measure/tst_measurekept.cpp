/*
 * Drives the measuring layer by pointer and keys and checks what becomes of finished measurements:
 * deleted, undone, copied, saved or kept apart by screen. The helpers open(), drag(), moveTo(),
 * key(), copied() and kept() come from MeasureLayerTest and work with m_pLayer, m_pWindow and
 * m_pPointer, so a test calls open() before using them; ownWindowsHiddenWhileOpen() builds a layer
 * of its own instead. Qt Test runs init() and cleanup() around each test function and data row.
 * Results are read back from the board, the clipboard, the window's notice and the files written.
 */
#include "MeasureLayerTest.h"

#include "measure/QtMeasureDrawing.h"
#include "ruler/QtEdgeSnap.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace MeasureTest;

namespace {

const QString kMinus = QStringLiteral("\u2212");
// Single-digit month, day, minute and second bring out the zero padding in the proposed file name:
// 140709, not 1479.
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9));

const QPoint kLineStart(50, 150);
const QPoint kLineEnd(350, 550);

} // namespace

// The measurements the layer keeps over a fixed picture on the offscreen
// platform: removed, copied and saved, each on its screen; and the layer
// closing, with the program's windows hidden meanwhile.
class TestMeasureKept : public MeasureLayerTest
{
    Q_OBJECT

private slots:
    void initTestCase() { initLayerTest(); }
    void init() { initLayer(); }
    void cleanup() { cleanupLayer(); }
    void deleteUndoAndRightButton();
    void escapeDropsTheDraftThenCloses();
    void ownWindowsHiddenWhileOpen();
    void copiesThePicture();
    void saves_data();
    void saves();
    void eachScreenKeepsItsMeasurements();
    void screenWithoutContent();
};

// Delete takes the one under the pointer, else the last; Ctrl+Z the last;
// the right button the one under it, and closes on an empty place.
void TestMeasureKept::deleteUndoAndRightButton()
{
    QVERIFY(open(MeasureTool::Line));
    const QVector<QPoint> vStarts = {QPoint(500, 100), QPoint(500, 200), QPoint(500, 300),
                                     QPoint(500, 400)};
    for (const QPoint &pt : vStarts)
        drag(pt, pt + QPoint(200, 0), Qt::AltModifier);
    QCOMPARE(kept(), 4);
    // A line is told apart by its first point, listed in the board's order, so a check shows which
    // one went and not just how many are left.
    const auto starts = [this] {
        QVector<QPointF> v;
        for (const QtMeasureBoard::Entry &entry : m_pLayer->board()->entries())
            v << entry.measurement.points().first();
        return v;
    };
    moveTo(QPoint(600, 101));
    key(Qt::Key_Delete);
    QCOMPARE(starts(), (QVector<QPointF>{QPointF(500, 200), QPointF(500, 300), QPointF(500, 400)}));
    moveTo(QPoint(600, 150));
    key(Qt::Key_Delete);
    QCOMPARE(starts(), (QVector<QPointF>{QPointF(500, 200), QPointF(500, 300)}));
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(starts(), (QVector<QPointF>{QPointF(500, 200)}));
    QSignalSpy spyClosed(m_pLayer.get(), &QtMeasureLayer::closed);
    m_pPointer->press(Qt::RightButton, m_pWindow->mapToGlobal(QPoint(650, 199)));
    m_pPointer->release(Qt::RightButton, m_pWindow->mapToGlobal(QPoint(650, 199)));
    QCOMPARE(kept(), 0);
    QVERIFY(m_pLayer->isOpen());
    // With the line at y 200 gone the same spot is empty, and the press alone closes the layer, so
    // no release is sent after it.
    m_pPointer->press(Qt::RightButton, m_pWindow->mapToGlobal(QPoint(650, 199)));
    QCOMPARE(spyClosed.size(), 1);
    QVERIFY(!m_pLayer->isOpen());
}

void TestMeasureKept::escapeDropsTheDraftThenCloses()
{
    QVERIFY(open(MeasureTool::Box));
    QSignalSpy spyClosed(m_pLayer.get(), &QtMeasureLayer::closed);
    // A QPointer turns null when its window is destroyed, which lets the end of the test tell a
    // hidden window from a deleted one.
    QPointer<QtMeasureWindow> pWindow = m_pWindow;
    moveTo(QPoint(500, 100));
    m_pPointer->press(Qt::LeftButton, m_pWindow->mapToGlobal(QPoint(500, 100)));
    moveTo(QPoint(600, 200));
    QVERIFY(m_pWindow->draft().isValid());
    key(Qt::Key_Escape);
    QVERIFY(!m_pWindow->draft().isValid());
    m_pPointer->release(Qt::LeftButton, m_pWindow->mapToGlobal(QPoint(600, 200)));
    QCOMPARE(kept(), 0);
    QCOMPARE(spyClosed.size(), 0);
    key(Qt::Key_Escape);
    QCOMPARE(spyClosed.size(), 1);
    QVERIFY(!pWindow->isVisible());
    QTRY_VERIFY(!pWindow);
}

// The program's windows given are hidden before the picture is taken and
// shown again when the layer closes; one already hidden stays so.
void TestMeasureKept::ownWindowsHiddenWhileOpen()
{
    QWidget shown;
    QWidget hidden;
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    FixedScreen source(fixture(m_sizeScreen));
    QtMeasureLayer layer(&source);
    QSignalSpy spyOpened(&layer, &QtMeasureLayer::opened);
    layer.open({{QGuiApplication::primaryScreen(), unit(HundredPixels, 96.0)}},
               QtEdgeFinder::kDefaultTolerance, MeasureTool::Spacing, {&shown, &hidden});
    QVERIFY(!shown.isVisible());
    // Opening finishes later, through the event loop: the widget is hidden as soon as open()
    // returns, while the opened signal is still to come.
    QVERIFY(spyOpened.wait());
    QCOMPARE(source.pictures(), 1);
    QVERIFY(!shown.isVisible());
    layer.close();
    QVERIFY(shown.isVisible());
    QVERIFY(!hidden.isVisible());
}

// Ctrl+Shift+C: the picture with the measurements drawn on it.
void TestMeasureKept::copiesThePicture()
{
    QVERIFY(open(MeasureTool::Box));
    drag(QPoint(98, 97), QPoint(302, 252));
    // Emptied first, so that a picture left by an earlier copy cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage image =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), m_sizeScreen);
    const QImage picture = fixture(m_sizeScreen);
    QCOMPARE(image.pixel(kFrame.left(), kFrame.center().y()), QtMeasureDrawing::kLineColour.rgb());
    QCOMPARE(image.pixel(kFrame.right(), kFrame.top() + 3), QtMeasureDrawing::kLineColour.rgb());
    QCOMPARE(image.pixel(kBlueBox.center()), picture.pixel(kBlueBox.center()));
    QCOMPARE(image.copy(0, 300, 300, 300), picture.copy(0, 300, 300, 300));
}

// The answer is the path picked, relative to the temporary folder; file is where the image is then
// looked for, and saved says whether it must be there. The cancelled row looks under the proposed
// name to show that nothing was written.
void TestMeasureKept::saves_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("saved");
    const QString strProposed = QStringLiteral("Tavimet-2024-03-05-140709.png");
    QTest::newRow("as proposed") << strProposed << strProposed << true;
    QTest::newRow("a name without suffix") << "mine"
                                           << "mine.png" << true;
    QTest::newRow("cancelled") << "" << strProposed << false;
    QTest::newRow("a folder that is not there") << "missing/x.png"
                                                << "missing/x.png" << false;
}

// Ctrl+S asks where, proposing a dated name in the pictures folder, and
// saves the picture with the measurements as PNG; the toolbar says how it
// went.
void TestMeasureKept::saves()
{
    QFETCH(QString, answer);
    QFETCH(QString, file);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(open(MeasureTool::Box));
    m_pLayer->setPicturesFolder(dir.path());
    m_pLayer->setClock([] { return kNow; });
    QString strProposed;
    // Answers at once where the user would pick a file, and records the path proposed. An empty
    // answer or a missing parent window gives an empty path, which counts as cancelling. The
    // lambda refers to locals of this function, so Ctrl+S has to be pressed before it returns.
    m_pLayer->setSavePathAsker([&](QWidget *pParent, const QString &strPath) {
        strProposed = strPath;
        return answer.isEmpty() || !pParent ? QString() : dir.filePath(answer);
    });
    drag(QPoint(98, 97), QPoint(302, 252));
    key(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(strProposed, dir.filePath(QStringLiteral("Tavimet-2024-03-05-140709.png")));
    const QImage image(dir.filePath(file), "PNG");
    QCOMPARE(!image.isNull(), saved);
    // A failed save names its path in the notice as a successful one does; after cancelling the
    // notice stays empty.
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
void TestMeasureKept::eachScreenKeepsItsMeasurements()
{
    QVERIFY(open(MeasureTool::Line, {unit(HundredPixels, 96.0), unit(Centimeter, 96.0)},
                 fixture(m_sizeScreen)));
    QCOMPARE(m_pLayer->windows().size(), 2);
    QtMeasureWindow *pFirst = m_pLayer->windows().at(0);
    QtMeasureWindow *pSecond = m_pLayer->windows().at(1);
    drag(kLineStart, kLineEnd);
    QCOMPARE(copied(), QStringLiteral("500 px \u2220 ") + kMinus + QStringLiteral("53.1\u00b0"));
    QVERIFY(pFirst->renderedPicture() != fixture(m_sizeScreen));
    QCOMPARE(pSecond->renderedPicture(), fixture(m_sizeScreen));

    // The helpers go through both members, so the window and the pointer are switched together.
    m_pWindow = pSecond;
    m_pPointer = std::make_unique<TestPointer>(pSecond);
    pSecond->raise();
    drag(kLineStart, kLineEnd);
    // 500 pixels at 96 to the inch are 500 / 96 × 2.54 = 13.23 cm, shown with one decimal.
    QCOMPARE(copied(), QStringLiteral("13.2 cm \u2220 ") + kMinus + QStringLiteral("53.1\u00b0"));
    QCOMPARE(m_pLayer->board()->onScreen(0).size(), 1);
    QCOMPARE(m_pLayer->board()->onScreen(1).size(), 1);
}

// Where the platform gives no picture the layer says so, and measures still.
void TestMeasureKept::screenWithoutContent()
{
    QVERIFY(open(MeasureTool::Line, {unit(HundredPixels, 96.0)}, QImage()));
    QCOMPARE(m_pWindow->notice(), QtEdgeSnap::noScreenText());
    // Without a picture there are no edges to snap to, and the reading is the plain distance: the
    // root of 300² + 400² is 500.
    drag(kLineStart, kLineEnd);
    QCOMPARE(copied(), QStringLiteral("500 px \u2220 ") + kMinus + QStringLiteral("53.1\u00b0"));
}

// Supplies main() with an application object and runs the private slots as tests. The moc output
// is included after it because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestMeasureKept)

#include "tst_measurekept.moc"
