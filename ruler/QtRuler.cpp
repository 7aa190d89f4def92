#include "ruler/QtRuler.h"

#include "app/QtApplication.h"
#include "app/QtCalibrationStore.h"
#include "app/QtCustomScaleStore.h"
#include "platform/QtScreenSource.h"
#include "ruler/Metric.h"
#include "ruler/QtEdgeSnap.h"
#include "ruler/QtRulerPlacement.h"
#include "ruler/QtRulerScale.h"
#include "ruler/QtRulerUnit.h"

#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QtMath>

#include <cmath>

namespace {

constexpr QImage::Format kImageFormat = QImage::Format_RGB32;
constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kInchesPerMetre = kMillimetresPerMetre / kMmPerInch;

} // namespace

QtRuler::QtRuler(QtScreenSource &source, QtClock &clock, QWidget *parent)
    : QWidget(parent), m_pWidget(parent ? parent : this), m_source(source)
{
    const QtScreenMetrics metricsScreen = QtScreenMetrics::of(screen());
    m_metrics =
        QtScreenMetrics(logicalDpiX(), logicalDpiY(), metricsScreen.size(), metricsScreen.id(),
                        metricsScreen.physicalDpiX(), metricsScreen.previousId());

    setObjectName(QStringLiteral("QtRuler"));
    setAutoFillBackground(false);
    // Every pixel asked for is painted from the cached image: nothing needs
    // to be filled beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::SizeAllCursor);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    invalidate(Resolution | Painters | Layout);
    rebuild();

    QtApplication *pApp = QtApplication::instance();
    connect(pApp->calibration(), &QtCalibrationStore::factorChanged, this,
            &QtRuler::followCalibration);
    const auto fnRebuild = [this](unsigned nStale) {
        return [this, nStale] {
            invalidate(nStale);
            rebuild();
        };
    };
    connect(pApp, &QtApplication::changed, this, fnRebuild(Image));
    connect(pApp, &QtApplication::metricChanged, this, fnRebuild(Scale));
    connect(pApp, &QtApplication::orientationChanged, this, &QtRuler::setOrientation);
    // The indicator and the vertical direction keep the window's size, which
    // the user may have set with the grips.
    connect(pApp, &QtApplication::indicatorChanged, this, fnRebuild(Painters));
    connect(pApp, &QtApplication::verticalUpChanged, this, fnRebuild(Painters));

    m_pEdgeSnap = new QtEdgeSnap(this, source, clock);
    m_pEdgeSnap->setTolerance(pApp->edgeTolerance());
    m_pEdgeSnap->setEnabled(pApp->snapToEdges());
    connect(pApp, &QtApplication::edgeToleranceChanged, m_pEdgeSnap, &QtEdgeSnap::setTolerance);
    connect(pApp, &QtApplication::snapToEdgesChanged, this, &QtRuler::followSnapping);
    // A custom scale and pixels at 100 % change what a distance reads.
    connect(pApp->customScale(), &QtCustomScaleStore::scaleChanged, this, fnRebuild(Scale));
    connect(pApp, &QtApplication::pixelsAt100Changed, this, fnRebuild(Scale));
}

QtRuler::~QtRuler() = default;

// The orientation is the application's; the signal that calls this carries
// it. The window keeps its length where the screen allows it, and a new
// orientation keeps it on its screen along that length.
void QtRuler::setOrientation(Qt::Orientation)
{
    const Qt::Orientation eBefore = m_eSized;
    invalidate(Scale | Painters | Fit);
    rebuild();
    if (m_eSized != eBefore)
        keepLengthOnScreen();
}

