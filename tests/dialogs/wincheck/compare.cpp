// Compares what the Windows side of the system information printed under
// Wine with what the Linux side reports on the same machine.
//   wincheck_compare <file with the Windows program's output>
// Exits with 0 when they agree, 1 when they do not, 2 on a usage error.

#include "platform/SystemInfoLinux.h"
#include "support/SystemInfoTolerances.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

// Tolerances are fractions of the Linux figure, not absolute amounts; figure() multiplies them by
// 100 only for printing.
constexpr double kClockTolerance = SystemInfoTolerances::kClock;
constexpr double kInstalledTolerance = SystemInfoTolerances::kInstalled;
constexpr double kUsableTolerance = SystemInfoTolerances::kUsable;
constexpr int kUsageError = 2;

// Splits the report into keys and values. A file that cannot be opened gives the same empty result
// as one without usable lines, and main() answers both with the usage error. When a key occurs
// twice, the later line wins.
QHash<QString, QString> readReport(const QString &strPath)
{
    QHash<QString, QString> report;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return report;
    const QStringList listLines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString strLine : listLines) {
        // A carriage return left in the line would become part of the value and make an equal
        // brand look different.
        strLine.remove(QLatin1Char('\r'));
        const int nEquals = strLine.indexOf(QLatin1Char('='));
        // Drops lines without an equals sign (-1) and those with an empty key (0). Only the first
        // sign splits, so "brand=A=B" keeps "A=B" as its value.
        if (nEquals > 0)
            report.insert(strLine.left(nEquals), strLine.mid(nEquals + 1));
    }
    return report;
}

// Prints one line per comparison and remembers whether all of them agreed, so a difference does
// not stop the later ones from being printed.
class Comparison
{
public:
    void text(const char *pName, const QString &strWindows, const QString &strLinux)
    {
        report(pName, strWindows, strLinux, strWindows == strLinux, QStringLiteral("equal"));
    }

    // The Windows value arrives as text: "failed" or a missing key does not parse as a number and
    // counts as a difference. With a tolerance of 0.05 and a Linux figure of 1000, values from 950
    // to 1050 agree.
    void figure(const char *pName, const QString &strWindows, std::optional<double> linux,
                double rTolerance)
    {
        bool bOk = false;
        const double rWindows = strWindows.toDouble(&bOk);
        // The order matters: linux is tested before it is dereferenced. A side that failed never
        // agrees, not even when both did.
        const bool bAgree =
            bOk && linux && *linux > 0 && qAbs(rWindows - *linux) <= rTolerance * *linux;
        report(pName, strWindows,
               linux ? QString::number(*linux, 'f', 0) : QStringLiteral("failed"), bAgree,
               QStringLiteral("within %1 %").arg(rTolerance * 100));
    }

    bool agreed() const { return m_bAgreed; }

private:
    void report(const char *pName, const QString &strWindows, const QString &strLinux, bool bAgree,
                const QString &strRule)
    {
        std::printf("%-13s windows: %-40s linux: %-40s %s (%s)\n", pName, qPrintable(strWindows),
                    qPrintable(strLinux), bAgree ? "ok" : "DIFFERENT", qPrintable(strRule));
        // Goes from true to false and never back.
        m_bAgreed = m_bAgreed && bAgree;
    }

    bool m_bAgreed = true;
};

// Keeps a failed reading empty instead of turning it into 0, so that figure() can print it as
// failed.
std::optional<double> toDouble(std::optional<quint64> value)
{
    return value ? std::optional<double>(double(*value)) : std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <windows report>\n", argv[0]);
        return kUsageError;
    }
    const QHash<QString, QString> windows = readReport(QString::fromLocal8Bit(argv[1]));
    if (windows.isEmpty()) {
        std::fprintf(stderr, "no report in %s\n", argv[1]);
        return kUsageError;
    }
    const SystemInfoLinux linux;
    Comparison comparison;
    comparison.text("brand", windows.value(QStringLiteral("brand")), linux.cpuBrand());
    // The clock comes as a plain number, not an optional; a value of 0 is still refused by the
    // check for a positive Linux figure.
    comparison.figure("clock MHz", windows.value(QStringLiteral("clock_mhz")),
                      double(linux.cpuClockMHz()), kClockTolerance);
    comparison.figure("installed kB", windows.value(QStringLiteral("installed_kb")),
                      toDouble(linux.installedMemoryKB()), kInstalledTolerance);
    comparison.figure("usable bytes", windows.value(QStringLiteral("usable_bytes")),
                      toDouble(linux.usableMemoryBytes()), kUsableTolerance);
    return comparison.agreed() ? 0 : 1;
}
