#include "app/QtApplication.h"

#include "TavimetVersion.h"

#include "platform/QtSignalWatcher.h"
#include "settings/QtCalibrationStore.h"
#include "settings/QtCustomScaleStore.h"
#include "settings/QtRulerPlaceStore.h"
#include "settings/QtSettings.h"
#include "settings/QtSettingsFile.h"
#include "settings/QtSettingsTable.h"

#include <QDir>
#include <QMessageBox>
#include <QSessionManager>
#include <QSettings>

QtApplication::QtApplication(int &argc, char **argv)
    : QApplication(argc, argv),
      m_pSettingsFile(std::make_unique<QtSettingsFile>(applicationDirPath(), applicationName()))
{
    setObjectName(QStringLiteral("QtApplication"));
    m_pSettings = new QtSettings(this);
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

QString QtApplication::iniFile() const
{
    return m_pSettingsFile->path();
}

QtApplication *QtApplication::instance()
{
    return qobject_cast<QtApplication *>(QCoreApplication::instance());
}

void QtApplication::loadSettings()
{
    QString strReason;
    const QtSettingsFile::Problem eProblem = m_pSettingsFile->read(
        [this](QSettings &settings) {
            QtSettingsTable::load(*m_pSettings, settings);
            m_pSettings->calibration()->load(settings);
            m_pSettings->customScale()->load(settings);
            m_pSettings->placeStore()->load(settings);
        },
        &strReason);
    const QString strFile = QDir::toNativeSeparators(m_pSettingsFile->sourcePath());
    switch (eProblem) {
    case QtSettingsFile::Problem::None:
        break;
    case QtSettingsFile::Problem::Unreadable:
        qWarning("%s: the settings could not be read from %s: %s", qPrintable(applicationName()),
                 qPrintable(strFile), qPrintable(strReason));
        break;
    case QtSettingsFile::Problem::Damaged:
        qWarning("%s: the settings in %s are not saved until it is mended: %s",
                 qPrintable(applicationName()), qPrintable(strFile), qPrintable(strReason));
        break;
    }
    m_eLoadProblem = eProblem;
    m_strLoadReason = strReason;
    m_mapLoaded = QtSettingsTable::texts(*m_pSettings);
}

// Said in the language the program speaks by now, which the settings that
// were read may have chosen: the reason is asked for again (the file is
// read once more, only when it had a problem).
void QtApplication::reportLoadProblem(QWidget *pParent) const
{
    if (m_eLoadProblem == QtSettingsFile::Problem::None)
        return;
    QString strReason;
    if (m_pSettingsFile->read([](QSettings &) {}, &strReason) == QtSettingsFile::Problem::None)
        strReason = m_strLoadReason;
    const QString strFile = QDir::toNativeSeparators(m_pSettingsFile->sourcePath());
    const QString strText =
        m_eLoadProblem == QtSettingsFile::Problem::Unreadable
            ? tr("The settings could not be read from %1: %2.").arg(strFile, strReason)
            : tr("The settings in %1 are not saved until it is mended: %2.")
                  .arg(strFile, strReason);
    QMessageBox::warning(pParent, QStringLiteral(TAVIMET_PRODUCT_NAME), strText);
}

void QtApplication::saveSettings()
{
    const QVariantMap mapCurrent = QtSettingsTable::texts(*m_pSettings);
    QString strError;
    const bool bSaved = m_pSettingsFile->write(
        [&](QSettings &settings) {
            QtSettingsTable::merge(settings, m_mapLoaded, mapCurrent);
            // Only the screens calibrated or reset in this run.
            m_pSettings->calibration()->save(settings);
            // Only when the scale or its choice changed in this run.
            m_pSettings->customScale()->save(settings);
            // Only when the window ends elsewhere than it started.
            m_pSettings->placeStore()->save(settings);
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
    const QString strFile = QDir::toNativeSeparators(iniFile());
    QString strReason = strError;
    while (strReason.endsWith(QLatin1Char('.'))) // one full stop ends the sentence
        strReason.chop(1);
    qWarning("%s: the settings could not be saved to %s: %s", qPrintable(applicationName()),
             qPrintable(strFile), qPrintable(strReason));
    if (!m_bClosedByUser || m_bUnattended)
        return;
    QMessageBox::warning(nullptr, QStringLiteral(TAVIMET_PRODUCT_NAME),
                         tr("The settings could not be saved to %1: %2.").arg(strFile, strReason));
}
