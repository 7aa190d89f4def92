#include "RulerWindowHelpers.h"
#include "settings/QtSettings.h"

#include "support/TestSupport.h"
#include "window/MainWindow.h"

using namespace RulerTest;

// What the ruler draws into its cached image: the scale (ticks, numbers,
// label) over the gradient, horizontal and vertical.
class TestRulerPaint : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ticksAtBothEdges_data();
    void ticksAtBothEdges();
    void numbersBesideNumberedTicks_data();
    void numbersBesideNumberedTicks();
    void gradientCorners_data();
    void gradientCorners();
    void verticalDirection_data();
    void verticalDirection();

private:
    QtRuler *showRuler();
    QString indicatorText(double rX, double rY);

    std::unique_ptr<MainWindow> m_pWindow;
};

void TestRulerPaint::init()
{
    TestSupport::settings()->resetToDefaults();
}

void TestRulerPaint::cleanup()
{
    m_pWindow.reset();
    TestSupport::settings()->resetToDefaults();
    QVERIFY(TestSupport::noTopLevelWidgets());
}

QtRuler *TestRulerPaint::showRuler()
{
    return showRulerWindow(m_pWindow);
}

QString TestRulerPaint::indicatorText(double rX, double rY)
{
    return indicatorTextAt(*m_pWindow->findChild<QtRuler *>(), QPointF(rX, rY));
}

void TestRulerPaint::ticksAtBothEdges_data()
{
    QTest::addColumn<int>("metric");
    QTest::newRow("hundred pixels") << 0;
    QTest::newRow("centimetre") << 1;
    QTest::newRow("inch") << 2;
    QTest::newRow("unknown unit") << -3;
}

// Every tick stands at its column from both long edges with its length; no
// other column carries ink at the edges.
void TestRulerPaint::ticksAtBothEdges()
{
    QFETCH(int, metric);
    TestSupport::settings()->setValue(Settings::kMetric, Metric(metric));
    QtRuler *pRuler = showRuler();
    QVERIFY(pRuler);
    const QImage &image = pRuler->image();
    QCOMPARE(image.size(), pRuler->size());
    const int nBottom = image.height() - 1;

    const QVector<Tick> vTicks =
        expectedTicks(scaleOf(*pRuler), metric, Qt::Horizontal, pRuler->width());
    QVERIFY(vTicks.size() > 16);
    QSet<int> setColumns;
    for (const Tick &tick : vTicks) {
        // An aliased line covers the pixels that contain its points.
        const int nX = qFloor(tick.rPosition);
        const int nTopEnd = qFloor(tick.rLength);
        const int nBottomStart = qFloor(image.height() - tick.rLength);
        setColumns.insert(nX);
        for (int nY = 0; nY <= nTopEnd; ++nY)
            QVERIFY2(isInk(image.pixel(nX, nY)),
                     qPrintable(QStringLiteral("%1,%2").arg(nX).arg(nY)));
        for (int nY = nBottomStart; nY <= nBottom; ++nY)
            QVERIFY2(isInk(image.pixel(nX, nY)),
                     qPrintable(QStringLiteral("%1,%2").arg(nX).arg(nY)));
        if (!tick.bNumbered) { // a numbered tick has its number right below
            QVERIFY(!isInk(image.pixel(nX, nTopEnd + 1)));
            QVERIFY(!isInk(image.pixel(nX, nBottomStart - 1)));
        }
    }
    for (int nX = 0; nX < image.width(); ++nX) {
        QCOMPARE(isInk(image.pixel(nX, 0)), setColumns.contains(nX));
        QCOMPARE(isInk(image.pixel(nX, nBottom)), setColumns.contains(nX));
    }
}

void TestRulerPaint::numbersBesideNumberedTicks_data()
{
    QTest::addColumn<int>("metric");
    QTest::addColumn<QString>("label");
    QTest::newRow("hundred pixels") << 0 << "100 px";
    QTest::newRow("centimetre") << 1 << "Cm";
    QTest::newRow("inch") << 2 << "Inch";
    QTest::newRow("unknown unit") << 9 << "Cm";
}

