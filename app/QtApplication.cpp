#include "app/QtApplication.h"

#include "TavimetVersion.h"

#include "app/QtCalibrationStore.h"
#include "app/QtCustomScaleStore.h"
#include "app/QtRulerPlaceStore.h"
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
    setObjectName(QStringLiteral("QtApplication"));
    m_pCalibration = new QtCalibrationStore(this);
    m_pCustomScale = new QtCustomScaleStore(this);
    m_pPlaceStore = new QtRulerPlaceStore(this);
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

void QtApplication::setIndicator(bool bIndicator)
{
    if (bIndicator == m_bIndicator)
        return;
    m_bIndicator = bIndicator;
    emit indicatorChanged(m_bIndicator);
}

// Announces nothing: the window applies the flag when the settings dialog
// closes.
void QtApplication::setStayOnTop(bool bStayOnTop)
{
    if (bStayOnTop == m_bStayOnTop)
        return;
    m_bStayOnTop = bStayOnTop;
}

void QtApplication::setVerticalUp(bool bVerticalUp)
{
    if (bVerticalUp == m_bVerticalUp)
        return;
    m_bVerticalUp = bVerticalUp;
    emit verticalUpChanged(m_bVerticalUp);
}

void QtApplication::setMetric(Metric eMetric)
{
    if (eMetric == m_eMetric)
        return;
    m_eMetric = eMetric;
    emit metricChanged();
}

void QtApplication::setBackground1(const QColor &cBackground1)
{
    setStyle(m_cBackground1, cBackground1);
}

void QtApplication::setBackground2(const QColor &cBackground2)
{
    setStyle(m_cBackground2, cBackground2);
}

void QtApplication::setTextColor(const QColor &cText)
{
    setStyle(m_cText, cText);
}

void QtApplication::setTextFont(const QFont &fontText)
{
    setStyle(m_fontText, fontText);
}

void QtApplication::setOpacity(qreal rOpacity)
{
    if (rOpacity == m_rOpacity)
        return;
    m_rOpacity = rOpacity;
    emit opacityChanged(m_rOpacity);
}

void QtApplication::setOrientation(Qt::Orientation eOrientation)
{
    if (eOrientation == m_eOrientation)
        return;
    m_eOrientation = eOrientation;
    emit orientationChanged(m_eOrientation);
}

void QtApplication::setShowPixels(bool bShowPixels)
{
    m_bShowPixelsInUse = m_bShowPixelsInUse || bShowPixels;
    setStyle(m_bShowPixels, bShowPixels);
}

void QtApplication::setSnapToEdges(bool bSnapToEdges)
{
    m_bSnapToEdgesInUse = m_bSnapToEdgesInUse || bSnapToEdges;
    if (bSnapToEdges == m_bSnapToEdges)
        return;
    m_bSnapToEdges = bSnapToEdges;
    emit snapToEdgesChanged(m_bSnapToEdges);
}

// A hand-edited tolerance out of range reads as the nearest allowed one.
void QtApplication::setEdgeTolerance(int nEdgeTolerance)
{
    nEdgeTolerance =
        qBound(QtEdgeFinder::kMinimumTolerance, nEdgeTolerance, QtEdgeFinder::kMaximumTolerance);
    m_bEdgeToleranceInUse =
        m_bEdgeToleranceInUse || nEdgeTolerance != QtSettingsTable::kDefaultEdgeTolerance;
    if (nEdgeTolerance == m_nEdgeTolerance)
        return;
    m_nEdgeTolerance = nEdgeTolerance;
    emit edgeToleranceChanged(m_nEdgeTolerance);
}

void QtApplication::setPixelsAt100(bool bPixelsAt100)
{
    m_bPixelsAt100InUse = m_bPixelsAt100InUse || bPixelsAt100;
    if (bPixelsAt100 == m_bPixelsAt100)
        return;
    m_bPixelsAt100 = bPixelsAt100;
    emit pixelsAt100Changed(m_bPixelsAt100);
}

void QtApplication::setLoupe(bool bLoupe)
{
    m_bLoupeInUse = m_bLoupeInUse || bLoupe;
    if (bLoupe == m_bLoupe)
        return;
    m_bLoupe = bLoupe;
    emit loupeChanged(m_bLoupe);
}

// Any change marks the key for saving: a tool stored before stays stored,
// even when the user comes back to the default one.
void QtApplication::setMeasureTool(MeasureTool eMeasureTool)
{
    if (eMeasureTool == m_eMeasureTool)
        return;
    m_bMeasureToolInUse = true;
    m_eMeasureTool = eMeasureTool;
}

void QtApplication::setLanguage(const QString &strLanguage)
{
    m_bLanguageInUse = m_bLanguageInUse || strLanguage != QtSettingsTable::defaultLanguage();
    m_strLanguage = strLanguage;
}

template <typename T> void QtApplication::setStyle(T &member, const T &value)
{
    if (value == member)
        return;
    member = value;
    emit changed();
}

void QtApplication::resetToDefaults()
{
    QtSettingsTable::reset(*this);
    setOrientation(Qt::Horizontal);
}

void QtApplication::loadSettings()
{
    QString strReason;
    const QtSettingsFile::Problem eProblem = m_pSettingsFile->read(
        [this](QSettings &settings) {
            QtSettingsTable::load(*this, settings);
            m_pCalibration->load(settings);
            m_pCustomScale->load(settings);
            m_pPlaceStore->load(settings);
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
    m_mapLoaded = QtSettingsTable::texts(*this);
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
    const QVariantMap mapCurrent = QtSettingsTable::texts(*this);
    QString strError;
    const bool bSaved = m_pSettingsFile->write(
        [&](QSettings &settings) {
            QtSettingsTable::merge(settings, m_mapLoaded, mapCurrent);
            // Only the screens calibrated or reset in this run.
            m_pCalibration->save(settings);
            // Only when the scale or its choice changed in this run.
            m_pCustomScale->save(settings);
            // Only when the window ends elsewhere than it started.
            m_pPlaceStore->save(settings);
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
