/*
 * Gives the toolkit a private file to read and write in place of the settings file. The
 * constructor fixes the names of the work copy and of the files that go with it; open() fills the
 * copy from the bytes it is given and returns settings on it, and readBack() fetches what those
 * settings have written. codecFor() decides between the two ways through open(): bytes the toolkit
 * reads correctly go in unchanged, others are decoded and set again key by key. The names stay
 * empty when no folder could be made, and both writeCopy() and the destructor test for that.
 */
#include "settings/QtSettingsWorkCopy.h"

#include "settings/QtFileIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QVector>

#include <utility>

namespace {

const char *const kUtf8 = "UTF-8";
const char *const kUtf16Le = "UTF-16LE";
constexpr int kUtf32LeMib = 1019;
constexpr quint32 kLastCodePoint = 0x10ffff;
constexpr quint32 kFirstSurrogate = 0xd800;
constexpr quint32 kLastSurrogate = 0xdfff;
constexpr int kUtf32Bytes = 4;
constexpr int kByteBits = 8;

bool isAscii(const QByteArray &bytes)
{
    for (const char c : bytes) {
        // A plain char may be signed: 0xC3 would then be -61 and pass for ASCII without the cast.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

bool isValidUtf8(const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForName(kUtf8)->toUnicode(bytes.constData(), bytes.size(), &state);
    // Bytes that end in the middle of a character are not counted as invalid but as remaining, so
    // a text cut off after 0xC3 is caught only by the second test.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// Every four bytes a code point, least significant byte first.
bool isValidUtf32Le(const QByteArray &bytes)
{
    // This also keeps the read of four bytes at a time below within the array.
    if (bytes.size() % kUtf32Bytes != 0)
        return false;
    for (int i = 0; i < bytes.size(); i += kUtf32Bytes) {
        quint32 nCode = 0;
        // Going from the last byte to the first leaves the first one lowest: FF FE 00 00 gives
        // 0xFEFF.
        for (int j = kUtf32Bytes - 1; j >= 0; --j)
            nCode = (nCode << kByteBits) | static_cast<unsigned char>(bytes.at(i + j));
        if (nCode > kLastCodePoint || (nCode >= kFirstSurrogate && nCode <= kLastSurrogate))
            return false;
    }
    return true;
}

// Counted up for each copy of this process; together with the process number it keeps the names of
// two copies apart.
int s_nCopies = 0;

} // namespace

QtSettingsWorkCopy::QtSettingsWorkCopy(const QString &strFile, Place ePlace,
                                       const QString &strReplaced)
{
    QString strBase = strFile;
    if (ePlace == Place::TemporaryFolder) {
        // A folder of its own, so that no other user can put anything in
        // the copy's place.
        static QTemporaryDir s_dirPrivate;
        if (!s_dirPrivate.isValid())
            return; // no copy: opening it fails
        strBase = QDir(s_dirPrivate.path()).filePath(QFileInfo(strFile).fileName());
    }
    const QString strTag =
        QStringLiteral(".%1-%2").arg(QCoreApplication::applicationPid()).arg(++s_nCopies);
    // For "a.ini" replacing "b.ini", process 4242 and its first copy, the names are
    // "a.ini.4242-1.work" and "b.ini.4242-1.new".
    m_strStem = strBase + strTag;
    m_strPath = m_strStem + QStringLiteral(".work");
    m_strNewPath =
        (strReplaced.isEmpty() ? strBase : strReplaced) + strTag + QStringLiteral(".new");
}

QtSettingsWorkCopy::~QtSettingsWorkCopy()
{
    // Without a stem probePath() would still be ".probe", a name in the current directory that is
    // not ours to remove.
    if (m_strStem.isEmpty())
        return;
    for (const QString &strPath : {m_strPath, m_strNewPath, probePath()})
        QFile::remove(strPath);
}

void QtSettingsWorkCopy::removeLeftovers(const QString &strFile)
{
    const QFileInfo info(strFile);
    QDir dir = info.absoluteDir();
    // The work copy, the new file and the probe, and what the toolkit adds
    // to the work copy's name: its lock, and its temporary file.
    const QRegularExpression ours(QStringLiteral("^%1\\.\\d+-\\d+\\.(work|new|probe)(\\..+)?$")
                                      .arg(QRegularExpression::escape(info.fileName())));
    // The name filter is only a coarse choice and also lets a user's backup through; the
    // expression above decides. Hidden and system files are listed too, since a settings file
    // whose name begins with a dot has hidden leftovers.
    const QStringList listEntries =
        dir.entryList({info.fileName() + QStringLiteral(".*")},
                      QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &strEntry : listEntries) {
        if (ours.match(strEntry).hasMatch())
            dir.remove(strEntry);
    }
}

QTextCodec *QtSettingsWorkCopy::codecFor(const QByteArray &bytes)
{
    // Looks at the byte-order mark alone and gives null when there is none. FF FE 00 00 41 00
    // comes back as UTF-32, but six bytes are no whole number of code points, so it is decoded as
    // UTF-16.
    if (QTextCodec *pMarked = QTextCodec::codecForUtfText(bytes, nullptr)) {
        // A UTF-16 mark followed by the character 0 looks like UTF-32's
        // mark; it is UTF-32 only when the rest is too.
        if (pMarked->mibEnum() == kUtf32LeMib && !isValidUtf32Le(bytes))
            return QTextCodec::codecForName(kUtf16Le);
        return pMarked;
    }
    // Pure ASCII is the same in Latin-1 and UTF-8 and needs no decoding. Bytes that are neither,
    // such as a lone E9 before a line end, are left to the toolkit's own reading.
    if (!isAscii(bytes) && isValidUtf8(bytes))
        return QTextCodec::codecForName(kUtf8);
    return nullptr;
}

QByteArray QtSettingsWorkCopy::toolkitText(const QByteArray &bytes)
{
    QTextCodec *pCodec = codecFor(bytes);
    if (!pCodec)
        return bytes;
    QString strText = pCodec->toUnicode(bytes);
    // A mark left in by the decoder would be encoded again as the first three bytes of the result.
    if (strText.startsWith(QChar::ByteOrderMark))
        strText.remove(0, 1);
    return strText.toUtf8();
}

bool QtSettingsWorkCopy::writeCopy(const QByteArray &bytes, QString &strError) const
{
    if (m_strPath.isEmpty()) {
        strError = QtSettingsWorkCopy::tr("no folder for its work copy can be made");
        return false;
    }
    // open() writes the copy twice when the text needs decoding, so the first one has to make way.
    QFile::remove(m_strPath);
    if (QtFileIo::writeNew(m_strPath, bytes, QString(), QtFileIo::Flush::No, strError))
        return true;
    // A full disk is reported in its own words; other errors are wrapped in a text that names the
    // copy.
    if (strError == QtFileIo::diskFull())
        return false;
    strError = QtSettingsWorkCopy::tr("its work copy %1 cannot be written: %2")
                   .arg(QDir::toNativeSeparators(m_strPath), strError);
    return false;
}

std::unique_ptr<QSettings> QtSettingsWorkCopy::open(const QByteArray &bytes, QString &strError)
{
    if (!codecFor(bytes)) {
        if (!writeCopy(bytes, strError))
            return nullptr;
        return std::make_unique<QSettings>(m_strPath, QSettings::IniFormat);
    }
    if (!writeCopy(toolkitText(bytes), strError))
        return nullptr;
    // The values are held here because the settings they come from must be closed before their
    // file is emptied and opened anew.
    QVector<std::pair<QString, QVariant>> vValues;
    {
        QSettings decoded(m_strPath, QSettings::IniFormat);
        // Has to come before the first key is read, or the text would be taken for Latin-1.
        decoded.setIniCodec(kUtf8);
        const QStringList listKeys = decoded.allKeys();
        for (const QString &strKey : listKeys)
            vValues.append({strKey, decoded.value(strKey)});
    }
    // Starting from an empty file makes each key below a change, so that all of them are written.
    // The new settings have no codec set and write a character such as é as an escape, which the
    // toolkit reads back without one.
    if (!writeCopy(QByteArray(), strError))
        return nullptr;
    auto pSettings = std::make_unique<QSettings>(m_strPath, QSettings::IniFormat);
    for (const auto &value : vValues)
        pSettings->setValue(value.first, value.second);
    return pSettings;
}

// The settings must have been synced first, since QSettings holds changes back until then. A read
// that fails without a message is reported as the copy being gone.
bool QtSettingsWorkCopy::readBack(qint64 nMaxBytes, QByteArray &bytes, QString &strError) const
{
    if (QtFileIo::readRegular(m_strPath, nMaxBytes, bytes, strError) == QtFileIo::Read::Done)
        return true;
    strError = QtSettingsWorkCopy::tr("its work copy %1 cannot be read: %2")
                   .arg(QDir::toNativeSeparators(m_strPath),
                        strError.isEmpty() ? QtSettingsWorkCopy::tr("it is gone") : strError);
    return false;
}
