/*
 * Gives a save a scratch file to edit through QSettings. The constructor clears leftovers and
 * picks the name, open() writes the bytes there and returns settings on them, and readBack()
 * fetches the result. The caller must sync or destroy the settings before readBack(), since
 * QSettings holds changes back, and must destroy them before this object, or their late write
 * could recreate the file that the destructor removed.
 */
#include "app/QtSettingsWorkCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextCodec>
#include <QVector>

#include <utility>

namespace {

const char *const kUtf8 = "UTF-8";
const QString kSuffix = QStringLiteral(".work");
// The toolkit's own lock on the copy while it writes it.
const QString kLockSuffix = QStringLiteral(".lock");

bool isAscii(const QByteArray &bytes)
{
    for (const char c : bytes) {
        // Plain char may be signed, where 0xC3 would be negative and pass as ASCII without the
        // cast.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

bool isValidUtf8(const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForName(kUtf8)->toUnicode(bytes.constData(), bytes.size(), &state);
    // A sequence cut off at the end, such as a final lone 0xC3, counts as remaining rather than
    // invalid, so both counts matter.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

} // namespace

QtSettingsWorkCopy::QtSettingsWorkCopy(const QString &strFile)
{
    // Tells apart the copies made by one process; the first for ruler.ini in process 412 is
    // ruler.ini.412-1.work.
    static int s_nCopies = 0;
    const QFileInfo info(strFile);
    QDir dir = info.absoluteDir();
    const QString strPattern = info.fileName() + QStringLiteral(".*") + kSuffix;
    // The settings file's own lock, ruler.ini.lock, lacks the ".work" part and so is not matched.
    const QStringList listLeft = dir.entryList({strPattern, strPattern + kLockSuffix},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &strLeft : listLeft)
        dir.remove(strLeft);
    m_strPath = QStringLiteral("%1.%2-%3%4")
                    .arg(strFile)
                    .arg(QCoreApplication::applicationPid())
                    .arg(++s_nCopies)
                    .arg(kSuffix);
}

QtSettingsWorkCopy::~QtSettingsWorkCopy()
{
    QFile::remove(m_strPath);
}

QTextCodec *QtSettingsWorkCopy::codecFor(const QByteArray &bytes)
{
    if (QTextCodec *pMarked = QTextCodec::codecForUtfText(bytes, nullptr))
        return pMarked;
    // Pure ASCII reads the same either way and needs no codec. The bytes C3 A4 count as UTF-8,
    // whereas a lone E4 is invalid there and stays Latin-1.
    if (!isAscii(bytes) && isValidUtf8(bytes))
        return QTextCodec::codecForName(kUtf8);
    return nullptr;
}

bool QtSettingsWorkCopy::writeCopy(const QByteArray &bytes, QString &strError) const
{
    // Unbuffered, so that a full disk shows in write().
    QFile file(m_strPath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) &&
        file.write(bytes) == bytes.size())
        return true;
    strError = QStringLiteral("its work copy %1 cannot be written: %2")
                   .arg(QDir::toNativeSeparators(m_strPath), file.errorString());
    return false;
}

std::unique_ptr<QSettings> QtSettingsWorkCopy::open(const QByteArray &bytes, QString &strError)
{
    QTextCodec *pCodec = codecFor(bytes);
    if (!pCodec) {
        if (!writeCopy(bytes, strError))
            return nullptr;
        return std::make_unique<QSettings>(m_strPath, QSettings::IniFormat);
    }
    QString strText = pCodec->toUnicode(bytes);
    // A mark left in the text would become part of the first line and spoil its section or key
    // name.
    if (strText.startsWith(QChar::ByteOrderMark))
        strText.remove(0, 1);
    if (!writeCopy(strText.toUtf8(), strError))
        return nullptr;
    QVector<std::pair<QString, QVariant>> vValues;
    {
        QSettings decoded(m_strPath, QSettings::IniFormat);
        // Must precede the first access to a key, because the codec decides how the text is
        // decoded.
        decoded.setIniCodec(kUtf8);
        const QStringList listKeys = decoded.allKeys();
        for (const QString &strKey : listKeys)
            vValues.append({strKey, decoded.value(strKey)});
    }
    // Emptied so that the new settings start without the UTF-8 text, which they would read as
    // Latin-1.
    if (!writeCopy(QByteArray(), strError))
        return nullptr;
    auto pSettings = std::make_unique<QSettings>(m_strPath, QSettings::IniFormat);
    for (const auto &value : vValues)
        pSettings->setValue(value.first, value.second);
    return pSettings;
}

bool QtSettingsWorkCopy::readBack(QByteArray &bytes, QString &strError) const
{
    QFile file(m_strPath);
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        // readAll() also returns what it got before an error, so bytes may hold a part when this
        // fails.
        if (file.error() == QFileDevice::NoError)
            return true;
    }
    strError = QStringLiteral("its work copy %1 cannot be read: %2")
                   .arg(QDir::toNativeSeparators(m_strPath), file.errorString());
    return false;
}
