#include "RulerTestHelpers.h"
#include "settings/QtSettings.h"

#include "support/TestSupport.h"
#include "window/MainWindow.h"

using namespace RulerTest;

// What the ruler draws: the cached scale (ticks, numbers, label, gradient)
// and the indicator over it, horizontal and vertical.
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
    void indicatorInvertsPixels();
    void valueText_data();
    void valueText();
    void valueTextCentredInBox_data();
    void valueTextCentredInBox();
    void indicatorOffPaintsOnlyTheImage();
    void verticalDirection_data();
    void verticalDirection();
    void valueBoxHidesLabel_data();
    void valueBoxHidesLabel();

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
    m_pWindow = std::make_unique<MainWindow>(TestSupport::settings());
    m_pWindow->show();
    if (!QTest::qWaitForWindowExposed(m_pWindow.get()))
        return nullptr;
    return m_pWindow->findChild<QtRuler *>();
}

// The value box's text with the pointer at a place on the ruler.
QString TestRulerPaint::indicatorText(double rX, double rY)
{
    auto *pRuler = m_pWindow->findChild<QtRuler *>();
    pRuler->model()->movePointer(QPointF(rX, rY));
    RecordingPaintDevice device(pRuler->size(), pRuler->logicalDpiX(), pRuler->logicalDpiY());
    recordPaint(*pRuler, &device);
    const QStringList listTexts = device.texts();
    return listTexts.size() == 1 ? listTexts.first() : listTexts.join(QLatin1Char('|'));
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

// The line under the pointer inverts what the cached image has there, from
// one long edge to the other; the rest of the ruler outside the box stays.
void TestRulerPaint::indicatorInvertsPixels()
{
    QtRuler *pRuler = showRuler();
    QVERIFY(pRuler);
    constexpr int kX = 200;
    pRuler->model()->movePointer(QPointF(kX, 30));
    const QImage image = renderRuler(*pRuler);
    const QImage &cached = pRuler->image();
    const int nHeight = image.height();
    const QRgb kRgbMask = 0x00ffffff;
    for (int nY = 0; nY < nHeight; ++nY) {
        if (nY > nHeight / 4 && nY < nHeight * 3 / 4)
            continue; // the value box
        QCOMPARE(image.pixel(kX, nY) & kRgbMask, (cached.pixel(kX, nY) ^ kRgbMask) & kRgbMask);
        QCOMPARE(image.pixel(kX - 40, nY), cached.pixel(kX - 40, nY));
        QCOMPARE(image.pixel(kX + 40, nY), cached.pixel(kX + 40, nY));
    }
}

void TestRulerPaint::valueText_data()
{
    QTest::addColumn<int>("metric");
    QTest::addColumn<double>("inchesPastZero");
    QTest::addColumn<bool>("atStartingEdge");
    QTest::addColumn<QString>("text");
    QTest::newRow("cm at the starting edge") << 1 << 0.0 << true << "-0.4";
    QTest::newRow("cm at the zero") << 1 << 0.0 << false << "0.0";
    QTest::newRow("cm a hair before the zero") << 1 << -0.001 << false << "0.0";
    QTest::newRow("cm one inch past the zero") << 1 << 1.0 << false << "2.5";
    QTest::newRow("inch at the starting edge") << 2 << 0.0 << true << "-0.2";
    QTest::newRow("inch two inches past the zero") << 2 << 2.0 << false << "2.0";
    QTest::newRow("100 px at the starting edge") << 0 << 0.0 << true << "-0.2";
    QTest::newRow("100 px at the zero") << 0 << 0.0 << false << "0.0";
    QTest::newRow("unknown unit at the starting edge") << 5 << 0.0 << true << "-0.4";
}

void TestRulerPaint::valueText()
{
    QFETCH(int, metric);
    QFETCH(double, inchesPastZero);
    QFETCH(bool, atStartingEdge);
    QFETCH(QString, text);
    TestSupport::settings()->setValue(Settings::kMetric, Metric(metric));
    QtRuler *pRuler = showRuler();
    QVERIFY(pRuler);
    const double rX = atStartingEdge ? 0.0
                                     : scaleOf(*pRuler).margin(Qt::Horizontal) +
                                           inchesPastZero * pRuler->logicalDpiX();
    QCOMPARE(indicatorText(rX, 40), text);
}

void TestRulerPaint::valueTextCentredInBox_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<double>("pointerX");
    QTest::newRow("default font") << QFont() << 200.0;
    QTest::newRow("large serif, between pixels")
        << QFont(QStringLiteral("DejaVu Serif"), 23) << 333.25;
    QTest::newRow("small mono, half pixel") << QFont(QStringLiteral("DejaVu Sans Mono"), 7) << 97.5;
    QTest::newRow("odd size sans") << QFont(QStringLiteral("Liberation Sans"), 13) << 301.75;
}

