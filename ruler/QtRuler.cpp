#include "ruler/QtRuler.h"

#include "base/QtRulerScale.h"
#include "platform/QtScreenSource.h"
#include "ruler/QtEdgeSnap.h"
#include "ruler/QtRulerUnit.h"
#include "settings/QtCalibrationStore.h"
#include "settings/QtCustomScaleStore.h"
#include "settings/QtSettings.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QtMath>

#include <cmath>

QtRuler::QtRuler(QtSettings *pSettings, QtScreenSource &source, QtClock &clock, QWidget *parent,
                 Qt::Orientation eOrientation)
    : QWidget(parent), m_pSettings(pSettings), m_eOrientation(eOrientation), m_source(source)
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

    connect(m_pSettings->calibration(), &QtCalibrationStore::factorChanged, this,
            &QtRuler::followCalibration);
    connect(m_pSettings, &QtSettings::changed, this, &QtRuler::followSetting);

    m_pEdgeSnap = new QtEdgeSnap(this, source, clock);
    m_pEdgeSnap->setDirection(orientation(), m_eDirection == QtRulerFrame::Direction::Upward);
    m_pEdgeSnap->setTolerance(m_pSettings->value(Settings::kEdgeTolerance));
    m_pEdgeSnap->setEnabled(m_pSettings->value(Settings::kSnapToEdges));
    // A custom scale changes what a distance reads.
    connect(m_pSettings->customScale(), &QtCustomScaleStore::scaleChanged, this, [this] {
        invalidate(Scale);
        rebuild();
    });
}

// What a change of a setting makes stale. The indicator and the vertical
// direction keep the window's size, which the user may have set with the
// grips; pixels at 100 % change what a distance reads.
void QtRuler::followSetting(Setting eSetting)
{
    unsigned nStale = 0;
    switch (eSetting) {
    case Setting::Background1:
    case Setting::Background2:
    case Setting::TextColor:
    case Setting::TextFont:
    case Setting::ShowPixels:
        nStale = Image;
        break;
    case Setting::Metric:
    case Setting::PixelsAt100:
        nStale = Scale;
        break;
    case Setting::Indicator:
    case Setting::VerticalUp:
        nStale = Painters;
        break;
    case Setting::EdgeTolerance:
        m_pEdgeSnap->setTolerance(m_pSettings->value(Settings::kEdgeTolerance));
        return;
    case Setting::SnapToEdges:
        followSnapping(m_pSettings->value(Settings::kSnapToEdges));
        return;
    case Setting::StayOnTop:
    case Setting::Opacity:
    case Setting::Loupe:
    case Setting::MeasureTool:
    case Setting::Language:
        return;
    }
    invalidate(nStale);
    rebuild();
}

QtRuler::~QtRuler() = default;

