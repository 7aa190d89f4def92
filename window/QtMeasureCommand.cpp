/*
 * Gathers the settings and a measuring unit for each screen, opens the measuring layer with them,
 * and writes the tool and loupe choices made there back to the settings. open() has createLayer()
 * make the layer on its first call, and later calls reuse it. The layer's closed signal is passed
 * on as this object's own.
 */
#include "window/QtMeasureCommand.h"

#include "measure/QtMeasureLayer.h"
#include "platform/QtScreenMetrics.h"
#include "settings/QtCalibrationStore.h"
#include "settings/QtCustomScaleStore.h"
#include "settings/QtSettings.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>
#include <vector>

namespace {

// The unit of one screen, as the ruler would measure on it.
QtMeasureUnit unitOf(QtSettings *pSettings, QScreen *pScreen)
{
    QtRulerUnit::Choice choice;
    choice.eMetric = pSettings->value(Settings::kMetric);
    if (pSettings->customScale()->isSelected())
        choice.custom = pSettings->customScale()->scale();
    choice.bPixelsAt100 = pSettings->value(Settings::kPixelsAt100);
    const QtScreenMetrics metrics = QtScreenMetrics::of(pScreen);
    QtCalibrationStore *pCalibration = pSettings->calibration();
    // Comes before contains(), so that a factor carried over to the current id is found by the
    // lookup below.
    pCalibration->carryOver(metrics.previousId(), metrics.id());
    // Stays empty when the screen has no calibration, which keeps that case apart from a stored
    // factor.
    std::optional<double> optFactor;
    if (pCalibration->contains(metrics.id()))
        optFactor = pCalibration->factor(metrics.id());
    return QtMeasureUnit(choice, metrics.dpiX(), metrics.dpiY(), optFactor);
}

} // namespace

QtMeasureCommand::QtMeasureCommand(QtSettings *pSettings, QtScreenSource &source, QObject *pParent)
    : QObject(pParent), m_pSettings(pSettings), m_source(source)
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
    // Connected once, when the layer is made: connecting at each open() would save a choice
    // several times over.
    connect(m_pLayer, &QtMeasureLayer::toolChanged, this,
            [this](MeasureTool eTool) { m_pSettings->setValue(Settings::kMeasureTool, eTool); });
    connect(m_pLayer, &QtMeasureLayer::loupeChanged, this,
            [this](bool bLoupe) { m_pSettings->setValue(Settings::kLoupe, bLoupe); });
    connect(m_pLayer, &QtMeasureLayer::closed, this, &QtMeasureCommand::closed);
}

void QtMeasureCommand::open(const QList<QWidget *> &listOwnWindows)
{
    if (isOpen())
        return;
    if (!m_pLayer)
        createLayer();
    // Built anew at each opening, so that screens added or removed and units changed since the
    // last one are taken in.
    std::vector<QtMeasureLayer::Screen> vScreens;
    for (QScreen *pScreen : QGuiApplication::screens())
        vScreens.push_back({pScreen, unitOf(m_pSettings, pScreen)});
    m_pLayer->setLoupe(m_pSettings->value(Settings::kLoupe));
    m_pLayer->open(vScreens, m_pSettings->value(Settings::kEdgeTolerance),
                   m_pSettings->value(Settings::kMeasureTool), listOwnWindows);
}