// A length kept from the other orientation may reach past the screen's
// edge from where the window is: it moves back along the ruler, so that
// its far end and grip stay in reach.
void QtRuler::keepLengthOnScreen()
{
    const QScreen *pScreen = m_pWidget->screen();
    if (!pScreen)
        return;
    const QRect rectScreen = pScreen->geometry();
    const QRect rectWindow = m_pWidget->frameGeometry();
    QPoint ptPlace = rectWindow.topLeft();
    if (orientation() == Qt::Horizontal)
        ptPlace.setX(qMax(rectScreen.left(),
                          qMin(ptPlace.x(), rectScreen.right() + 1 - rectWindow.width())));
    else
        ptPlace.setY(qMax(rectScreen.top(),
                          qMin(ptPlace.y(), rectScreen.bottom() + 1 - rectWindow.height())));
    if (ptPlace != rectWindow.topLeft())
        m_pWidget->move(ptPlace);
}

void QtRuler::followScreen(const QtScreenMetrics &metrics)
{
    if (!metrics.isValid())
        return;
    m_metrics = metrics;
    invalidate(Resolution);
    rebuild();
    emit screenMetricsChanged();
}

void QtRuler::followCalibration(const QString &strScreenId)
{
    if (strScreenId != m_metrics.id())
        return;
    invalidate(Calibration);
    rebuild();
}

void QtRuler::invalidate(unsigned nStale)
{
    m_nStale |= nStale;
}

// The steps in the order in which each needs the ones before it. Resizing
// the window may resize the ruler at once; its resize event then only marks
// the image stale, which the last steps renew.
void QtRuler::rebuild()
{
    if (m_bRebuilding)
        return;
    m_bRebuilding = true;
    if (m_nStale & Resolution) {
        m_rDpiX = m_metrics.dpiX();
        m_rDpiY = m_metrics.dpiY();
        m_reading.setResolution(m_rDpiX, m_rDpiY);
        invalidate(Calibration | Fit | NewImage);
    }
    if (m_nStale & Calibration) {
        QtCalibrationStore *pStore = QtApplication::instance()->calibration();
        pStore->carryOver(m_metrics.previousId(), m_metrics.id());
        m_bCalibrated = pStore->contains(m_metrics.id());
        m_rFactor = pStore->factor(m_metrics.id());
        invalidate(Scale);
    }
    if (m_nStale & Scale)
        renewScale();
    if (m_nStale & Painters)
        installPainters();
    if (m_nStale & (Layout | Fit))
        sizeWindow(m_nStale & Layout);
    if (m_nStale & NewImage || !m_pImage || m_pImage->size() != size())
        newImage();
    if (m_nStale & (Scale | Painters | Image | NewImage))
        renderImage();
    m_nStale = 0;
    m_bRebuilding = false;
    update();
    announceReadout();
}

QtRulerScale QtRuler::scale() const
{
    return m_bCalibrated ? QtRulerScale(m_rDpiX, m_rDpiY, m_rFactor)
                         : QtRulerScale(m_rDpiX, m_rDpiY);
}

Qt::Orientation QtRuler::orientation() const
{
    return QtApplication::instance()->orientation();
}

QtRulerFrame QtRuler::frame() const
{
    return QtRulerFrame(m_eDirection, size(),
                        scale().margin(QtRulerFrame::orientation(m_eDirection)));
}

// Tick pattern, spacing, numbers, label and value function for the unit
// (one of the three or the custom scale) and orientation.
void QtRuler::renewScale()
{
    const QtApplication *pApp = QtApplication::instance();
    QtRulerUnit::Choice choice;
    choice.eMetric = pApp->metric();
    if (pApp->customScale()->isSelected())
        choice.custom = pApp->customScale()->scale();
    choice.bPixelsAt100 = pApp->pixelsAt100();
    const QtRulerUnit unit(scale(), orientation(), dpiAlong(), choice);
    m_scaleDrawing.setTicks(unit.ticks(), unit.spacing());
    m_scaleDrawing.setNumberText([unit](int nNumber) { return unit.numberText(nNumber); });
    m_strUnitLabel = unit.label();
    m_fnValue = unit.valueFunction();
    m_reading.setUnit(unit.reading());
}

double QtRuler::dpiAlong() const
{
    return orientation() == Qt::Horizontal ? m_rDpiX : m_rDpiY;
}

