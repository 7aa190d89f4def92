/*
 * Checks how facts about the machine are turned into text and how they are read from the files
 * Linux offers. The format tests hand figures straight to QtSystemInfo; the linux tests write a
 * small file tree with writeTree() and give its directory to SystemInfoLinux as the root;
 * thisMachine() asks the real system. initTestCase() makes German the default locale for the whole
 * run and cleanupTestCase() puts the old one back, so figures that followed the locale would fail
 * their comparison.
 */
#include "support/TestSupport.h"

#include "platform/QtSystemInfo.h"
#include "platform/SystemInfoLinux.h"

#include <QTemporaryDir>

using Files = QMap<QString, QByteArray>;
// Lets the columns of the test tables carry these types. The map needs its alias here, since the
// macro would split the bare type at its comma.
Q_DECLARE_METATYPE(Files)
Q_DECLARE_METATYPE(std::optional<quint64>)

// The machine facts of the About dialog: their formatting, which must not
// depend on the locale, and the Linux layer reading a made-up machine.
class TestSystemInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void formatClock_data();
    void formatClock();
    void formatMemory_data();
    void formatMemory();
    void buildDate_data();
    void buildDate();
    void linuxClock_data();
    void linuxClock();
    void linuxMemory_data();
    void linuxMemory();
    void linuxModelName();
    void thisMachine();

private:
    QLocale m_localeBefore;
};

namespace {

constexpr quint64 kBlockBytes = 0x8000000; // 128 MiB
const QString kCpuFreq = QStringLiteral("sys/devices/system/cpu/cpu0/cpufreq/");
const QString kMemory = QStringLiteral("sys/devices/system/memory/");
// Two processors with different names and clocks, so a reader that takes the last entry and not
// the first is noticed. The blanks around the first name have to be trimmed away.
const QByteArray kCpuInfo = "processor\t: 0\nvendor_id\t: GenuineIntel\n"
                            "model name\t:   Made-up CPU @ 1.00GHz  \ncpu MHz\t\t: 2095.999\n"
                            "processor\t: 1\nmodel name\t: Second\ncpu MHz\t\t: 1200.000\n";
const QByteArray kMemInfo = "MemTotal:         300000 kB\nMemFree:          1000 kB\n";

// Writes a machine's files below a fresh root.
bool writeTree(const QTemporaryDir &root, const Files &files)
{
    // mkpath() also succeeds for a directory that exists, so several files can share one. The
    // first failure ends the writing, and the caller's QVERIFY stops the test.
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString strPath = root.filePath(it.key());
        if (!QDir().mkpath(QFileInfo(strPath).path()) ||
            !TestSupport::writeFile(strPath, it.value()))
            return false;
    }
    return true;
}

} // namespace

