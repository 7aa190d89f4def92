#include "RulerWindowHelpers.h"
#include "settings/QtSettings.h"

#include "support/TestSupport.h"
#include "window/MainWindow.h"

using namespace RulerTest;

// What the ruler draws over its cached image: the indicator's inverting
// line and its value box with the reading, which hides the unit's label
// where it reaches it.
class TestIndicatorPaint : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void indicatorInvertsPixels();
    void valueText_data();
    void valueText();
    void valueTextCentredInBox_data();
    void valueTextCentredInBox();
    void indicatorOffPaintsOnlyTheImage();
    void valueBoxHidesLabel_data();
    void valueBoxHidesLabel();

private:
    QtRuler *showRuler();
    QString indicatorText(double rX, double rY);

    std::unique_ptr<MainWindow> m_pWindow;
};

void TestIndicatorPaint::init()
{
    TestSupport::settings()->resetToDefaults();
}

void TestIndicatorPaint::cleanup()
{
    m_pWindow.reset();
    TestSupport::settings()->resetToDefaults();
    QVERIFY(TestSupport::noTopLevelWidgets());
}

QtRuler *TestIndicatorPaint::showRuler()
{
    return showRulerWindow(m_pWindow);
}

QString TestIndicatorPaint::indicatorText(double rX, double rY)
{
    return indicatorTextAt(*m_pWindow->findChild<QtRuler *>(), QPointF(rX, rY));
}

// The line under the pointer inverts what the cached image has there, from
// one long edge to the other; the rest of the ruler outside the box stays.
void TestIndicatorPaint::indicatorInvertsPixels()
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

void TestIndicatorPaint::valueText_data()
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

void TestIndicatorPaint::valueText()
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

void TestIndicatorPaint::valueTextCentredInBox_data()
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
void TestIndicatorPaint::valueTextCentredInBox()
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
void TestIndicatorPaint::indicatorOffPaintsOnlyTheImage()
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

void TestIndicatorPaint::valueBoxHidesLabel_data()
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
void TestIndicatorPaint::valueBoxHidesLabel()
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

TAVIMET_TEST_MAIN(TestIndicatorPaint)
#include "tst_indicatorpaint.moc"
