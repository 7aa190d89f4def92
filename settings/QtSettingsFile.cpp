#include "settings/QtSettingsFile.h"

#include "settings/InstalledCopy.h"
#include "settings/QtFileIo.h"
#include "settings/QtFileSafety.h"
#include "settings/QtSettingsLock.h"
#include "settings/QtSettingsSnapshot.h"
#include "settings/QtSettingsWorkCopy.h"
#include "settings/QtSwallowedLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <memory>

namespace {

constexpr qint64 kBytesPerKilobyte = 1024;
// Links followed to the file they point to, at most.
constexpr int kMaxLinks = 32;
// Room for the lock, the work copy and the toolkit's files beside it.
constexpr qint64 kProbeSlackBytes = 64 * 1024;

QString native(const QString &strPath)
{
    return QDir::toNativeSeparators(strPath);
}

QString sizeText(qint64 nBytes)
{
    return QStringLiteral("%1 KB").arg((nBytes + kBytesPerKilobyte - 1) / kBytesPerKilobyte);
}

bool isDiskFull(const QString &strReason)
{
    return strReason == QtFileIo::diskFull();
}

// The toolkit's write of the work copy fell short without naming a reason.
// A file of the size that the settings may need, with room for the files of
// a save, written beside it with every write checked, names it.
QString whyShort(const QtSettingsWorkCopy &work, const QtSettingsSnapshot &meant)
{
    const qint64 nBytes = meant.largestSize() + kProbeSlackBytes;
    QString strError;
    const bool bWritten = QtFileIo::writeNew(work.probePath(), QByteArray(int(nBytes), ' '),
                                             QString(), QtFileIo::Flush::No, strError);
    QFile::remove(work.probePath());
    if (!bWritten && isDiskFull(strError))
        return strError;
    return QtSettingsFile::tr("its work copy %1 was not written completely")
        .arg(native(work.path()));
}

// The file that a save replaces: the settings file itself, or the file that
// a link of the user's in its place points to, so that the link stays.
QString replacedFile(const QString &strPath)
{
    QFileInfo info(strPath);
    for (int i = 0; i < kMaxLinks && info.isSymLink(); ++i)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? strPath : info.absoluteFilePath();
}

} // namespace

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
    QString strReason;
    switch (QtFileIo::readRegular(sourcePath(), kMaxBytes, bytes, strReason)) {
    case QtFileIo::Read::Absent:
        return true;
    case QtFileIo::Read::Failed:
        strError = QtSettingsFile::tr("it cannot be read: %1").arg(strReason);
        return false;
    case QtFileIo::Read::Done:
        break;
    }
    if (bytes.size() <= kMaxBytes)
        return true;
    bytes.clear();
    strError = QtSettingsFile::tr("it is larger than %1").arg(sizeText(kMaxBytes));
    return false;
}

QtSettingsFile::Problem QtSettingsFile::read(const std::function<void(QSettings &)> &fnRead,
                                             QString *pReason) const
{
    QByteArray bytes;
    QString strError;
    QSettings none(QString(), QSettings::IniFormat);
    if (!readSource(bytes, strError)) {
        if (pReason)
            *pReason = strError;
        fnRead(none);
        return Problem::Unreadable;
    }
    if (bytes.isEmpty()) {
        fnRead(none);
        return Problem::None;
    }
    Problem eProblem = Problem::None;
    const QtSwallowedLine swallowed = QtSwallowedLine::find(QtSettingsWorkCopy::toolkitText(bytes));
    if (swallowed.isValid()) {
        eProblem = Problem::Damaged;
        if (pReason)
            *pReason = swallowed.description();
    }
    // The toolkit reads a copy: beside the file under its lock, where the
    // next save clears it away should this run be killed, or else in the
    // temporary folder.
    QDir().mkpath(QFileInfo(m_strPath).absolutePath());
    QtSettingsLock lock(m_strPath);
    std::unique_ptr<QtSettingsWorkCopy> pWork;
    std::unique_ptr<QSettings> pSettings;
    if (lock.take(strError)) {
        QtSettingsWorkCopy::removeLeftovers(m_strPath);
        pWork = std::make_unique<QtSettingsWorkCopy>(m_strPath);
        pSettings = pWork->open(bytes, strError);
    }
    if (!pSettings) {
        pWork = std::make_unique<QtSettingsWorkCopy>(m_strPath,
                                                     QtSettingsWorkCopy::Place::TemporaryFolder);
        pSettings = pWork->open(bytes, strError);
    }
    if (!pSettings) {
        if (pReason)
            *pReason = strError;
        fnRead(none);
        return Problem::Unreadable;
    }
    fnRead(*pSettings);
    return eProblem;
}

