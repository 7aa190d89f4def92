#include "ruler/QtRuler.h"

#include "app/QtApplication.h"
#include "app/QtCalibrationStore.h"
#include "ruler/Metric.h"
#include "ruler/QtRulerScale.h"

#include <QImage>
#include <QLinearGradient>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <qdrawutil.h>

namespace {

constexpr QImage::Format kImageFormat = QImage::Format_RGB32;
constexpr double kAngleUpward = -90.0;
constexpr double kAngleDownward = 90.0;
constexpr double kHalf = 0.5;
// The value box keeps about 1 mm above and below its text and 2 mm beside it.
constexpr double kBoxMarginDivisor = 25.0;
constexpr int kBoxMarginBesideFactor = 2;
constexpr int kBoxLineWidth = 1;
constexpr int kValuePrecision = 1;
constexpr double kInchesPerMetre = 100.0 / 2.54;
constexpr int kMarkerLineWidth = 1;
// What the indicator may touch beyond its shapes' rectangles: the line's
// pixel either side of a fractional position, rounding of the box's corners
// and the antialiased edges of the text.
constexpr double kIndicatorSpill = 2.0;

const QPen &indicatorPen()
{
    static const QPen s_pen(Qt::white, 1);
    return s_pen;
}

// A reading in one decimal; one that rounds to zero shows no sign, whichever
// side of the zero it lies on.
QString valueText(double rValue)
{
    QString strValue = QString::number(rValue, 'f', kValuePrecision);
    if (strValue.startsWith(QLatin1Char('-')) && strValue.toDouble() == 0.0)
        strValue.remove(0, 1);
    return strValue;
}

// The whole pixel count beside a reading.
QString pixelText(double rDistance)
{
    return QStringLiteral("%1 px").arg(qRound(rDistance));
}

// A number written with the point and minus sign of the C locale, in the
// user's locale instead, digit for digit.
QString localized(QString strNumber)
{
    const QLocale locale;
    strNumber.replace(QLatin1Char('.'), locale.decimalPoint());
    strNumber.replace(QLatin1Char('-'), locale.negativeSign());
    return strNumber;
}

} // namespace

QtRuler::QtRuler(QWidget *parent)
    : QWidget(parent), m_rDpiX(logicalDpiX()), m_rDpiY(logicalDpiY()), m_rTenthMmX(0.0),
      m_rTenthMmY(0.0), m_pWidget(parent ? parent : this), m_rSpacing(0.0), m_ptDelta(0, 0),
      m_ptPointer(0, 0), m_eButton(Qt::NoButton)
{
    const QtScreenMetrics metricsScreen = QtScreenMetrics::of(screen());
    m_metrics = QtScreenMetrics(logicalDpiX(), logicalDpiY(), metricsScreen.size(),
                                metricsScreen.id(), metricsScreen.physicalDpiX());
    setResolution(m_metrics.dpiX(), m_metrics.dpiY());
    loadCalibration();

    setObjectName(QStringLiteral("QtRuler"));
    setAutoFillBackground(false);
    // Every pixel asked for is painted from the cached image: nothing needs
    // to be filled beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::SizeAllCursor);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The laid-out value text keeps its shaped glyphs from paint to paint.
    m_layoutValue.setCacheEnabled(true);

    QtApplication *pApp = QtApplication::instance();
    connect(pApp->calibration(), &QtCalibrationStore::factorChanged, this,
            &QtRuler::followCalibration);
    connect(pApp, &QtApplication::changed, this, [this] {
        renderImage();
        update();
    });
    setFunctionValue();
    connect(pApp, &QtApplication::metricChanged, this, [this] {
        setFunctionValue();
        setTicks(QtApplication::instance()->orientation());
        renderImage();
        update();
    });
    newImage();
    setOrientation(pApp->orientation());
    connect(pApp, &QtApplication::orientationChanged, this, &QtRuler::onOrientationChanged);
}

QtRuler::~QtRuler() = default;