// Each numbered tick gets its number twice, centred on the tick just inside
// its inner end at both edges; the bold label starts at the zero.
void TestRulerPaint::numbersBesideNumberedTicks()
{
    QFETCH(int, metric);
    QFETCH(QString, label);
    TestSupport::settings()->setValue(Settings::kMetric, Metric(metric));
    QtRuler *pRuler = showRuler();
    QVERIFY(pRuler);
    const QtRulerScale scale = scaleOf(*pRuler);
    const double rHeight = pRuler->height();

    RecordingPaintDevice device(pRuler->size(), pRuler->logicalDpiX(), pRuler->logicalDpiY());
    {
        QPainter painter(&device);
        pRuler->scaleDrawing().draw(&painter, pRuler->model()->frame());
    }
    const QVector<PaintRecord> vTexts = device.records(PaintRecord::Text);
    QVector<Tick> vNumbered;
    for (const Tick &tick : expectedTicks(scale, metric, Qt::Horizontal, pRuler->width()))
        if (tick.bNumbered)
            vNumbered.append(tick);
    QCOMPARE(vTexts.size(), 2 * vNumbered.size() + 1);

    const QImage &image = pRuler->image();
    for (int k = 0; k < vNumbered.size(); ++k) {
        const Tick &tick = vNumbered.at(k);
        for (int nEdge = 0; nEdge < 2; ++nEdge) {
            const PaintRecord &text = vTexts.at(2 * k + nEdge);
            QCOMPARE(text.strText, QString::number(k));
            const QFontMetricsF metrics(text.font, pRuler);
            const double rCentre =
                text.ptPosition.x() + metrics.horizontalAdvance(text.strText) / 2;
            QVERIFY2(qAbs(rCentre - tick.rPosition) < 1.0, qPrintable(text.strText));
            const double rTop = text.ptPosition.y() - metrics.ascent();
            const double rBottom = text.ptPosition.y() + metrics.descent();
            if (nEdge == 0)
                QVERIFY(qAbs(rTop - tick.rLength) < 1.0);
            else
                QVERIFY(qAbs(rBottom - (rHeight - tick.rLength)) < 1.0);
        }
        // And the number shows in the image: ink below the tick's inner end.
        const QFontMetrics metrics(vTexts.at(2 * k).font, pRuler);
        const QRect rectBand(qFloor(tick.rPosition) - 2, qCeil(tick.rLength) + 1, 5,
                             metrics.height() - 1);
        bool bInk = false;
        for (int nY = rectBand.top(); nY <= rectBand.bottom(); ++nY)
            for (int nX = rectBand.left(); nX <= rectBand.right(); ++nX)
                bInk = bInk || isInk(image.pixel(nX, nY));
        QVERIFY2(bInk, qPrintable(QString::number(k)));
    }

    const PaintRecord &labelText = vTexts.last();
    QCOMPARE(labelText.strText, label);
    QCOMPARE(labelText.font.weight(), int(QFont::Bold));
    QVERIFY(qAbs(labelText.ptPosition.x() - scale.margin(Qt::Horizontal)) < 1.0);
    QVERIFY(!vTexts.first().font.bold());
    QCOMPARE(vTexts.first().font.styleStrategy() & QFont::PreferAntialias, QFont::PreferAntialias);
}

void TestRulerPaint::gradientCorners_data()
{
    QTest::addColumn<QColor>("background1");
    QTest::addColumn<QColor>("background2");
    QTest::newRow("defaults") << QColor(0xff, 0xff, 0x00) << QColor(0xff, 0xff, 0x7f);
    QTest::newRow("red to blue") << QColor(Qt::red) << QColor(Qt::blue);
    QTest::newRow("green to white") << QColor(0, 160, 0) << QColor(Qt::white);
}

// The first colour at the top-left corner, the second at the bottom-right.
void TestRulerPaint::gradientCorners()
{
    QFETCH(QColor, background1);
    QFETCH(QColor, background2);
    QtApplication *pApp = TestSupport::application();
    pApp->settings()->setValue(Settings::kBackground1, background1);
    pApp->settings()->setValue(Settings::kBackground2, background2);
    QtRuler *pRuler = showRuler();
    QVERIFY(pRuler);
    const QImage image = renderRuler(*pRuler);
    const auto near = [](QRgb rgb, const QColor &c) {
        constexpr int kTolerance = 3;
        return qAbs(qRed(rgb) - c.red()) <= kTolerance &&
               qAbs(qGreen(rgb) - c.green()) <= kTolerance &&
               qAbs(qBlue(rgb) - c.blue()) <= kTolerance;
    };
    const QPoint ptLast(image.width() - 1, image.height() - 1);
    // The top-left corner carries the indicator's line until the pointer moves.
    pRuler->model()->movePointer(QPointF(pRuler->width() / 2, 0));
    const QImage moved = renderRuler(*pRuler);
    QVERIFY2(near(moved.pixel(0, 0), background1), qPrintable(QColor(moved.pixel(0, 0)).name()));
    QVERIFY2(near(image.pixel(ptLast), background2),
             qPrintable(QColor(image.pixel(ptLast)).name()));
    QVERIFY(near(pRuler->image().pixel(0, 0), background1));
}