bool QtSettingsFile::write(const std::function<void(QSettings &)> &fnEdit, QString &strError) const
{
    const QFileInfo info(m_strPath);
    if (!QDir().mkpath(info.absolutePath())) {
        strError = QtSettingsFile::tr("its directory cannot be created");
        return false;
    }
    QtSettingsLock lock(m_strPath);
    if (!lock.take(strError))
        return false;
    if (QtFileSafety::isForeignLink(m_strPath)) {
        strError = QtSettingsFile::tr("it is a link that another user owns");
        return false;
    }
    const bool bFromSeed = sourcePath() != m_strPath;
    QByteArray bytesBefore;
    if (!readSource(bytesBefore, strError)) {
        if (!bFromSeed)
            return false;
        strError.clear(); // the per-user file starts without the seed
    }
    const QtSwallowedLine swallowed =
        QtSwallowedLine::find(QtSettingsWorkCopy::toolkitText(bytesBefore));
    if (swallowed.isValid()) {
        strError = swallowed.description();
        if (bFromSeed)
            strError = QtSettingsFile::tr("in %1, which it starts from, %2")
                           .arg(native(sourcePath()), strError);
        return false;
    }

    const QString strReplaced = replacedFile(m_strPath);
    QtSettingsWorkCopy::removeLeftovers(m_strPath);
    if (strReplaced != info.absoluteFilePath())
        QtSettingsWorkCopy::removeLeftovers(strReplaced);
    QtSettingsWorkCopy work(m_strPath, QtSettingsWorkCopy::Place::BesideFile, strReplaced);
    std::unique_ptr<QtSettingsSnapshot> pMeant;
    QByteArray bytes;
    if (!edit(work, bytesBefore, fnEdit, pMeant, bytes, strError))
        return false;
    if (!bFromSeed && info.exists() && bytes == bytesBefore)
        return true; // nothing to change
    QString strReason;
    if (!QtFileIo::writeNew(work.newPath(), bytes, strReplaced, QtFileIo::Flush::ToDisk,
                            strReason)) {
        strError = isDiskFull(strReason) ? strReason
                                         : QtSettingsFile::tr("its new content cannot be written "
                                                              "to %1: %2")
                                               .arg(native(work.newPath()), strReason);
        return false;
    }
    if (!pMeant->isHeldBy(work.newPath())) {
        strError = whyShort(work, *pMeant);
        return false;
    }
    if (!QtFileIo::replace(work.newPath(), strReplaced, strReason)) {
        strError = QtSettingsFile::tr("it cannot be replaced: %1").arg(strReason);
        return false;
    }
    return true;
}

bool QtSettingsFile::edit(QtSettingsWorkCopy &work, const QByteArray &bytesBefore,
                          const std::function<void(QSettings &)> &fnEdit,
                          std::unique_ptr<QtSettingsSnapshot> &pMeant, QByteArray &bytes,
                          QString &strError) const
{
    std::unique_ptr<QSettings> pSettings = work.open(bytesBefore, strError);
    if (!pSettings)
        return false;
    fnEdit(*pSettings);
    pMeant = std::make_unique<QtSettingsSnapshot>(*pSettings);
    pSettings->sync();
    const QSettings::Status eStatus = pSettings->status();
    pSettings.reset();
    // A format error is one of the text read, which the toolkit got over.
    if (eStatus == QSettings::AccessError) {
        strError = whyShort(work, *pMeant);
        return false;
    }
    if (!work.readBack(kMaxBytes, bytes, strError))
        return false;
    if (bytes.size() > kMaxBytes) {
        strError =
            QtSettingsFile::tr("it would grow to %1, more than the %2 that the program reads")
                .arg(sizeText(QFileInfo(work.path()).size()), sizeText(kMaxBytes));
        return false;
    }
    return true;
}