QtRulerScale QtRuler::scale() const
{
    return m_bCalibrated ? QtRulerScale(m_rDpiX, m_rDpiY, m_rFactor)
                         : QtRulerScale(m_rDpiX, m_rDpiY);
}

void QtRuler::setResolution(int nDpiX, int nDpiY)
{
    m_rDpiX = nDpiX;
    m_rDpiY = nDpiY;
    const QtRulerScale rulerScale(m_rDpiX, m_rDpiY);
    m_rTenthMmX = rulerScale.tenthMmX();
    m_rTenthMmY = rulerScale.tenthMmY();
}

void QtRuler::loadCalibration()
{
    const QtCalibrationStore *pStore = QtApplication::instance()->calibration();
    m_bCalibrated = pStore->contains(m_metrics.id());
    m_rFactor = pStore->factor(m_metrics.id());
}

void QtRuler::followCalibration(const QString &strScreenId)
{
    if (strScreenId != m_metrics.id())
        return;
    loadCalibration();
    setFunctionValue();
    setTicks(QtApplication::instance()->orientation());
    renderImage();
    update();
}

void QtRuler::followScreen(const QtScreenMetrics &metrics)
{
    if (!metrics.isValid())
        return;
    m_metrics = metrics;
    setResolution(metrics.dpiX(), metrics.dpiY());
    loadCalibration();
    const Qt::Orientation eOrientation = QtApplication::instance()->orientation();
    setTicks(eOrientation);
    setFunctionValue();
    // A change of size redraws the image for the new size.
    const QSize sizeBefore = size();
    fitWindow(eOrientation);
    if (size() == sizeBefore) {
        newImage();
        renderImage();
    }
    update();
    emit screenMetricsChanged();
}

// Thickness of one logical inch and the length limit of the screen; the
// length stays as it is where the new limits allow it.
void QtRuler::fitWindow(Qt::Orientation eOrientation)
{
    const QSize sizeScreen = m_metrics.size();
    if (eOrientation == Qt::Horizontal) {
        const int nDpiY = m_metrics.dpiY();
        m_pWidget->setFixedHeight(nDpiY);
        m_pWidget->setMaximumWidth(sizeScreen.width());
        m_pWidget->resize(m_pWidget->width(), nDpiY);
    } else {
        const int nDpiX = m_metrics.dpiX();
        m_pWidget->setMaximumHeight(sizeScreen.height());
        m_pWidget->setFixedWidth(nDpiX);
        m_pWidget->resize(nDpiX, m_pWidget->height());
    }
}

void QtRuler::setOrientation(Qt::Orientation eOrientation)
{
    const QSize sizeScreen = m_metrics.size();
    if (eOrientation == Qt::Horizontal)
        layOutHorizontal(sizeScreen);
    else
        layOutVertical(sizeScreen);
    installPainters(eOrientation);
    m_eLaidOut = eOrientation;
    setFunctionValue();
    renderImage();
}

void QtRuler::onOrientationChanged(Qt::Orientation eOrientation)
{
    // The indicator and the vertical direction arrive with the unchanged
    // orientation: they re-choose the painters and keep the window's size,
    // which the user may have set with the grips.
    const QtApplication *pApp = QtApplication::instance();
    const bool bFlagsChanged =
        pApp->indicator() != m_bIndicatorShown || pApp->verticalUp() != m_bUpward;
    if (eOrientation != m_eLaidOut || !bFlagsChanged) {
        setOrientation(eOrientation);
        return;
    }
    installPainters(eOrientation);
    renderImage();
    update();
}

void QtRuler::setTicks(Qt::Orientation eOrientation)
{
    const int eMetric = QtApplication::instance()->metric();
    const QtRulerScale rulerScale = scale();
    m_vTicks = rulerScale.ticks(eMetric, eOrientation);
    m_rSpacing = rulerScale.spacing(eMetric, eOrientation);
}

void QtRuler::setFunctionValue()
{
    const QtApplication *pApp = QtApplication::instance();
    m_fnValue = scale().valueFunction(pApp->metric(), pApp->orientation());
}

