#include "app/QtApplication.h"

#include "app/QtSignalWatcher.h"
#include "ruler/Metric.h"

#include <QSessionManager>
#include <QSettings>

#include <cmath>

namespace {

constexpr qreal kDefaultOpacity = 0.8;
constexpr int kBackground2Lighter = 150;

const QString kIndicator = QStringLiteral("m_bIndicator");
const QString kStayOnTop = QStringLiteral("m_bStayOnTop");
const QString kVerticalUp = QStringLiteral("m_bVerticalUp");
const QString kBackground1 = QStringLiteral("m_cBackground1");
const QString kBackground2 = QStringLiteral("m_cBackground2");
const QString kText = QStringLiteral("m_cText");
const QString kMetric = QStringLiteral("m_eMetric");
const QString kFontText = QStringLiteral("m_fontText");
const QString kOpacity = QStringLiteral("m_rOpacity");
const QString kShowPixels = QStringLiteral("m_bShowPixels");

// A hand-edited opacity that is not a finite number would make the only
// window invisible; such a text reads as the default instead.
qreal toOpacity(const QVariant &value)
{
    bool bOk = false;
    const qreal rOpacity = value.toDouble(&bOk);
    return bOk && std::isfinite(rOpacity) ? rOpacity : kDefaultOpacity;
}

} // namespace

QtApplication::QtApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    m_strIniFile = QStringLiteral("%1/%2.ini").arg(applicationDirPath(), applicationName());

    m_bIndicator = true;
    m_bStayOnTop = false;
    m_bVerticalUp = false;
    m_eMetric = Centimeter;
    m_cBackground1 = QColor(Qt::yellow);
    m_cBackground2 = QColor(Qt::yellow).lighter(kBackground2Lighter);
    m_cText = QColor(Qt::black);
    m_fontText = QFont();
    m_eOrientation = Qt::Horizontal;
    m_rOpacity = kDefaultOpacity;

    setObjectName(QStringLiteral("QtApplication"));
    loadSettings();

    // Keep the run's changes when the desktop session ends or the process
    // is asked to stop: both paths go through the normal save.
    connect(this, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &) { saveSettings(); });
    new QtSignalWatcher(this);
}

QtApplication::~QtApplication()
{
    saveSettings();
}

QtApplication *QtApplication::instance()
{
    return qobject_cast<QtApplication *>(QCoreApplication::instance());
}

void QtApplication::setIndicator(bool bIndicator)
{
    m_bIndicator = bIndicator;
    emit orientationChanged(m_eOrientation);
}

void QtApplication::setStayOnTop(bool bStayOnTop)
{
    m_bStayOnTop = bStayOnTop;
}

void QtApplication::setVerticalUp(bool bVerticalUp)
{
    m_bVerticalUp = bVerticalUp;
    emit orientationChanged(m_eOrientation);
}

void QtApplication::setMetric(int eMetric)
{
    m_eMetric = eMetric;
    emit metricChanged();
}

void QtApplication::setBackground1(const QColor &cBackground1)
{
    m_cBackground1 = cBackground1;
    emit changed();
}

void QtApplication::setBackground2(const QColor &cBackground2)
{
    m_cBackground2 = cBackground2;
    emit changed();
}

void QtApplication::setTextColor(const QColor &cText)
{
    m_cText = cText;
    emit changed();
}

void QtApplication::setTextFont(const QFont &fontText)
{
    m_fontText = fontText;
    emit changed();
}

void QtApplication::setOpacity(qreal rOpacity)
{
    m_rOpacity = rOpacity;
    emit opacityChanged(m_rOpacity);
}

void QtApplication::setOrientation(Qt::Orientation eOrientation)
{
    m_eOrientation = eOrientation;
    emit orientationChanged(m_eOrientation);
}

void QtApplication::setShowPixels(bool bShowPixels)
{
    m_bShowPixels = bShowPixels;
    m_bShowPixelsSaved = m_bShowPixelsSaved || bShowPixels;
    emit changed();
}

void QtApplication::loadSettings()
{
    auto *pSettings = new QSettings(m_strIniFile, QSettings::IniFormat, this);

    setIndicator(pSettings->value(kIndicator, m_bIndicator).toBool());
    setStayOnTop(pSettings->value(kStayOnTop, m_bStayOnTop).toBool());
    setVerticalUp(pSettings->value(kVerticalUp, m_bVerticalUp).toBool());
    setBackground1(QColor(pSettings->value(kBackground1, m_cBackground1.name()).toString()));
    setBackground2(QColor(pSettings->value(kBackground2, m_cBackground2.name()).toString()));
    setTextColor(QColor(pSettings->value(kText, m_cText.name()).toString()));
    setMetric(pSettings->value(kMetric, m_eMetric).toInt());

    QFont fontText = m_fontText;
    if (fontText.fromString(pSettings->value(kFontText, m_fontText.toString()).toString()))
        m_fontText = fontText;

    setOpacity(toOpacity(pSettings->value(kOpacity, m_rOpacity)));

    if (pSettings->contains(kShowPixels)) {
        setShowPixels(pSettings->value(kShowPixels).toBool());
        m_bShowPixelsSaved = true;
    }

    delete pSettings;
}

void QtApplication::saveSettings()
{
    auto *pSettings = new QSettings(m_strIniFile, QSettings::IniFormat, this);

    pSettings->setValue(kIndicator, m_bIndicator);
    pSettings->setValue(kStayOnTop, m_bStayOnTop);
    pSettings->setValue(kVerticalUp, m_bVerticalUp);
    pSettings->setValue(kBackground1, m_cBackground1.name());
    pSettings->setValue(kBackground2, m_cBackground2.name());
    pSettings->setValue(kText, m_cText.name());
    pSettings->setValue(kMetric, m_eMetric);
    pSettings->setValue(kFontText, m_fontText.toString());
    pSettings->setValue(kOpacity, m_rOpacity);
    if (m_bShowPixelsSaved)
        pSettings->setValue(kShowPixels, m_bShowPixels);

    delete pSettings;
}