void TestSystemInfo::initTestCase()
{
    // A decimal comma and digit grouping must not reach the figures.
    m_localeBefore = QLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestSystemInfo::cleanupTestCase()
{
    QLocale::setDefault(m_localeBefore);
}

// The clock comes in MHz and is shown in GHz with two rounded decimals: 2592 gives 2.59 and 2596
// gives 2.60.
void TestSystemInfo::formatClock_data()
{
    QTest::addColumn<int>("mhz");
    QTest::addColumn<QString>("text");
    QTest::newRow("2592") << 2592 << "2.59 GHz";
    QTest::newRow("3000") << 3000 << "3.00 GHz";
    QTest::newRow("rounds up") << 2596 << "2.60 GHz";
    QTest::newRow("unknown") << 0 << "0.00 GHz";
    QTest::newRow("no grouping") << 12345 << "12.35 GHz";
}

void TestSystemInfo::formatClock()
{
    QFETCH(int, mhz);
    QFETCH(QString, text);
    QCOMPARE(QtSystemInfo::formatClock(mhz), text);
}

// Installed memory is given in kB, usable memory in bytes: 16777216 / 1024 / 1024 is 16.00 GB, and
// 17041072128 / 1024 / 1024 / 1024 is 15.87 GB. An absent figure drops its part of the text, and
// with both absent the text is empty.
void TestSystemInfo::formatMemory_data()
{
    QTest::addColumn<std::optional<quint64>>("installedKB");
    QTest::addColumn<std::optional<quint64>>("usableBytes");
    QTest::addColumn<QString>("text");
    const std::optional<quint64> none;
    QTest::newRow("both") << std::optional<quint64>(16777216)
                          << std::optional<quint64>(17041072128ull) << "16.00 GB (Usable 15.87 GB)";
    QTest::newRow("large") << std::optional<quint64>(2147483648ull)
                           << std::optional<quint64>(2199023255552ull)
                           << "2048.00 GB (Usable 2048.00 GB)";
    QTest::newRow("installed only") << std::optional<quint64>(16777216) << none << "16.00 GB";
    QTest::newRow("usable only") << none << std::optional<quint64>(17041072128ull)
                                 << "Usable 15.87 GB";
    QTest::newRow("neither") << none << none << "";
}

void TestSystemInfo::formatMemory()
{
    QFETCH(std::optional<quint64>, installedKB);
    QFETCH(std::optional<quint64>, usableBytes);
    QFETCH(QString, text);
    QCOMPARE(QtSystemInfo::formatMemory(installedKB, usableBytes), text);
}

// The texts have the shape of the compiler's __DATE__, which pads a one-digit day with a second
// blank. An invalid QDate marks a text that must be refused.
void TestSystemInfo::buildDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("Dec 25 2023") << "Dec 25 2023" << QDate(2023, 12, 25);
    QTest::newRow("Jan  3 2023") << "Jan  3 2023" << QDate(2023, 1, 3);
    QTest::newRow("blanks around") << "  Jul 14 2024 " << QDate(2024, 7, 14);
    QTest::newRow("lower case month") << "may 1 2024" << QDate(2024, 5, 1);
    QTest::newRow("full month name") << "January 3 2023" << QDate();
    QTest::newRow("garbage") << "??? ?? ????" << QDate();
    QTest::newRow("one field") << "Dec" << QDate();
}

void TestSystemInfo::buildDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // The expected text is made with the same locale that is passed in, so the test holds for
    // whatever long format that locale has; a refused date gives an empty text.
    const QString strExpected =
        date.isValid() ? QLocale().toString(date, QLocale::LongFormat) : QString();
    QCOMPARE(QtSystemInfo::formatBuildDate(text, QLocale()), strExpected);
}

// The sources are tried in order: base frequency, maximum frequency, then cpuinfo, and 0 if none
// gives a figure. The cpufreq files count in kHz, so 2600000 becomes 2600 MHz; cpuinfo has MHz
// with a fraction, and 2095.999 rounds to 2096.
void TestSystemInfo::linuxClock_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<int>("mhz");
    QTest::newRow("base frequency") << Files{{kCpuFreq + "base_frequency", "2600000\n"},
                                             {kCpuFreq + "cpuinfo_max_freq", "3900000\n"},
                                             {"proc/cpuinfo", kCpuInfo}}
                                    << 2600;
    QTest::newRow("maximum frequency")
        << Files{{kCpuFreq + "cpuinfo_max_freq", "3900000\n"}, {"proc/cpuinfo", kCpuInfo}} << 3900;
    QTest::newRow("unreadable base")
        << Files{{kCpuFreq + "base_frequency", "n/a\n"}, {kCpuFreq + "cpuinfo_max_freq", "3000000"}}
        << 3000;
    QTest::newRow("cpuinfo, first processor") << Files{{"proc/cpuinfo", kCpuInfo}} << 2096;
    QTest::newRow("nothing known") << Files{{"proc/cpuinfo", "processor : 0\n"}} << 0;
}

void TestSystemInfo::linuxClock()
{
    QFETCH(Files, files);
    QFETCH(int, mhz);
    QTemporaryDir root;
    QVERIFY(writeTree(root, files));
    QCOMPARE(SystemInfoLinux(root.path()).cpuClockMHz(), mhz);
}

