#include "app/QtSettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextCodec>

namespace {

const QString kWorkFile = QStringLiteral("settings.ini");
const QString kDecodedFile = QStringLiteral("decoded.ini");
const QByteArray kUtf8 = QByteArrayLiteral("UTF-8");

QByteArray readBytes(const QString &strPath, bool *pbOk = nullptr)
{
    QFile file(strPath);
    const bool bOpen = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = bOpen ? file.readAll() : QByteArray();
    if (pbOk)
        *pbOk = bOpen && file.error() == QFileDevice::NoError;
    return bytes;
}

bool writeBytes(const QString &strPath, const QByteArray &bytes)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The codec named by a byte-order mark at the start of the bytes, or null.
QTextCodec *codecOfMark(const QByteArray &bytes)
{
    return QTextCodec::codecForUtfText(bytes, nullptr);
}

QString lockError(const QLockFile &lock, const QString &strLock)
{
    if (QFileInfo(strLock).isDir())
        return QStringLiteral("its lock %1 is a directory").arg(strLock);
    switch (lock.error()) {
    case QLockFile::PermissionError:
        return QStringLiteral("its lock %1 cannot be created").arg(strLock);
    case QLockFile::LockFailedError:
        return QStringLiteral("its lock %1 is held by another process or cannot be removed")
            .arg(strLock);
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return QStringLiteral("its lock %1 cannot be taken").arg(strLock);
}

} // namespace

QtSettingsFile::QtSettingsFile(const QString &strDir, const QString &strName)
    : m_strBeside(QStringLiteral("%1/%2.ini").arg(strDir, strName))
{
    if (isWritableDirectory(strDir, strName)) {
        m_strPath = m_strBeside;
        return;
    }
    const QString strUser = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    m_strPath = QStringLiteral("%1/%2.ini").arg(strUser, strName);
}

QString QtSettingsFile::sourcePath() const
{
    if (m_strPath == m_strBeside || QFileInfo::exists(m_strPath))
        return m_strPath;
    return m_strBeside;
}

bool QtSettingsFile::isWritableDirectory(const QString &strDir, const QString &strName)
{
    // Only creating a file tells for sure: permissions, a read-only file
    // system and a protected system folder all show here.
    QTemporaryFile probe(QStringLiteral("%1/%2.XXXXXX").arg(strDir, strName));
    return probe.open();
}

void QtSettingsFile::read(const std::function<void(QSettings &)> &fnRead) const
{
    const QString strSource = sourcePath();
    std::unique_ptr<QTemporaryDir> pDirWork;
    std::unique_ptr<QSettings> pSettings;
    if (codecOfMark(readBytes(strSource))) {
        pDirWork = std::make_unique<QTemporaryDir>();
        pSettings = openCopy(*pDirWork);
    }
    if (!pSettings) // as the toolkit reads it
        pSettings = std::make_unique<QSettings>(strSource, QSettings::IniFormat);
    fnRead(*pSettings);
}

std::unique_ptr<QSettings> QtSettingsFile::openCopy(const QTemporaryDir &dirWork) const
{
    if (!dirWork.isValid())
        return nullptr;
    const QString strWork = dirWork.filePath(kWorkFile);
    const QByteArray bytes = readBytes(sourcePath());
    QTextCodec *pCodec = codecOfMark(bytes);
    if (!pCodec) {
        if (!writeBytes(strWork, bytes))
            return nullptr;
        return std::make_unique<QSettings>(strWork, QSettings::IniFormat);
    }
    // Text with a byte-order mark: decoded and read as UTF-8, then copied
    // key by key so that it is written in the usual form.
    const QString strDecoded = dirWork.filePath(kDecodedFile);
    QString strText = pCodec->toUnicode(bytes);
    if (strText.startsWith(QChar::ByteOrderMark))
        strText.remove(0, 1);
    if (!writeBytes(strDecoded, strText.toUtf8()))
        return nullptr;
    QSettings decoded(strDecoded, QSettings::IniFormat);
    decoded.setIniCodec(kUtf8.constData());
    auto pSettings = std::make_unique<QSettings>(strWork, QSettings::IniFormat);
    const QStringList listKeys = decoded.allKeys();
    for (const QString &strKey : listKeys)
        pSettings->setValue(strKey, decoded.value(strKey));
    return pSettings;
}

bool QtSettingsFile::write(const std::function<void(QSettings &)> &fnEdit, QString &strError) const
{
    const QFileInfo info(m_strPath);
    if (!QDir().mkpath(info.absolutePath())) {
        strError = QStringLiteral("its directory cannot be created");
        return false;
    }
    const QString strLock = m_strPath + QStringLiteral(".lock");
    QLockFile lock(strLock);
    if (!lock.tryLock(kLockTimeoutMs)) {
        strError = lockError(lock, strLock);
        return false;
    }

    const QTemporaryDir dirWork;
    std::unique_ptr<QSettings> pSettings = openCopy(dirWork);
    if (!pSettings) {
        strError = QStringLiteral("no temporary file can be written");
        return false;
    }
    const QString strWork = pSettings->fileName();
    const QByteArray bytesBefore = readBytes(strWork);
    fnEdit(*pSettings);
    pSettings->sync();
    const QSettings::Status eStatus = pSettings->status();
    pSettings.reset();
    bool bRead = false;
    const QByteArray bytes = readBytes(strWork, &bRead);
    if (eStatus == QSettings::AccessError || !bRead) {
        strError = QStringLiteral("no temporary file can be written");
        return false;
    }
    if (bytes == bytesBefore && QFileInfo::exists(m_strPath) && bytes == readBytes(m_strPath))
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
