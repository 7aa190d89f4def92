/*
 * Reads the machine's figures from text files under /proc and /sys, with CPUID as the first source
 * for the brand. Each public getter tries its preferred source and falls back to a second one
 * where it has one. The private readers report a missing file, unreadable text and a zero figure
 * alike as "not known", and that is what sets off the fallback. Nothing is cached, so each call
 * reads the files again.
 */
#include "platform/SystemInfoLinux.h"

#include "platform/CpuId.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

constexpr qreal kKiloPerMegaReal = 1000.0;
constexpr quint64 kBytesPerKB = 1024;
constexpr int kHexBase = 16;

} // namespace

SystemInfoLinux::SystemInfoLinux(const QString &strRoot) : m_strRoot(strRoot) {}

QString SystemInfoLinux::cpuBrand() const
{
    const QString strBrand = QString::fromStdString(CpuId::brandString());
    return strBrand.isEmpty() ? cpuModelName() : strBrand;
}

QString SystemInfoLinux::cpuModelName() const
{
    return cpuInfoField(QStringLiteral("model name"));
}

int SystemInfoLinux::cpuClockMHz() const
{
    const int nMHz = cpuFreqMHz();
    if (nMHz > 0)
        return nMHz;
    bool bOk = false;
    // The field is a decimal fraction such as "2592.000". A missing field is empty text, fails the
    // conversion and gives 0.
    const double rMHz = cpuInfoField(QStringLiteral("cpu MHz")).toDouble(&bOk);
    return bOk && rMHz > 0 ? qRound(rMHz) : 0;
}

std::optional<quint64> SystemInfoLinux::installedMemoryKB() const
{
    const std::optional<quint64> blocks = memoryBlocksKB();
    return blocks ? blocks : memTotalKB();
}

std::optional<quint64> SystemInfoLinux::usableMemoryBytes() const
{
    const std::optional<quint64> kilobytes = memTotalKB();
    if (!kilobytes)
        return std::nullopt;
    // The kernel's "kB" in this file means 1024 bytes.
    return *kilobytes * kBytesPerKB;
}

QByteArray SystemInfoLinux::readFile(const QString &strPath) const
{
    // Paths must be relative, without a leading slash: filePath() returns an absolute path
    // unchanged, which would bypass the root directory.
    QFile file(QDir(m_strRoot).filePath(strPath));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The value of the first "key : value" line of /proc/cpuinfo with that key.
QString SystemInfoLinux::cpuInfoField(const QString &strKey) const
{
    const QString strCpuInfo = QString::fromUtf8(readFile(QStringLiteral("proc/cpuinfo")));
    // The key is escaped so that it is matched literally. The multiline option lets ^ and $ match
    // at each line, and match() stops at the first hit, so the first processor listed supplies the
    // value.
    const QRegularExpression line(
        QStringLiteral("^%1\\s*:(.*)$").arg(QRegularExpression::escape(strKey)),
        QRegularExpression::MultilineOption);
    return line.match(strCpuInfo).captured(1).trimmed();
}

int SystemInfoLinux::cpuFreqMHz() const
{
    const QString strDir = QStringLiteral("sys/devices/system/cpu/cpu0/cpufreq/");
    for (const QString &strFile :
         {QStringLiteral("base_frequency"), QStringLiteral("cpuinfo_max_freq")}) {
        bool bOk = false;
        // The files hold kilohertz: 2592000 gives 2592 MHz. An absent file reads as empty, fails
        // to convert, and the loop goes on to the next.
        const qint64 nKHz = readFile(strDir + strFile).trimmed().toLongLong(&bOk);
        if (bOk && nKHz > 0)
            return qRound(nKHz / kKiloPerMegaReal);
    }
    return 0;
}

std::optional<quint64> SystemInfoLinux::memTotalKB() const
{
    const QString strMemInfo = QString::fromLatin1(readFile(QStringLiteral("proc/meminfo")));
    const QRegularExpression line(QStringLiteral("^MemTotal:\\s*(\\d+)\\s*kB"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(strMemInfo);
    bool bOk = false;
    // Without a match the captured text is empty and the conversion fails, so one test covers both
    // cases.
    const quint64 nKilobytes = match.captured(1).toULongLong(&bOk);
    if (!bOk || nKilobytes == 0)
        return std::nullopt;
    return nKilobytes;
}

// Memory is handed to the kernel in blocks of equal size; the online ones
// add up to the memory installed, including what the kernel keeps for itself.
std::optional<quint64> SystemInfoLinux::memoryBlocksKB() const
{
    const QString strDir = QStringLiteral("sys/devices/system/memory");
    bool bOk = false;
    // The block size is written in hexadecimal without a prefix: "8000000" is 134217728 bytes, and
    // would be far too small if read as decimal.
    const quint64 nBlockBytes = readFile(strDir + QStringLiteral("/block_size_bytes"))
                                    .trimmed()
                                    .toULongLong(&bOk, kHexBase);
    if (!bOk || nBlockBytes == 0)
        return std::nullopt;
    const QStringList listBlocks =
        QDir(QDir(m_strRoot).filePath(strDir)).entryList({QStringLiteral("memory*")}, QDir::Dirs);
    // The wildcard above admits any name that starts with "memory"; only those followed by digits
    // alone, such as "memory12", are blocks.
    const QRegularExpression blockName(QStringLiteral("^memory\\d+$"));
    quint64 nOnline = 0;
    for (const QString &strBlock : listBlocks) {
        if (blockName.match(strBlock).hasMatch() && isOnline(strDir + QLatin1Char('/') + strBlock))
            ++nOnline;
    }
    if (nOnline == 0)
        return std::nullopt;
    // With blocks of 134217728 bytes, 128 online ones give 16777216 KB, which is 16 GB.
    return nOnline * nBlockBytes / kBytesPerKB;
}

// A block without an "online" file cannot be taken offline, so it is online.
bool SystemInfoLinux::isOnline(const QString &strBlock) const
{
    const QString strPath = strBlock + QStringLiteral("/online");
    if (!QFile::exists(QDir(m_strRoot).filePath(strPath)))
        return true;
    return readFile(strPath).trimmed() == "1";
}
