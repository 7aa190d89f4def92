#include "ruler/QtRuler.h"

#include "base/QtRulerScale.h"
#include "platform/QtScreenSource.h"
#include "ruler/QtEdgeSnap.h"
#include "ruler/QtRulerModel.h"
#include "ruler/QtRulerUnit.h"
#include "settings/QtCalibrationStore.h"
#include "settings/QtCustomScaleStore.h"
#include "settings/QtSettings.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

QtRuler::QtRuler(QtSettings *pSettings, QtScreenSource &source, QtClock &clock, QWidget *parent,
                 Qt::Orientation eOrientation)
    : QWidget(parent), m_pSettings(pSettings), m_pModel(new QtRulerModel(eOrientation, this)),
      m_source(source)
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

    // The ruler follows its model first: the indicator is repainted before
    // anyone else hears of a new measurement.
    connect(m_pModel, &QtRulerModel::measurementChanged, this, &QtRuler::followMeasurement);
    connect(m_pModel, &QtRulerModel::orientationChanged, this, &QtRuler::followOrientation);
    connect(m_pModel, &QtRulerModel::markerChanged, this, qOverload<>(&QWidget::update));
    m_pModel->setVerticalUp(m_pSettings->value(Settings::kVerticalUp));
    m_bIndicator = m_pSettings->value(Settings::kIndicator);
    invalidate(Resolution | Layout);
    rebuild();

    connect(m_pSettings->calibration(), &QtCalibrationStore::factorChanged, this,
            &QtRuler::followCalibration);
    connect(m_pSettings, &QtSettings::changed, this, &QtRuler::followSetting);

    m_pEdgeSnap = new QtEdgeSnap(this, source, clock);
    followDirection();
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
        // The image stays; the ruler is painted afresh with the indicator or
        // without it.
        m_bIndicator = m_pSettings->value(Settings::kIndicator);
        break;
    case Setting::VerticalUp:
        m_pModel->setVerticalUp(m_pSettings->value(Settings::kVerticalUp));
        nStale = Direction;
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
void QtRuler::followOrientation()
{
    invalidate(Scale | Direction | Fit);
    rebuild();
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

// Resizing the window may resize the ruler at once; its resize event then
// only marks the image stale, which the last steps renew. The model measures
// once, when everything is up to date, and the whole ruler is repainted.
void QtRuler::rebuild()
{
    if (m_bRebuilding)
        return;
    m_bRebuilding = true;
    {
        const QtRulerModel::Batch batch(*m_pModel);
        renew();
    }
    m_bRebuilding = false;
    update();
}

// The steps in the order in which each needs the ones before it.
void QtRuler::renew()
{
    if (m_nStale & Resolution) {
        m_rDpiX = m_metrics.dpiX();
        m_rDpiY = m_metrics.dpiY();
        m_pModel->setResolution(m_rDpiX, m_rDpiY);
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
    if (m_nStale & Direction && m_pEdgeSnap)
        followDirection();
    if (m_nStale & (Layout | Fit))
        emit extentChanged(extent(m_nStale & Layout));
    if (m_nStale & NewImage || !m_image.hasSize(size()))
        m_image.resize(size(), m_rDpiX, m_rDpiY);
    m_pModel->setBounds(size(), scale().margin(orientation()));
    if (m_nStale & (Scale | Direction | Image | NewImage))
        renderImage();
    m_nStale = 0;
}

QtRulerScale QtRuler::scale() const
{
    return m_bCalibrated ? QtRulerScale(m_rDpiX, m_rDpiY, m_rFactor)
                         : QtRulerScale(m_rDpiX, m_rDpiY);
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
    m_pModel->setUnit(unit);
}

void QtRuler::followDirection()
{
    m_pEdgeSnap->setDirection(orientation(),
                              m_pModel->direction() == QtRulerFrame::Direction::Upward);
}

Qt::Orientation QtRuler::orientation() const
{
    return m_pModel->orientation();
}

double QtRuler::dpiAlong() const
{
    return orientation() == Qt::Horizontal ? m_rDpiX : m_rDpiY;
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

void QtRuler::renderImage()
{
    updateTextAndBackground();
    m_image.render(m_scaleDrawing, m_pModel->frame(), m_indicatorDrawing);
}

void QtRuler::updateTextAndBackground()
{
    QFont fontLabel = m_pSettings->value(Settings::kTextFont);
    fontLabel.setStyleStrategy(QFont::PreferAntialias);
    // The value text is laid out in the font the paint's painter uses, the
    // label font resolved for the widget.
    m_pModel->setBoxFont(fontLabel, QFont(fontLabel, this));
    m_pModel->setShowPixels(m_pSettings->value(Settings::kShowPixels));
    const QColor cText = m_pSettings->value(Settings::kTextColor);
    m_scaleDrawing.setStyle(cText, fontLabel, m_pModel->unit().label());

    m_image.setBackground(m_pSettings->value(Settings::kBackground1),
                          m_pSettings->value(Settings::kBackground2));
    m_indicatorDrawing.setStyle(fontLabel, m_image.gradient(), cText);
}

void QtRuler::mousePressEvent(QMouseEvent *pEvent)
{
    QWidget::mousePressEvent(pEvent);
    m_eButton = pEvent->button();
    if (m_eButton == Qt::LeftButton)
        emit dragStarted(pEvent->globalPos());
    if (m_eButton == Qt::MiddleButton) {
        const QtRulerModel::Batch batch(*m_pModel);
        followPointer(pEvent->localPos(), pEvent->modifiers() & Qt::AltModifier);
        m_pModel->toggleMarker();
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
    const QPointF ptPointer = pEvent->localPos();
    // A release that went elsewhere (to a popup that the press closed) ends
    // the drag as well: it lasts only while the left button is held.
    if (!(pEvent->buttons() & Qt::LeftButton))
        m_eButton = Qt::NoButton;
    const std::optional<double> optPlace =
        snappedPlace(ptPointer, pEvent->modifiers() & Qt::AltModifier);
    if (m_eButton == Qt::LeftButton)
        emit dragged(pEvent->globalPos());
    m_pModel->movePointer(ptPointer, optPlace, m_pEdgeSnap->mark());
}

// Only the indicator's old and new pixels change; they are painted at once,
// while the pointer is still there, instead of on the event loop's next
// turn. Whatever changes more (the marker, the image) asks for a whole
// repaint besides; a rebuild repaints everything.
void QtRuler::followMeasurement(const QtRulerMeasurement &measurement)
{
    if (m_bRebuilding)
        return;
    const QRect rectNew = m_bIndicator ? m_indicatorDrawing.indicatorRect(measurement) : QRect();
    repaint(QRegion(m_rectIndicator).united(rectNew));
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
    const QtRulerMeasurement &measurement = m_pModel->measurement();
    if (m_bIndicator)
        m_indicatorDrawing.hideLabel(&painter, measurement);
    m_indicatorDrawing.drawMarker(&painter, measurement);
    if (m_bIndicator)
        m_indicatorDrawing.drawIndicator(&painter, palette(), measurement);
    // Whatever drawIndicator draws lies inside this.
    m_rectIndicator = m_bIndicator ? m_indicatorDrawing.indicatorRect(measurement) : QRect();
}

void QtRuler::resizeEvent(QResizeEvent *pEvent)
{
    QWidget::resizeEvent(pEvent);
    invalidate(NewImage);
    rebuild();
}

std::optional<double> QtRuler::snappedPlace(const QPointF &ptPointer, bool bFree)
{
    if (!m_pEdgeSnap->isEnabled())
        return std::nullopt;
    const double rPlace = m_pEdgeSnap->place(ptPointer, bFree);
    if (!m_pEdgeSnap->snapped())
        return std::nullopt;
    return rPlace;
}

void QtRuler::followPointer(const QPointF &ptPointer, bool bFree)
{
    const std::optional<double> optPlace = snappedPlace(ptPointer, bFree);
    m_pModel->movePointer(ptPointer, optPlace, m_pEdgeSnap->mark());
}

// Switched on, the strip is read at once, so that a screen that cannot be
// read says so.
void QtRuler::followSnapping(bool bSnap)
{
    const QPointF ptPointer = m_pModel->pointer();
    m_pEdgeSnap->setEnabled(bSnap);
    m_pEdgeSnap->refresh(ptPointer);
    const QtRulerModel::Batch batch(*m_pModel);
    followPointer(ptPointer, false);
    if (bSnap && m_pEdgeSnap->screenEmpty())
        m_pModel->setNotice(QtEdgeSnap::noScreenText());
    else if (bSnap && m_pEdgeSnap->nothingBeyond())
        m_pModel->setNotice(QtEdgeSnap::nothingBeyondText());
    update();
}

void QtRuler::measureGap()
{
    const QtEdgeSnap::Gap gap = m_pEdgeSnap->gap(m_pModel->pointer());
    const QtRulerModel::Batch batch(*m_pModel);
    if (gap.strNotice.isEmpty()) {
        m_pModel->setGap(gap.rBefore, gap.rAfter);
    } else {
        // Looking for the gap let go of the edge the indicator snapped to.
        m_pModel->setSnapMark(m_pEdgeSnap->mark());
        m_pModel->setNotice(gap.strNotice);
    }
    update();
}

void QtRuler::enterEvent(QEvent *pEvent)
{
    QWidget::enterEvent(pEvent);
    m_pEdgeSnap->refresh(mapFromGlobal(m_source.pointer()));
    // The strip read may lie on the other side now, and the mark with it.
    m_pModel->setSnapMark(m_pEdgeSnap->mark());
}
