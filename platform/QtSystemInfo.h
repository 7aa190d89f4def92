#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <optional>

class QLocale;

// The facts about the machine that the About dialog shows, read through the
// platform's own interfaces, and their formatting. The formatting takes its
// inputs as arguments so that it does not depend on the machine.
class QtSystemInfo
{
    Q_DECLARE_TR_FUNCTIONS(QtSystemInfo)

public:
    static QString cpuBrand();
    static int cpuClockMHz();
    static std::optional<quint64> installedMemoryKB();
    static std::optional<quint64> usableMemoryBytes();

    // "2.59 GHz" for 2592 MHz: two decimals with a point, whatever the locale.
    static QString formatClock(int nMHz);
    // "16.00 GB (Usable 15.87 GB)"; a figure that could not be obtained is
    // left out, and with neither the text is empty.
    static QString formatMemory(std::optional<quint64> installedKB,
                                std::optional<quint64> usableBytes);
    // A build date as the compiler writes it ("Jan  3 2023") in the locale's
    // long date format; empty when the text is not such a date.
    static QString formatBuildDate(const QString &strDate, const QLocale &locale);
};
