#include "app/QtApplication.h"

#include "app/QtCalibrationStore.h"
#include "app/QtSettingsFile.h"
#include "app/QtSignalWatcher.h"

#include <QDir>
#include <QMessageBox>
#include <QSessionManager>
#include <QSettings>

QtApplication::QtApplication(int &argc, char **argv)
    : QApplication(argc, argv),
      m_pSettingsFile(std::make_unique<QtSettingsFile>(applicationDirPath(), applicationName()))
{
    m_strIniFile = m_pSettingsFile->path();
    setObjectName(QStringLiteral("QtApplication"));
    m_pCalibration = new QtCalibrationStore(this);
    loadSettings();

    // Keep the run's changes when the desktop session ends or the process
    // is asked to stop: both paths go through the normal save.
    connect(this, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) {
        m_bUnattended = true;
        saveSettings();
    });
    connect(this, &QGuiApplication::lastWindowClosed, this, [this] { m_bClosedByUser = true; });
    auto *pSignalWatcher = new QtSignalWatcher(this);
    connect(pSignalWatcher, &QtSignalWatcher::stopRequested, this,
            [this] { m_bUnattended = true; });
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
    m_bShowPixelsInUse = m_bShowPixelsInUse || bShowPixels;
    emit changed();
}

void QtApplication::loadSettings()
{
    QString strError;
    m_pSettingsFile->read(
        [this](QSettings &settings) {
            QtSettingsTable::load(*this, settings);
            m_pCalibration->load(settings);
        },
        &strError);
    if (!strError.isEmpty())
        qWarning("%s: the settings could not be read from %s: %s", qPrintable(applicationName()),
                 qPrintable(QDir::toNativeSeparators(m_pSettingsFile->sourcePath())),
                 qPrintable(strError));
    m_mapLoaded = QtSettingsTable::texts(*this);
}

void QtApplication::saveSettings()
{
    const QVariantMap mapCurrent = QtSettingsTable::texts(*this);
    QString strError;
    const bool bSaved = m_pSettingsFile->write(
        [&](QSettings &settings) {
            QtSettingsTable::merge(settings, m_mapLoaded, mapCurrent);
            // Only the screens calibrated or reset in this run.
            m_pCalibration->save(settings);
        },
        strError);
    if (!bSaved) {
        reportSaveFailure(strError);
        return;
    }
    // From now on a change is measured against what the file holds.
    m_mapLoaded = mapCurrent;
}

void QtApplication::reportSaveFailure(const QString &strError) const
{
    const QString strFile = QDir::toNativeSeparators(m_strIniFile);
    qWarning("%s: the settings could not be saved to %s: %s", qPrintable(applicationName()),
             qPrintable(strFile), qPrintable(strError));
    if (!m_bClosedByUser || m_bUnattended)
        return;
    QMessageBox::warning(
        nullptr, applicationName(),
        QStringLiteral("The settings could not be saved to %1: %2.").arg(strFile, strError));
}