void TestRulerPaint::verticalDirection_data()
{
    QTest::addColumn<bool>("upward");
    QTest::newRow("downward") << false;
    QTest::newRow("upward") << true;
}

// A downward ruler counts from its top edge with its first edge on the
// right; an upward one from its bottom edge with its first edge on the left.
// Numbers and label turn with the scale.
void TestRulerPaint::verticalDirection()
{
    QFETCH(bool, upward);
    QtApplication *pApp = TestSupport::application();
    pApp->settings()->setValue(Settings::kVerticalUp, upward);
    QtRuler *pRuler = showRuler();
    QVERIFY(pRuler);
    pRuler->model()->setOrientation(Qt::Vertical);
    QCOMPARE(m_pWindow->width(), pRuler->logicalDpiX());
    QTRY_COMPARE(pRuler->size(), rulerArea(*m_pWindow));
    QTRY_COMPARE(pRuler->image().size(), pRuler->size());
    const int nHeight = pRuler->height();
    const QtRulerScale scale = scaleOf(*pRuler);
    const double rMargin = scale.margin(Qt::Vertical);
    // Widget row of a place along the scale.
    const auto row = [&](double rAlong) { return upward ? nHeight - rAlong : rAlong; };

    // Only the numbered ticks reach 4 mm in from either long edge.
    const QImage &image = pRuler->image();
    const int nDepth = qFloor(scale.across(Qt::Vertical) * 40) - 1;
    QVector<int> vRows;
    for (const Tick &tick : expectedTicks(scale, 1, Qt::Vertical, nHeight))
        if (tick.bNumbered)
            vRows.append(qFloor(row(tick.rPosition)));
    for (int nColumn : {nDepth, image.width() - 1 - nDepth}) {
        QVector<int> vInk;
        for (int nY = 0; nY < nHeight; ++nY)
            if (isInk(image.pixel(nColumn, nY)))
                vInk.append(nY);
        QCOMPARE(vInk.size(), vRows.size());
        for (int i = 0; i < vRows.size(); ++i) {
            const int nExpected = upward ? vRows.at(vRows.size() - 1 - i) : vRows.at(i);
            QVERIFY2(qAbs(vInk.at(i) - nExpected) <= 1, qPrintable(QString::number(vInk.at(i))));
        }
    }

    // The first tick line starts at the first edge; text runs along the scale.
    RecordingPaintDevice device(pRuler->size(), pRuler->logicalDpiX(), pRuler->logicalDpiY());
    {
        QPainter painter(&device);
        pRuler->scaleDrawing().draw(&painter, pRuler->model()->frame());
    }
    const PaintRecord firstLines = device.records(PaintRecord::Lines).first();
    const QPointF ptFirst = firstLines.map(firstLines.vLines.first().p1());
    QCOMPARE(ptFirst, QPointF(upward ? 0 : pRuler->width(), row(rMargin)));
    for (const PaintRecord &text : device.records(PaintRecord::Text)) {
        const QPointF ptReading = text.map(QPointF(1, 0)) - text.map(QPointF(0, 0));
        QCOMPARE(ptReading, QPointF(0, upward ? -1 : 1));
    }

    // The value grows as the pointer moves along the scale's direction.
    const double rMiddle = nHeight / 2.0;
    const double rStep = upward ? -50 : 50;
    const double rNear = indicatorText(40, rMiddle).toDouble();
    const double rFar = indicatorText(40, rMiddle + rStep).toDouble();
    QVERIFY2(rFar > rNear, qPrintable(QStringLiteral("%1 %2").arg(rNear).arg(rFar)));
    QCOMPARE(indicatorText(40, row(rMargin)), QStringLiteral("0.0"));
    QCOMPARE(indicatorText(40, row(0)), QStringLiteral("-0.4"));
}

TAVIMET_TEST_MAIN(TestRulerPaint)
#include "tst_rulerpaint.moc"