double QtRuler::spanPixels() const
{
    const double rDistance = pointerDistance();
    return std::abs(m_reading.hasMarker() ? rDistance - m_reading.marker() : rDistance);
}

void QtRuler::installPainters()
{
    m_eDirection = QtRulerFrame::direction(orientation(), QtApplication::instance()->verticalUp());
    m_fnScale = [this](QPainter *pPainter) { paintScale(pPainter); };
    m_bIndicator = QtApplication::instance()->indicator();
    if (m_bIndicator) {
        m_fnIndicator = [this](QPainter *pPainter) { paintIndicator(pPainter); };
        m_fnIndicatorRect = [this] { return indicatorRect(); };
    } else {
        m_fnIndicator = [](QPainter *) {};
        m_fnIndicatorRect = [] { return QRect(); };
    }
}

// Thickness of one logical inch and the length limit of the screen; the
// length is half the screen's by default, or stays as it is (along the
// orientation it was sized for) where the limits allow it.
void QtRuler::sizeWindow(bool bDefaultLength)
{
    const bool bHorizontal = orientation() == Qt::Horizontal;
    const QSize sizeScreen = m_metrics.size();
    const int nThickness = bHorizontal ? m_metrics.dpiY() : m_metrics.dpiX();
    const int nLimit = bHorizontal ? sizeScreen.width() : sizeScreen.height();
    const QSize sizeNow = m_pWidget->size();
    const int nLength =
        bDefaultLength
            ? nLimit / 2
            : qMin(nLimit, m_eSized == Qt::Horizontal ? sizeNow.width() : sizeNow.height());
    m_eSized = orientation();
    if (bHorizontal) {
        m_pWidget->setFixedHeight(nThickness);
        m_pWidget->setMaximumWidth(nLimit);
        m_pWidget->resize(nLength, nThickness);
    } else {
        m_pWidget->setMaximumHeight(nLimit);
        m_pWidget->setFixedWidth(nThickness);
        m_pWidget->resize(nThickness, nLength);
    }
}

void QtRuler::moveWindowBy(const QPoint &ptDelta)
{
    const QScreen *pScreen = m_pWidget->screen();
    if (!pScreen)
        return;
    const QSize sizeInch(m_metrics.dpiX(), m_metrics.dpiY());
    m_pWidget->move(QtRulerPlacement::moved(m_pWidget->frameGeometry(), ptDelta,
                                            pScreen->geometry(), sizeInch));
}

// An upward scale counts from the window's bottom edge: it grows and
// shrinks at its top.
void QtRuler::lengthenWindowBy(int nDelta)
{
    const QSize size = QtRulerPlacement::lengthened(m_pWidget->size(), orientation(), nDelta);
    if (m_eDirection != QtRulerFrame::Direction::Upward) {
        m_pWidget->resize(size);
        return;
    }
    const QSize sizeAllowed =
        size.expandedTo(m_pWidget->minimumSize()).boundedTo(m_pWidget->maximumSize());
    const QRect rect = m_pWidget->geometry();
    m_pWidget->setGeometry(
        QRect(QPoint(rect.left(), rect.bottom() + 1 - sizeAllowed.height()), sizeAllowed));
}

void QtRuler::paintScale(QPainter *pPainter)
{
    const QtRulerFrame frameNow = frame();
    pPainter->save();
    pPainter->setTransform(frameNow.transform(), true);
    m_scaleDrawing.draw(pPainter, frameNow.start(), frameNow.length() - frameNow.start(),
                        frameNow.thickness());
    pPainter->restore();
}

double QtRuler::pointerDistance() const
{
    const QtRulerFrame frameNow = frame();
    return frameNow.along(readingPoint()) - frameNow.start();
}

// Whatever this draws must lie inside indicatorRect, which tells a pointer
// movement what to repaint.
void QtRuler::paintIndicator(QPainter *pPainter)
{
    const QtRulerFrame frameNow = frame();
    m_indicatorDrawing.drawIndicator(pPainter, palette(), frameNow, frameNow.along(readingPoint()),
                                     m_pEdgeSnap->mark());
}