// The value text sits where Qt::AlignCenter puts it in the value box: the box
// is centred on the pointer line and across the ruler, as large as the text's
// bounding rectangle with about 2 mm beside it and 1 mm above and below.
void TestRulerPaint::valueTextCentredInBox()
{
    QFETCH(QFont, font);
    QFETCH(double, pointerX);
    TestSupport::settings()->setValue(Settings::kTextFont, font);
    QtRuler *pRuler = showRuler();
    QVERIFY(pRuler);
    pRuler->model()->movePointer(QPointF(pointerX, 30));
    const int nDpiX = pRuler->logicalDpiX();
    const int nDpiY = pRuler->logicalDpiY();
    RecordingPaintDevice device(pRuler->size(), nDpiX, nDpiY);
    recordPaint(*pRuler, &device);
    const QVector<PaintRecord> vTexts = device.records(PaintRecord::Text);
    QCOMPARE(vTexts.size(), 1);

    QFont fontLabel = font;
    fontLabel.setStyleStrategy(QFont::PreferAntialias);
    const QString strText = vTexts.first().strText;
    const QRect rectText = QFontMetrics(fontLabel).boundingRect(strText);
    const double rWidth = rectText.width() + 2 * qRound(2 * nDpiX / 25.0);
    const double rHeight = rectText.height() + 2 * qRound(nDpiY / 25.0);
    const QRectF rectBox(pointerX - rWidth / 2, pRuler->height() / 2.0 - rHeight / 2, rWidth,
                         rHeight);
    RecordingPaintDevice reference(pRuler->size(), nDpiX, nDpiY);
    {
        QPainter painter(&reference);
        painter.setFont(fontLabel);
        painter.drawText(rectBox, Qt::AlignCenter, strText);
    }
    QCOMPARE(reference.records(PaintRecord::Text).size(), 1);
    QCOMPARE(vTexts.first().ptPosition, reference.records(PaintRecord::Text).first().ptPosition);
    QCOMPARE(vTexts.first().font, reference.records(PaintRecord::Text).first().font);
}

// With the indicator switched off a paint is the cached image and nothing
// else; switched on, it adds the inverting line and the box in the palette's
// text colour rather than the scale's.
void TestRulerPaint::indicatorOffPaintsOnlyTheImage()
{
    QtApplication *pApp = TestSupport::application();
    pApp->settings()->setValue(Settings::kTextColor, Qt::red);
    QtRuler *pRuler = showRuler();
    QVERIFY(pRuler);
    RecordingPaintDevice device(pRuler->size(), pRuler->logicalDpiX(), pRuler->logicalDpiY());

    recordPaint(*pRuler, &device);
    const QVector<PaintRecord> vLines = device.records(PaintRecord::Lines);
    QVERIFY(!vLines.isEmpty());
    QCOMPARE(vLines.first().eMode, QPainter::RasterOp_SourceXorDestination);
    QCOMPARE(vLines.first().cPen, QColor(Qt::white));
    QCOMPARE(device.records(PaintRecord::Text).size(), 1);
    QCOMPARE(device.records(PaintRecord::Text).first().cPen,
             pRuler->palette().color(QPalette::WindowText));

    pApp->settings()->setValue(Settings::kIndicator, false);
    device.clear();
    recordPaint(*pRuler, &device);
    QCOMPARE(device.records().size(), 1);
    QCOMPARE(device.records().first().eKind, PaintRecord::Image);
    QCOMPARE(device.records().first().rect, QRectF(QPointF(0, 0), pRuler->size()));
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

void TestRulerPaint::valueBoxHidesLabel_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("upward");
    QTest::addColumn<int>("metric");
    QTest::addColumn<double>("pastZero");
    QTest::newRow("horizontal, 100 px") << int(Qt::Horizontal) << false << 0 << 2.0;
    QTest::newRow("horizontal, 100 px, box further on")
        << int(Qt::Horizontal) << false << 0 << 20.0;
    QTest::newRow("horizontal, cm") << int(Qt::Horizontal) << false << 1 << 2.0;
    QTest::newRow("downward, 100 px") << int(Qt::Vertical) << false << 0 << 2.0;
    QTest::newRow("upward, 100 px") << int(Qt::Vertical) << true << 0 << 2.0;
    QTest::newRow("upward, inch") << int(Qt::Vertical) << true << 2 << 2.0;
}

