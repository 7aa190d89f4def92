#include "app/QtSettingsFile.h"

#include "app/InstalledCopy.h"
#include "app/QtFileSafety.h"
#include "app/QtSettingsLock.h"
#include "app/QtSettingsWorkCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <memory>

QtSettingsFile::QtSettingsFile(const QString &strDir, const QString &strName)
    : m_strBeside(QStringLiteral("%1/%2.ini").arg(strDir, strName))
{
    if (!InstalledCopy::isInstalled(strDir) && isPortableDirectory(strDir, strName)) {
        m_strPath = m_strBeside;
        return;
    }
    const QString strUser = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    m_strPath = QStringLiteral("%1/%2.ini").arg(strUser, strName);
}

QString QtSettingsFile::sourcePath() const
{
    if (m_strPath == m_strBeside || QFileInfo::exists(m_strPath) ||
        QtFileSafety::isForeignLink(m_strBeside))
        return m_strPath;
    return m_strBeside;
}

bool QtSettingsFile::isPortableDirectory(const QString &strDir, const QString &strName)
{
    // Where others can create files, one of them could plant a link in the
    // file's place that a save would write through.
    if (QtFileSafety::othersCanPlantLinks(strDir))
        return false;
    // Only creating a file tells for sure: permissions, a read-only file
    // system and a protected system folder all show here.
    QTemporaryFile probe(QStringLiteral("%1/%2.XXXXXX").arg(strDir, strName));
    return probe.open();
}

bool QtSettingsFile::readSource(QByteArray &bytes, QString &strError) const
{
    bytes.clear();
    QFile file(sourcePath());
    if (!file.exists())
        return true;
    if (file.open(QIODevice::ReadOnly)) {
        // Reading stops past the limit: the file may be endless.
        bytes = file.read(kMaxBytes + 1);
        if (file.error() == QFileDevice::NoError && bytes.size() <= kMaxBytes)
            return true;
    }
    bytes.clear();
    if (file.error() != QFileDevice::NoError)
        strError = QStringLiteral("it cannot be read: %1").arg(file.errorString());
    else
        strError = QStringLiteral("it is larger than %1 KB").arg(kMaxBytes / 1024);
    return false;
}

void QtSettingsFile::read(const std::function<void(QSettings &)> &fnRead, QString *pError) const
{
    QByteArray bytes;
    QString strError;
    if (!readSource(bytes, strError)) {
        if (pError)
            *pError = strError;
        QSettings none(QString(), QSettings::IniFormat);
        fnRead(none);
        return;
    }
    if (!QtSettingsWorkCopy::codecFor(bytes)) { // as the toolkit reads it
        QSettings settings(sourcePath(), QSettings::IniFormat);
        fnRead(settings);
        return;
    }
    // Text to decode first, on a work copy under the lock.
    QDir().mkpath(QFileInfo(m_strPath).absolutePath());
    QtSettingsLock lock(m_strPath);
    std::unique_ptr<QtSettingsWorkCopy> pWork;
    std::unique_ptr<QSettings> pSettings;
    if (lock.take(strError)) {
        pWork = std::make_unique<QtSettingsWorkCopy>(m_strPath);
        pSettings = pWork->open(bytes, strError);
    }
    if (!pSettings)
        pSettings = std::make_unique<QSettings>(sourcePath(), QSettings::IniFormat);
    fnRead(*pSettings);
}

bool QtSettingsFile::write(const std::function<void(QSettings &)> &fnEdit, QString &strError) const
{
    const QFileInfo info(m_strPath);
    if (!QDir().mkpath(info.absolutePath())) {
        strError = QStringLiteral("its directory cannot be created");
        return false;
    }
    QtSettingsLock lock(m_strPath);
    if (!lock.take(strError))
        return false;
    if (QtFileSafety::isForeignLink(m_strPath)) {
        strError = QStringLiteral("it is a link that another user owns");
        return false;
    }
    const bool bFromSeed = sourcePath() != m_strPath;
    QByteArray bytesBefore;
    if (!readSource(bytesBefore, strError)) {
        if (!bFromSeed)
            return false;
        strError.clear(); // the per-user file starts without the seed
    }

    QtSettingsWorkCopy work(m_strPath);
    std::unique_ptr<QSettings> pSettings = work.open(bytesBefore, strError);
    if (!pSettings)
        return false;
    fnEdit(*pSettings);
    pSettings->sync();
    const QSettings::Status eStatus = pSettings->status();
    pSettings.reset();
    QByteArray bytes;
    if (!work.readBack(bytes, strError))
        return false;
    if (eStatus == QSettings::AccessError) {
        strError = QStringLiteral("its work copy %1 cannot be written")
                       .arg(QDir::toNativeSeparators(work.path()));
        return false;
    }
    if (!bFromSeed && info.exists() && bytes == bytesBefore)
        return true; // nothing to change

    // Unbuffered, so that a full disk shows in write(): the toolkit's
    // buffered save file would miss it in its final flush and commit an
    // empty file.
    QSaveFile file(m_strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(bytes) != bytes.size() || !file.commit()) {
        strError = file.errorString();
        return false;
    }
    return true;
}
