#include "window/QtMeasureCommand.h"

#include "app/QtApplication.h"
#include "app/QtCalibrationStore.h"
#include "app/QtCustomScaleStore.h"
#include "measure/QtMeasureLayer.h"
#include "ruler/QtScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>
#include <vector>

namespace {

// The unit of one screen, as the ruler would measure on it.
QtMeasureUnit unitOf(QtApplication *pApp, QScreen *pScreen)
{
    QtRulerUnit::Choice choice;
    choice.eMetric = pApp->metric();
    if (pApp->customScale()->isSelected())
        choice.custom = pApp->customScale()->scale();
    choice.bPixelsAt100 = pApp->pixelsAt100();
    const QtScreenMetrics metrics = QtScreenMetrics::of(pScreen);
    QtCalibrationStore *pCalibration = pApp->calibration();
    pCalibration->carryOver(metrics.previousId(), metrics.id());
    std::optional<double> optFactor;
    if (pCalibration->contains(metrics.id()))
        optFactor = pCalibration->factor(metrics.id());
    return QtMeasureUnit(choice, metrics.dpiX(), metrics.dpiY(), optFactor);
}

} // namespace

QtMeasureCommand::QtMeasureCommand(QtApplication *pApp, QtScreenSource &source, QObject *pParent)
    : QObject(pParent), m_pApp(pApp), m_source(source)
{
    setObjectName(QStringLiteral("QtMeasureCommand"));
}

QtMeasureCommand::~QtMeasureCommand() = default;

bool QtMeasureCommand::isOpen() const
{
    return m_pLayer && m_pLayer->isOpen();
}

void QtMeasureCommand::createLayer()
{
    m_pLayer = new QtMeasureLayer(&m_source, this);
    connect(m_pLayer, &QtMeasureLayer::toolChanged, m_pApp, &QtApplication::setMeasureTool);
    connect(m_pLayer, &QtMeasureLayer::loupeChanged, m_pApp, &QtApplication::setLoupe);
    connect(m_pLayer, &QtMeasureLayer::closed, this, &QtMeasureCommand::closed);
}

void QtMeasureCommand::open(const QList<QWidget *> &listOwnWindows)
{
    if (isOpen())
        return;
    if (!m_pLayer)
        createLayer();
    std::vector<QtMeasureLayer::Screen> vScreens;
    for (QScreen *pScreen : QGuiApplication::screens())
        vScreens.push_back({pScreen, unitOf(m_pApp, pScreen)});
    m_pLayer->setLoupe(m_pApp->loupe());
    m_pLayer->open(vScreens, m_pApp->edgeTolerance(), m_pApp->measureTool(), listOwnWindows);
}