void QtRuler::layOutHorizontal(const QSize &sizeScreen)
{
    const int nDpiY = m_metrics.dpiY();
    m_pWidget->setFixedHeight(nDpiY);
    m_pWidget->setMaximumWidth(sizeScreen.width());
    m_pWidget->resize(sizeScreen.width() / 2, nDpiY);
    setTicks(Qt::Horizontal);
}

void QtRuler::layOutVertical(const QSize &sizeScreen)
{
    const int nDpiX = m_metrics.dpiX();
    m_pWidget->setMaximumHeight(sizeScreen.height());
    m_pWidget->setFixedWidth(nDpiX);
    m_pWidget->resize(nDpiX, sizeScreen.height() / 2);
    setTicks(Qt::Vertical);
}

void QtRuler::installPainters(Qt::Orientation eOrientation)
{
    const QtApplication *pApp = QtApplication::instance();
    const bool bUpward = pApp->verticalUp();
    if (eOrientation == Qt::Horizontal) {
        m_fnIndicatorPlace = [this] { return placeHorizontal(); };
        m_fnScale = [this](QPainter *pPainter) { paintScaleHorizontal(pPainter); };
        m_fnDistance = [this](const QPointF &pt) {
            return pt.x() - scale().margin(Qt::Horizontal);
        };
    } else if (bUpward) {
        m_fnIndicatorPlace = [this] { return placeUpward(); };
        m_fnScale = [this](QPainter *pPainter) { paintScaleUpward(pPainter); };
        m_fnDistance = [this](const QPointF &pt) {
            return height() - pt.y() - scale().margin(Qt::Vertical);
        };
    } else {
        m_fnIndicatorPlace = [this] { return placeDownward(); };
        m_fnScale = [this](QPainter *pPainter) { paintScaleDownward(pPainter); };
        m_fnDistance = [this](const QPointF &pt) { return pt.y() - scale().margin(Qt::Vertical); };
    }
    m_bIndicatorShown = pApp->indicator();
    m_bUpward = bUpward;
    if (m_bIndicatorShown) {
        m_fnIndicator = [this](QPainter *pPainter) { paintIndicator(pPainter); };
        m_fnIndicatorRect = [this] { return indicatorRect(); };
    } else {
        m_fnIndicator = [](QPainter *) {};
        m_fnIndicatorRect = [] { return QRect(); };
    }
}

// Under the upward transformation a point (x, y) of the drawing lands at
// (y, H - x) of the widget; under the downward one at (W - y, x).
QTransform QtRuler::upward() const
{
    return QTransform().translate(0, height()).rotate(kAngleUpward);
}

QTransform QtRuler::downward() const
{
    return QTransform().translate(width(), 0).rotate(kAngleDownward);
}

void QtRuler::paintScaleHorizontal(QPainter *pPainter)
{
    const double rMarginX = scale().margin(Qt::Horizontal);
    drawScale(pPainter, rMarginX, width() - rMarginX, height());
}

void QtRuler::paintScaleUpward(QPainter *pPainter)
{
    const double rMarginY = scale().margin(Qt::Vertical);
    pPainter->save();
    pPainter->setTransform(upward(), true);
    drawScale(pPainter, rMarginY, height() - rMarginY, width());
    pPainter->restore();
}

void QtRuler::paintScaleDownward(QPainter *pPainter)
{
    const double rMarginY = scale().margin(Qt::Vertical);
    pPainter->save();
    pPainter->setTransform(downward(), true);
    drawScale(pPainter, rMarginY, height() - rMarginY, width());
    pPainter->restore();
}

QtRuler::IndicatorPlace QtRuler::placeHorizontal() const
{
    return {QTransform(), scale().margin(Qt::Horizontal), m_ptPointer.x(),
            static_cast<double>(height()), static_cast<double>(width())};
}

QtRuler::IndicatorPlace QtRuler::placeUpward() const
{
    return {upward(), scale().margin(Qt::Vertical), height() - m_ptPointer.y(),
            static_cast<double>(width()), static_cast<double>(height())};
}