// A value box that reaches the unit's label at the zero hides the whole
// label: no piece of it shows beside the box, where it would read as part
// of the value ("0.1" beside " px").
void TestRulerPaint::valueBoxHidesLabel()
{
    QFETCH(int, orientation);
    QFETCH(bool, upward);
    QFETCH(int, metric);
    QFETCH(double, pastZero);
    QtApplication *pApp = TestSupport::application();
    pApp->settings()->setValue(Settings::kMetric, Metric(metric));
    pApp->settings()->setValue(Settings::kVerticalUp, upward);
    QtRuler *pRuler = showRuler();
    QVERIFY(pRuler);
    pRuler->model()->setOrientation(Qt::Orientation(orientation));
    QTRY_COMPARE(pRuler->size(), rulerArea(*m_pWindow));
    QTRY_COMPARE(pRuler->image().size(), pRuler->size());
    const bool bHorizontal = orientation == Qt::Horizontal;
    const QSize size = pRuler->size();
    const int nLength = bHorizontal ? size.width() : size.height();
    const int nThickness = bHorizontal ? size.height() : size.width();
    // A widget pixel from a place along the scale and across the ruler.
    const auto pixel = [&](double rAlong, double rAcross) {
        if (bHorizontal)
            return QPointF(rAlong, rAcross).toPoint();
        return upward ? QPointF(rAcross, size.height() - rAlong).toPoint()
                      : QPointF(size.width() - rAcross, rAlong).toPoint();
    };
    const double rZero = scaleOf(*pRuler).margin(Qt::Orientation(orientation));
    const auto renderAt = [&](double rAlong) {
        pRuler->model()->movePointer(pixel(rAlong, nThickness / 4.0));
        return renderRuler(*pRuler);
    };

    // The label alone: ink half-way across near the zero, the box far away.
    const QImage imageLabel = renderAt(nLength * 0.75);
    // The box as the reading lays it out: its text's bounding rectangle
    // with about 2 mm beside it and 1 mm above and below, centred on the
    // pointer but kept inside the ruler.
    const double rPointer = rZero + pastZero;
    const QString strText =
        indicatorText(pixel(rPointer, nThickness / 4.0).x(), pixel(rPointer, nThickness / 4.0).y());
    QFont fontLabel = pApp->settings()->value(Settings::kTextFont);
    fontLabel.setStyleStrategy(QFont::PreferAntialias);
    const QRect rectText = QFontMetrics(fontLabel).boundingRect(strText);
    const int nDpi = pRuler->logicalDpiX();
    const double rWidth = rectText.width() + 2 * qRound(2 * nDpi / 25.0);
    const double rHeight = rectText.height() + 2 * qRound(nDpi / 25.0);
    const double rLeft = qMax(0.0, rPointer - rWidth / 2);
    const QRectF rectBox(rLeft, nThickness / 2.0 - rHeight / 2, rWidth, rHeight);
    const QImage imageBox = renderAt(rPointer);

    // The label's line, bold, from the zero and centred across the ruler.
    QFont fontBold = fontLabel;
    fontBold.setWeight(QFont::Bold);
    const QFontMetrics metricsBold(fontBold);
    const QString strLabel = scaleOf(*pRuler).labelFor(Metric(metric));
    const QRectF rectLabel(rZero, nThickness / 2.0 - metricsBold.height() / 2.0,
                           metricsBold.horizontalAdvance(strLabel), metricsBold.height());
    int nLabelInk = 0;
    for (int nAlong = qFloor(rectLabel.left()); nAlong <= qCeil(rectLabel.right()); ++nAlong) {
        for (int nAcross = qFloor(rectLabel.top()); nAcross <= qCeil(rectLabel.bottom());
             ++nAcross) {
            const QPoint pt = pixel(nAlong, nAcross);
            if (!isInk(imageLabel.pixel(pt)))
                continue;
            ++nLabelInk;
            if (rectBox.adjusted(-2, -2, 2, 2).contains(QPointF(nAlong, nAcross)))
                continue;
            QVERIFY2(!isInk(imageBox.pixel(pt)),
                     qPrintable(QStringLiteral("a piece of the label at %1,%2 beside \"%3\"")
                                    .arg(pt.x())
                                    .arg(pt.y())
                                    .arg(strText)));
        }
    }
    QVERIFY(nLabelInk > 0);
}

TAVIMET_TEST_MAIN(TestRulerPaint)
#include "tst_rulerpaint.moc"