QRect QtRuler::indicatorRect()
{
    const QtRulerFrame frameNow = frame();
    return m_indicatorDrawing.indicatorRect(frameNow, frameNow.along(readingPoint()),
                                            m_pEdgeSnap->mark());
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
    renderWithoutLabel();
}

// The pixels of the label's place as they are without it, for a value box
// that reaches the label.
void QtRuler::renderWithoutLabel()
{
    const QtRulerFrame frameNow = frame();
    const QRect rectLabel = frameNow.transform()
                                .mapRect(m_scaleDrawing.labelRect(m_pImage.get(), frameNow.start(),
                                                                  frameNow.thickness()))
                                .toAlignedRect()
                                .intersected(m_pImage->rect());
    QImage image(rectLabel.size(), kImageFormat);
    image.setDotsPerMeterX(m_pImage->dotsPerMeterX());
    image.setDotsPerMeterY(m_pImage->dotsPerMeterY());
    if (!image.isNull()) {
        QPainter painter(&image);
        painter.translate(-rectLabel.topLeft());
        painter.fillRect(rectLabel, m_brushGradient);
        painter.setTransform(frameNow.transform(), true);
        m_scaleDrawing.draw(&painter, frameNow.start(), frameNow.length() - frameNow.start(),
                            frameNow.thickness(), false);
    }
    m_indicatorDrawing.setLabel(rectLabel, image);
}

void QtRuler::updateTextAndBackground()
{
    const QtApplication *pApp = QtApplication::instance();
    QFont fontLabel = pApp->textFont();
    fontLabel.setStyleStrategy(QFont::PreferAntialias);
    // The value text is laid out in the font the paint's painter uses, the
    // label font resolved for the widget.
    m_reading.setFont(fontLabel, QFont(fontLabel, this));
    m_reading.setShowPixels(pApp->showPixels());
    m_scaleDrawing.setStyle(pApp->textColor(), fontLabel, m_strUnitLabel);

    QLinearGradient gradient(QPointF(0, 0), QPointF(m_pImage->width() - 1, m_pImage->height() - 1));
    gradient.setColorAt(0, pApp->background1());
    gradient.setColorAt(1, pApp->background2());
    m_brushGradient = QBrush(gradient);
    m_indicatorDrawing.setStyle(fontLabel, m_brushGradient, pApp->textColor());
}

void QtRuler::toggleMarker()
{
    m_reading.toggleMarker(pointerDistance());
    update();
    announceReadout();
}

void QtRuler::clearMarker()
{
    m_reading.clearMarker();
    update();
    announceReadout();
}

QString QtRuler::readingText() const
{
    return m_reading.copiedText(pointerDistance());
}

