/*
 * Gets the machine's figures from the platform's reader, chosen when compiling, and turns such
 * figures into text. On a platform without a reader the getters return the same "unknown" values
 * that the readers use: an empty string, 0 or no value. The format functions work on their
 * arguments alone and call no getter, so the caller passes the figures from one to the other.
 */
#include "platform/QtSystemInfo.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#if defined(Q_OS_WIN)
#include "platform/SystemInfoWin32.h"
#elif defined(Q_OS_LINUX)
#include "platform/SystemInfoLinux.h"
#endif

namespace {

constexpr double kMegaPerKilo = 0.001;
// Gigabytes are binary here: 16777216 KB / 1048576 gives "16.00".
constexpr double kKilobytesPerGB = 1048576.0;
constexpr double kBytesPerGB = 1073741824.0;
constexpr int kDecimals = 2;
constexpr int kDateFields = 3;
constexpr int kDecimalBase = 10;

QString gigabytes(double rGigabytes)
{
    return QString::number(rGigabytes, 'f', kDecimals);
}

const QStringList &monthTable()
{
    // English whatever the locale, and in lower case to match the lowered field in
    // formatBuildDate(); a name's position plus one is the month's number.
    static const QStringList s_listMonth = {
        QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"), QStringLiteral("apr"),
        QStringLiteral("may"), QStringLiteral("jun"), QStringLiteral("jul"), QStringLiteral("aug"),
        QStringLiteral("sep"), QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
    return s_listMonth;
}

} // namespace

#if defined(Q_OS_WIN)

QString QtSystemInfo::cpuBrand()
{
    return QString::fromStdString(SystemInfoWin32::cpuBrand());
}

int QtSystemInfo::cpuClockMHz()
{
    return SystemInfoWin32::cpuClockMHz();
}

std::optional<quint64> QtSystemInfo::installedMemoryKB()
{
    return SystemInfoWin32::installedMemoryKB();
}

std::optional<quint64> QtSystemInfo::usableMemoryBytes()
{
    return SystemInfoWin32::usableMemoryBytes();
}

#elif defined(Q_OS_LINUX)

QString QtSystemInfo::cpuBrand()
{
    return SystemInfoLinux().cpuBrand();
}

int QtSystemInfo::cpuClockMHz()
{
    return SystemInfoLinux().cpuClockMHz();
}

std::optional<quint64> QtSystemInfo::installedMemoryKB()
{
    return SystemInfoLinux().installedMemoryKB();
}

std::optional<quint64> QtSystemInfo::usableMemoryBytes()
{
    return SystemInfoLinux().usableMemoryBytes();
}

#else

QString QtSystemInfo::cpuBrand()
{
    return QString();
}

int QtSystemInfo::cpuClockMHz()
{
    return 0;
}

std::optional<quint64> QtSystemInfo::installedMemoryKB()
{
    return std::nullopt;
}

std::optional<quint64> QtSystemInfo::usableMemoryBytes()
{
    return std::nullopt;
}

#endif

QString QtSystemInfo::formatClock(int nMHz)
{
    return QStringLiteral("%1 GHz").arg(nMHz * kMegaPerKilo, 0, 'f', kDecimals).trimmed();
}

QString QtSystemInfo::formatMemory(std::optional<quint64> installedKB,
                                   std::optional<quint64> usableBytes)
{
    // The lambdas dereference the optionals only when called, so each may be called only after its
    // value has been tested.
    const auto installed = [&] { return gigabytes(double(*installedKB) / kKilobytesPerGB); };
    const auto usable = [&] { return gigabytes(double(*usableBytes) / kBytesPerGB); };
    if (installedKB && usableBytes)
        return QtSystemInfo::tr("%1 GB (Usable %2 GB)").arg(installed()).arg(usable());
    if (installedKB)
        return QStringLiteral("%1 GB").arg(installed());
    if (usableBytes)
        return QtSystemInfo::tr("Usable %1 GB").arg(usable());
    return QString();
}

QString QtSystemInfo::formatBuildDate(const QString &strDate, const QLocale &locale)
{
    // Skipping empty parts matters for days below ten, which are padded with a second space: "Jan
    // 3 2023" must give three fields, not four.
    const QStringList listFields = strDate.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (listFields.size() < kDateFields)
        return QString();
    // An unknown name has index -1 and so becomes month 0, which QDate rejects; "mar" has index 2
    // and becomes 3.
    const int nMonth = monthTable().indexOf(listFields.at(0).toLower()) + 1;
    // Text that is no number becomes 0, which is neither a valid day nor a valid year, so the
    // validity test below catches it too.
    const int nDay = listFields.at(1).toInt(nullptr, kDecimalBase);
    const int nYear = listFields.at(2).toInt(nullptr, kDecimalBase);
    const QDate date(nYear, nMonth, nDay);
    return date.isValid() ? locale.toString(date, QLocale::LongFormat) : QString();
}