QtRuler::IndicatorPlace QtRuler::placeDownward() const
{
    return {downward(), scale().margin(Qt::Vertical), m_ptPointer.y(), static_cast<double>(width()),
            static_cast<double>(height())};
}

void QtRuler::paintIndicator(QPainter *pPainter)
{
    const IndicatorPlace place = m_fnIndicatorPlace();
    pPainter->save();
    pPainter->setTransform(place.transform, true);
    drawIndicator(pPainter, place.rStart, place.rPosition, place.rThickness, place.rLength);
    pPainter->restore();
}

QRect QtRuler::indicatorRect()
{
    const IndicatorPlace place = m_fnIndicatorPlace();
    return place.transform.mapRect(indicatorBounds(place)).toAlignedRect();
}

// Everything drawIndicator draws where the pointer stands lies in here, in
// the drawing's coordinates: the line across the ruler, the value box and
// the text in it. The marker line is not: it stands still while the pointer
// moves, and setting or clearing it repaints the whole ruler.
QRectF QtRuler::indicatorBounds(const IndicatorPlace &place)
{
    const QRectF rectLine(place.rPosition, 0, 0, place.rThickness);
    const QRectF rectBox = valueBox(place.rStart, place.rPosition, place.rThickness, place.rLength);
    const QRectF rectText = m_rectValueInk.translated(valueTextOrigin(rectBox));
    return (rectLine | rectBox | rectText)
        .adjusted(-kIndicatorSpill, -kIndicatorSpill, kIndicatorSpill, kIndicatorSpill);
}

void QtRuler::renderImage()
{
    updateTextAndBackground();
    if (m_pImage->isNull())
        return;
    QPainter painter(m_pImage.get());
    const QRect rect(QPoint(0, 0), QPoint(m_pImage->width() - 1, m_pImage->height() - 1));
    painter.fillRect(rect, m_brushGradient);
    m_fnScale(&painter);
}

void QtRuler::updateTextAndBackground()
{
    const QtApplication *pApp = QtApplication::instance();
    m_fontLabel = pApp->textFont();
    m_fontLabel.setStyleStrategy(QFont::PreferAntialias);
    m_fontMetrics = QFontMetrics(m_fontLabel);
    // The value text is laid out in the font the paint's painter uses, the
    // label font resolved for the widget.
    m_layoutValue.setFont(QFont(m_fontLabel, this));
    // A value text is never empty: the next one is measured and laid out afresh.
    m_strValue.clear();

    QLinearGradient gradient(QPointF(0, 0), QPointF(m_pImage->width() - 1, m_pImage->height() - 1));
    gradient.setColorAt(0, pApp->background1());
    gradient.setColorAt(1, pApp->background2());
    m_brushGradient = QBrush(gradient);
}

void QtRuler::drawScale(QPainter *pPainter, double rStart, double rEnd, double rThickness)
{
    pPainter->setPen(QtApplication::instance()->textColor());
    pPainter->setFont(m_fontLabel);
    const int nSize = m_vTicks.size();
    int nNumber = 0;
    int nTick = 0;
    for (double rX = rStart; rEnd > rX; rX += m_rSpacing, ++nTick) {
        const double rLength = m_vTicks.at(nTick % nSize);
        drawTicks(pPainter, rX, rLength, rThickness);
        if (nTick % nSize == 0)
            drawNumbers(pPainter, rX, rLength, rThickness, nNumber++);
    }
    drawLabel(pPainter, rStart, rThickness);
}

void QtRuler::drawTicks(QPainter *pPainter, double rX, double rLength, double rThickness)
{
    pPainter->drawLine(QLineF(rX, 0, rX, rLength));
    pPainter->drawLine(QLineF(rX, rThickness - rLength, rX, rThickness));
}

void QtRuler::drawNumbers(QPainter *pPainter, double rX, double rLength, double rThickness,
                          int nNumber)
{
    const QString strNumber = QString::number(nNumber);
    pPainter->drawText(QRectF(rX, rLength, 0, 0),
                       Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, strNumber);
    pPainter->drawText(QRectF(rX, rThickness - rLength, 0, 0),
                       Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, strNumber);
}