void TestSystemInfo::linuxMemory_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<std::optional<quint64>>("installedKB");
    QTest::addColumn<std::optional<quint64>>("usableBytes");
    const std::optional<quint64> none;
    const std::optional<quint64> memTotalKB(300000);
    const std::optional<quint64> memTotalBytes(300000ull * 1024);
    // The block size is hexadecimal without a prefix and equals kBlockBytes. memory7 is offline
    // and does not count, and memoryless only resembles a block name, since no number follows.
    const Files blocks = {
        {kMemory + "block_size_bytes", "8000000\n"}, {kMemory + "auto_online_blocks", "online\n"},
        {kMemory + "memory0/online", "1\n"},         {kMemory + "memory1/online", "1\n"},
        {kMemory + "memory7/online", "0\n"},         {kMemory + "memory9/removable", "0\n"},
        {kMemory + "memoryless/online", "1\n"}};
    Files withMemInfo = blocks;
    withMemInfo.insert("proc/meminfo", kMemInfo);
    Files badBlockSize = withMemInfo;
    // insert() replaces the entry already there, so just the block size becomes unreadable.
    badBlockSize.insert(kMemory + "block_size_bytes", "none\n");

    // memory0, memory1 and memory9 (which cannot go offline) count.
    QTest::newRow("online blocks")
        << withMemInfo << std::optional<quint64>(3 * kBlockBytes / 1024) << memTotalBytes;
    QTest::newRow("blocks without meminfo")
        << blocks << std::optional<quint64>(3 * kBlockBytes / 1024) << none;
    QTest::newRow("no blocks") << Files{{"proc/meminfo", kMemInfo}} << memTotalKB << memTotalBytes;
    QTest::newRow("unreadable block size") << badBlockSize << memTotalKB << memTotalBytes;
    QTest::newRow("nothing") << Files{{"proc/cpuinfo", kCpuInfo}} << none << none;
}

void TestSystemInfo::linuxMemory()
{
    QFETCH(Files, files);
    QFETCH(std::optional<quint64>, installedKB);
    QFETCH(std::optional<quint64>, usableBytes);
    QTemporaryDir root;
    QVERIFY(writeTree(root, files));
    const SystemInfoLinux info(root.path());
    QCOMPARE(info.installedMemoryKB(), installedKB);
    QCOMPARE(info.usableMemoryBytes(), usableBytes);
}

void TestSystemInfo::linuxModelName()
{
    QTemporaryDir root;
    QVERIFY(writeTree(root, {{"proc/cpuinfo", kCpuInfo}}));
    QCOMPARE(SystemInfoLinux(root.path()).cpuModelName(), QStringLiteral("Made-up CPU @ 1.00GHz"));
    // Written into the same root, so this file takes the place of the first one; without a model
    // name line the result is empty.
    QVERIFY(writeTree(root, {{"proc/cpuinfo", "processor : 0\n"}}));
    QCOMPARE(SystemInfoLinux(root.path()).cpuModelName(), QString());
}

// The running machine gives real figures that fit together.
void TestSystemInfo::thisMachine()
{
    const QString strBrand = QtSystemInfo::cpuBrand();
    // Holds for an empty name too, so it can be checked on every processor type.
    QCOMPARE(strBrand, strBrand.trimmed());
#if defined(__x86_64__) || defined(__i386__)
    // x86 processors name themselves and Linux tells their clock.
    QVERIFY(!strBrand.isEmpty());
    QVERIFY(QtSystemInfo::cpuClockMHz() > 0);
#endif
    const std::optional<quint64> installedKB = QtSystemInfo::installedMemoryKB();
    const std::optional<quint64> usableBytes = QtSystemInfo::usableMemoryBytes();
    // Both figures must be present before the next line dereferences them; a failed check leaves
    // the function here.
    QVERIFY(installedKB && usableBytes);
    // Installed memory is in kB and is brought to bytes first. The usable part can be smaller, as
    // some memory is reserved, but not larger.
    QVERIFY(*installedKB * 1024 >= *usableBytes);
}

TAVIMET_TEST_MAIN(TestSystemInfo)
#include "tst_systeminfo.moc"