void QtRuler::mousePressEvent(QMouseEvent *pEvent)
{
    QWidget::mousePressEvent(pEvent);
    m_eButton = pEvent->button();
    if (m_eButton == Qt::LeftButton)
        m_ptDelta = m_pWidget->pos() - pEvent->globalPos();
    if (m_eButton == Qt::MiddleButton) {
        m_ptPointer = pEvent->localPos();
        followPointer(pEvent->modifiers() & Qt::AltModifier);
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
    // A release that went elsewhere (to a popup that the press closed) ends
    // the drag as well: it lasts only while the left button is held.
    if (!(pEvent->buttons() & Qt::LeftButton))
        m_eButton = Qt::NoButton;
    followPointer(pEvent->modifiers() & Qt::AltModifier);
    if (m_eButton == Qt::LeftButton)
        m_pWidget->move(pEvent->globalPos() + m_ptDelta);
    // Only the indicator's old and new pixels change; they are painted at
    // once, while the pointer is still there, instead of on the event loop's
    // next turn.
    repaint(QRegion(m_rectIndicator).united(m_fnIndicatorRect()));
    announceReadout();
}

// Copies the cached image where the widget needs painting, draws the marker
// and the indicator over it (clipped to the same places) and remembers where
// the indicator is.
void QtRuler::paintEvent(QPaintEvent *pEvent)
{
    QWidget::paintEvent(pEvent);
    QPainter painter(this);
    for (const QRect &rect : pEvent->region())
        painter.drawImage(rect, *m_pImage, rect);
    if (m_bIndicator)
        m_indicatorDrawing.hideLabel(&painter, frame(), frame().along(readingPoint()));
    if (m_reading.hasMarker())
        m_indicatorDrawing.drawMarker(&painter, frame(), m_reading.marker());
    m_fnIndicator(&painter);
    m_rectIndicator = m_fnIndicatorRect();
}

void QtRuler::resizeEvent(QResizeEvent *pEvent)
{
    QWidget::resizeEvent(pEvent);
    invalidate(NewImage);
    rebuild();
}

// The numbers are drawn at the ruler's resolution, whichever screen is the
// primary one.
void QtRuler::newImage()
{
    m_pImage = std::make_unique<QImage>(size(), kImageFormat);
    m_pImage->setDotsPerMeterX(qRound(m_rDpiX * kInchesPerMetre));
    m_pImage->setDotsPerMeterY(qRound(m_rDpiY * kInchesPerMetre));
}

QPointF QtRuler::readingPoint() const
{
    if (!m_optPlace)
        return m_ptPointer;
    return orientation() == Qt::Horizontal ? QPointF(*m_optPlace, m_ptPointer.y())
                                           : QPointF(m_ptPointer.x(), *m_optPlace);
}

void QtRuler::followPointer(bool bFree)
{
    m_reading.setNotice(QString());
    m_optPlace.reset();
    if (!m_pEdgeSnap->isEnabled())
        return;
    const double rPlace = m_pEdgeSnap->place(m_ptPointer, bFree);
    if (m_pEdgeSnap->snapped())
        m_optPlace = rPlace;
}

// Switched on, the strip is read at once, so that a screen that cannot be
// read says so.
void QtRuler::followSnapping(bool bSnap)
{
    m_pEdgeSnap->setEnabled(bSnap);
    m_pEdgeSnap->refresh(m_ptPointer);
    followPointer(false);
    if (bSnap && m_pEdgeSnap->screenEmpty())
        m_reading.setNotice(QtEdgeSnap::noScreenText());
    else if (bSnap && m_pEdgeSnap->nothingBeyond())
        m_reading.setNotice(QtEdgeSnap::nothingBeyondText());
    update();
    announceReadout();
}

void QtRuler::measureGap()
{
    const QtEdgeSnap::Gap gap = m_pEdgeSnap->gap(m_ptPointer);
    m_reading.setNotice(gap.strNotice);
    if (gap.strNotice.isEmpty()) {
        // The marker on the edge the scale meets first.
        m_optPlace = gap.rBefore;
        const double rBefore = pointerDistance();
        m_optPlace = gap.rAfter;
        const double rAfter = pointerDistance();
        if (rBefore > rAfter)
            m_optPlace = gap.rBefore;
        m_reading.clearMarker();
        m_reading.toggleMarker(qMin(rBefore, rAfter));
    }
    update();
    announceReadout();
}

void QtRuler::enterEvent(QEvent *pEvent)
{
    QWidget::enterEvent(pEvent);
    m_pEdgeSnap->refresh(mapFromGlobal(m_source.pointer()));
}

QtRulerReadout QtRuler::readout() const
{
    const QPointF ptReading = readingPoint();
    QtRulerReadout readout;
    readout.ptIndicator = QPoint(qFloor(ptReading.x()), qFloor(ptReading.y()));
    readout.ptZero = frame().zeroPixel();
    readout.strText = m_reading.detailedText(pointerDistance());
    return readout;
}

void QtRuler::announceReadout()
{
    emit readoutChanged(readout());
}