void QtRuler::drawLabel(QPainter *pPainter, double rStart, double rThickness)
{
    QFont fontBold = m_fontLabel;
    fontBold.setWeight(QFont::Bold);
    pPainter->setFont(fontBold);
    pPainter->drawText(QRectF(rStart, rThickness * kHalf, 0, 0),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                       scale().labelFor(QtApplication::instance()->metric()));
}

// Whatever this draws where the pointer stands must lie inside
// indicatorBounds, which tells a pointer movement what to repaint.
void QtRuler::drawIndicator(QPainter *pPainter, double rStart, double rPosition, double rThickness,
                            double rLength)
{
    if (m_bMarker)
        drawMarkerLine(pPainter, rStart + m_rMarker, rThickness);
    drawIndicatorLine(pPainter, rPosition, rThickness);
    pPainter->setFont(m_fontLabel);
    const QRectF rectBox = valueBox(rStart, rPosition, rThickness, rLength);
    drawValueBox(pPainter, rectBox);
    drawValueText(pPainter, rectBox);
}

// Dashed in the scale's colour, so that it stands apart from the inverting
// indicator line.
void QtRuler::drawMarkerLine(QPainter *pPainter, double rPosition, double rThickness)
{
    pPainter->save();
    pPainter->setPen(QPen(QtApplication::instance()->textColor(), kMarkerLineWidth, Qt::DashLine));
    pPainter->drawLine(QLineF(rPosition, 0, rPosition, rThickness));
    pPainter->restore();
}

void QtRuler::drawIndicatorLine(QPainter *pPainter, double rPosition, double rThickness)
{
    pPainter->save();
    pPainter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    pPainter->setPen(indicatorPen());
    pPainter->drawLine(QLineF(rPosition, 0, rPosition, rThickness));
    pPainter->restore();
}

void QtRuler::drawValueBox(QPainter *pPainter, const QRectF &rectBox)
{
    qDrawShadePanel(pPainter, rectBox.toRect(), palette(), true, kBoxLineWidth, &m_brushGradient);
}

// Centred in the box as Qt::AlignCenter centres one line: by its advance
// across and by its ascent plus descent up and down.
void QtRuler::drawValueText(QPainter *pPainter, const QRectF &rectBox)
{
    m_layoutValue.draw(pPainter, valueTextOrigin(rectBox));
}

QPointF QtRuler::valueTextOrigin(const QRectF &rectBox) const
{
    const QTextLine line = m_layoutValue.lineAt(0);
    const double rHeight = line.ascent() + line.descent();
    return QPointF(rectBox.x() + (rectBox.width() - line.horizontalAdvance()) * kHalf,
                   rectBox.y() + (rectBox.height() - rHeight) * kHalf);
}

void QtRuler::setValueText(const QString &strValue)
{
    if (strValue == m_strValue)
        return;
    m_strValue = strValue;
    m_rectValue = m_fontMetrics.boundingRect(strValue);
    m_layoutValue.setText(strValue);
    m_layoutValue.beginLayout();
    m_layoutValue.createLine();
    m_layoutValue.endLayout();
    // Glyphs may reach beyond the line's advance and height: their bounding
    // rectangle stands on the line's baseline.
    const QTextLine line = m_layoutValue.lineAt(0);
    m_rectValueInk = line.naturalTextRect() | QRectF(m_rectValue).translated(0, line.ascent());
}

// The box for the reading at a position, whose text it lays out first.
// Centred on the line and across the ruler. The longer box with the pixel
// count is kept inside the ruler at both ends, while the line stays under
// the pointer.
QRectF QtRuler::valueBox(double rStart, double rPosition, double rThickness, double rLength)
{
    setValueText(indicatorText(rPosition - rStart - markerOffset()));
    const int nMarginY = qRound(m_rDpiY / kBoxMarginDivisor);
    const int nMarginX = qRound(kBoxMarginBesideFactor * m_rDpiX / kBoxMarginDivisor);
    const double rWidth = m_rectValue.width() + 2 * nMarginX;
    const double rHeight = m_rectValue.height() + 2 * nMarginY;
    double rLeft = rPosition - rWidth * kHalf;
    if (QtApplication::instance()->showPixels())
        rLeft = qMax(0.0, qMin(rLeft, rLength - rWidth));
    return QRectF(rLeft, rThickness * kHalf - rHeight * kHalf, rWidth, rHeight);
}