// The window keeps its length where the screen allows it.
void QtRuler::setOrientation(Qt::Orientation eOrientation)
{
    if (eOrientation == m_eOrientation)
        return;
    m_eOrientation = eOrientation;
    invalidate(Scale | Painters | Fit);
    rebuild();
    emit orientationChanged(m_eOrientation);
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
        QtCalibrationStore *pStore = m_pSettings->calibration();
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
        emit extentChanged(extent(m_nStale & Layout));
    if (m_nStale & NewImage || !m_image.hasSize(size()))
        m_image.resize(size(), m_rDpiX, m_rDpiY);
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

QtRulerFrame QtRuler::frame() const
{
    return QtRulerFrame(m_eDirection, size(),
                        scale().margin(QtRulerFrame::orientation(m_eDirection)));
}

// Tick pattern, spacing, numbers, label and value function for the unit
// (one of the three or the custom scale) and orientation.
void QtRuler::renewScale()
{
    QtRulerUnit::Choice choice;
    choice.eMetric = m_pSettings->value(Settings::kMetric);
    if (m_pSettings->customScale()->isSelected())
        choice.custom = m_pSettings->customScale()->scale();
    choice.bPixelsAt100 = m_pSettings->value(Settings::kPixelsAt100);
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
    return m_readout.rSpan;
}

void QtRuler::installPainters()
{
    m_eDirection =
        QtRulerFrame::direction(orientation(), m_pSettings->value(Settings::kVerticalUp));
    m_fnScale = [this](QPainter *pPainter) { paintScale(pPainter); };
    if (m_pEdgeSnap)
        m_pEdgeSnap->setDirection(orientation(), m_eDirection == QtRulerFrame::Direction::Upward);
    m_bIndicator = m_pSettings->value(Settings::kIndicator);
    if (m_bIndicator) {
        m_fnIndicator = [this](QPainter *pPainter) { paintIndicator(pPainter); };
        m_fnIndicatorRect = [this] { return indicatorRect(); };
    } else {
        m_fnIndicator = [](QPainter *) {};
        m_fnIndicatorRect = [] { return QRect(); };
    }
}

// Thickness of one logical inch and the length limit of the screen.
QtRulerExtent QtRuler::extent(bool bDefaultLength) const
{
    const bool bHorizontal = orientation() == Qt::Horizontal;
    const QSize sizeScreen = m_metrics.size();
    QtRulerExtent extent;
    extent.eOrientation = orientation();
    extent.nThickness = bHorizontal ? m_metrics.dpiY() : m_metrics.dpiX();
    extent.nLimit = bHorizontal ? sizeScreen.width() : sizeScreen.height();
    extent.bDefaultLength = bDefaultLength;
    return extent;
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

// Whatever this draws must lie inside indicatorRect, which tells a pointer
// movement what to repaint.
void QtRuler::paintIndicator(QPainter *pPainter)
{
    m_indicatorDrawing.drawIndicator(pPainter, palette(), frame(), m_readout.rPosition,
                                     m_readout.polySnapMark);
}

QRect QtRuler::indicatorRect()
{
    return m_indicatorDrawing.indicatorRect(frame(), m_readout.rPosition, m_readout.polySnapMark);
}

void QtRuler::renderImage()
{
    updateTextAndBackground();
    m_image.render(m_fnScale, m_scaleDrawing, frame(), m_indicatorDrawing);
}

void QtRuler::updateTextAndBackground()
{
    QFont fontLabel = m_pSettings->value(Settings::kTextFont);
    fontLabel.setStyleStrategy(QFont::PreferAntialias);
    // The value text is laid out in the font the paint's painter uses, the
    // label font resolved for the widget.
    m_reading.setFont(fontLabel, QFont(fontLabel, this));
    m_reading.setShowPixels(m_pSettings->value(Settings::kShowPixels));
    const QColor cText = m_pSettings->value(Settings::kTextColor);
    m_scaleDrawing.setStyle(cText, fontLabel, m_strUnitLabel);

    m_image.setBackground(m_pSettings->value(Settings::kBackground1),
                          m_pSettings->value(Settings::kBackground2));
    m_indicatorDrawing.setStyle(fontLabel, m_image.gradient(), cText);
}

void QtRuler::toggleMarker()
{
    m_reading.toggleMarker(m_readout.rDistance);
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
    return m_readout.strCopied;
}

void QtRuler::mousePressEvent(QMouseEvent *pEvent)
{
    QWidget::mousePressEvent(pEvent);
    m_eButton = pEvent->button();
    if (m_eButton == Qt::LeftButton)
        emit dragStarted(pEvent->globalPos());
    if (m_eButton == Qt::MiddleButton) {
        m_ptPointer = pEvent->localPos();
        followPointer(pEvent->modifiers() & Qt::AltModifier);
        measure();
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
        emit dragged(pEvent->globalPos());
    measure();
    // Only the indicator's old and new pixels change; they are painted at
    // once, while the pointer is still there, instead of on the event loop's
    // next turn.
    repaint(QRegion(m_rectIndicator).united(m_fnIndicatorRect()));
    emit readoutChanged(m_readout);
}

// Copies the cached image where the widget needs painting, draws the marker
// and the indicator over it (clipped to the same places) and remembers where
// the indicator is.
void QtRuler::paintEvent(QPaintEvent *pEvent)
{
    QWidget::paintEvent(pEvent);
    QPainter painter(this);
    for (const QRect &rect : pEvent->region())
        painter.drawImage(rect, m_image.image(), rect);
    if (m_bIndicator)
        m_indicatorDrawing.hideLabel(&painter, frame(), m_readout.rPosition);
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
        const QtRulerFrame frameNow = frame();
        m_optPlace = gap.rBefore;
        const double rBefore = frameNow.along(readingPoint()) - frameNow.start();
        m_optPlace = gap.rAfter;
        const double rAfter = frameNow.along(readingPoint()) - frameNow.start();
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
    measure();
}

// The one place where what the ruler reads is worked out.
void QtRuler::measure()
{
    const QtRulerFrame frameNow = frame();
    const QPointF ptReading = readingPoint();
    QtRulerMeasurement readout;
    readout.ptIndicator = QPoint(qFloor(ptReading.x()), qFloor(ptReading.y()));
    readout.ptZero = frameNow.zeroPixel();
    readout.rPosition = frameNow.along(ptReading);
    readout.rDistance = readout.rPosition - frameNow.start();
    readout.rSpan = std::abs(m_reading.hasMarker() ? readout.rDistance - m_reading.marker()
                                                   : readout.rDistance);
    readout.strCopied = m_reading.copiedText(readout.rDistance);
    readout.strText = m_reading.detailedText(readout.rDistance);
    readout.polySnapMark = m_pEdgeSnap ? m_pEdgeSnap->mark() : QPolygonF();
    m_readout = readout;
}

void QtRuler::announceReadout()
{
    measure();
    emit readoutChanged(m_readout);
}
