#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What Linux tells about the machine for the About dialog: the processor's
// brand and nominal clock and the installed and usable memory. Files are read
// below a root directory, "/" for the running machine.
class SystemInfoLinux
{
public:
    explicit SystemInfoLinux(const QString &strRoot = QStringLiteral("/"));

    // The brand string from CPUID on x86, else the model name that
    // /proc/cpuinfo gives; empty when neither is known.
    QString cpuBrand() const;
    // The model name from /proc/cpuinfo.
    QString cpuModelName() const;
    // The nominal clock from cpufreq (base, else maximum frequency), else the
    // clock in /proc/cpuinfo; 0 when none is known.
    int cpuClockMHz() const;
    // The online memory blocks, else MemTotal.
    std::optional<quint64> installedMemoryKB() const;
    // MemTotal, in bytes.
    std::optional<quint64> usableMemoryBytes() const;

private:
    QByteArray readFile(const QString &strPath) const;
    QString cpuInfoField(const QString &strKey) const;
    int cpuFreqMHz() const;
    std::optional<quint64> memTotalKB() const;
    std::optional<quint64> memoryBlocksKB() const;
    bool isOnline(const QString &strBlock) const;

    QString m_strRoot{};
};