// What the value box reads for a distance along the scale: the value in the
// unit, and the pixel count beside it when the user asked for it.
QString QtRuler::indicatorText(double rDistance) const
{
    QString strText = valueText(m_fnValue(rDistance));
    if (QtApplication::instance()->showPixels())
        strText += QStringLiteral(" | ") + pixelText(rDistance);
    return strText;
}

double QtRuler::markerOffset() const
{
    return m_bMarker ? m_rMarker : 0.0;
}

void QtRuler::toggleMarker()
{
    const double rDistance = m_fnDistance(m_ptPointer);
    if (m_bMarker && m_rMarker == rDistance) {
        clearMarker();
        return;
    }
    m_bMarker = true;
    m_rMarker = rDistance;
    update();
}

void QtRuler::clearMarker()
{
    m_bMarker = false;
    m_rMarker = 0.0;
    update();
}

QString QtRuler::readingText() const
{
    const double rDistance = m_fnDistance(m_ptPointer) - markerOffset();
    const int eMetric = QtRulerScale::effectiveMetric(QtApplication::instance()->metric());
    if (eMetric == HundredPixels)
        return localized(pixelText(rDistance));
    return localized(valueText(m_fnValue(rDistance))) + QLatin1Char(' ') +
           QtRulerScale::symbol(eMetric);
}

void QtRuler::mousePressEvent(QMouseEvent *pEvent)
{
    QWidget::mousePressEvent(pEvent);
    m_eButton = pEvent->button();
    if (m_eButton == Qt::LeftButton)
        m_ptDelta = m_pWidget->pos() - pEvent->globalPos();
    if (m_eButton == Qt::MiddleButton) {
        m_ptPointer = pEvent->localPos();
        toggleMarker();
    }
}

void QtRuler::mouseReleaseEvent(QMouseEvent *pEvent)
{
    QWidget::mouseReleaseEvent(pEvent);
    m_eButton = Qt::NoButton;
}

void QtRuler::mouseMoveEvent(QMouseEvent *pEvent)
{
    QWidget::mouseMoveEvent(pEvent);
    m_ptPointer = pEvent->localPos();
    if (m_eButton == Qt::LeftButton)
        m_pWidget->move(pEvent->globalPos() + m_ptDelta);
    // Only the indicator's old and new pixels change; they are painted at
    // once, while the pointer is still there, instead of on the event loop's
    // next turn.
    repaint(QRegion(m_rectIndicator).united(m_fnIndicatorRect()));
}

// Copies the cached image where the widget needs painting, draws the
// indicator over it (clipped to the same places) and remembers where that is.
void QtRuler::paintEvent(QPaintEvent *pEvent)
{
    QWidget::paintEvent(pEvent);
    QPainter painter(this);
    for (const QRect &rect : pEvent->region())
        painter.drawImage(rect, *m_pImage, rect);
    m_fnIndicator(&painter);
    m_rectIndicator = m_fnIndicatorRect();
}

void QtRuler::resizeEvent(QResizeEvent *pEvent)
{
    QWidget::resizeEvent(pEvent);
    newImage();
    renderImage();
}

// The numbers are drawn at the ruler's resolution, whichever screen is the
// primary one.
void QtRuler::newImage()
{
    m_pImage = std::make_unique<QImage>(size(), kImageFormat);
    m_pImage->setDotsPerMeterX(qRound(m_rDpiX * kInchesPerMetre));
    m_pImage->setDotsPerMeterY(qRound(m_rDpiY * kInchesPerMetre));
}
