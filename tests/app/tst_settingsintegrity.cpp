#include "support/AsUser.h"
#include "support/TestMount.h"
#include "support/TestSupport.h"

#include "settings/QtSettingsFile.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>

#include <csignal>
#include <limits>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The settings file is never lost nor left half written: a full disk, a save
// that would grow past what the program reads, a hand-edited line that
// swallows the lines after it, something other than a file in the file's or
// the lock's place, another user's stale lock, and what killed saves leave
// behind. Each case runs the settings file's own reading and saving.
class TestSettingsIntegrity : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fullDisk_data();
    void fullDisk();
    void roundTrip_data();
    void roundTrip();
    void swallowedLine_data();
    void swallowedLine();
    void specialFiles_data();
    void specialFiles();
    void anotherUsersStaleLock_data();
    void anotherUsersStaleLock();
    void leftovers_data();
    void leftovers();
    void ownLinkStays();

private:
    QString beside() const { return m_pProgramDir->filePath(QStringLiteral("ruler.ini")); }

    std::unique_ptr<QTemporaryDir> m_pProgramDir;
    std::unique_ptr<QTemporaryDir> m_pConfigDir;
};

namespace {

const QString kName = QStringLiteral("ruler");
const QByteArray kSeed("[General]\nm_eMetric=2\nm_bIndicator=false\n"
                       "[Calibration]\nscreen%201=1.25\n[Last]\nkept=yes\n");
const QString kDiskFull = QStringLiteral("the disk is full");
constexpr qint64 kFileSizeLimit = 4096;
constexpr int kSmallDiskKilobytes = 64;
constexpr int kBlock = 4096;
// A call that should return at once gets this long before the test gives up
// on it, kills it and fails.
constexpr int kOuterTimeoutMs = 30000;
// What a call that reads without end may take before it is stopped (not
// under the address sanitizer, which maps far more).
constexpr rlim_t kChildMemoryBytes = rlim_t(1) << 30;
constexpr qint64 kHugeLockBytes = qint64(200) << 20;

enum DiskLimit
{
    FileSizeLimit, // RLIMIT_FSIZE, as a full disk does it
    SmallDisk      // a memory file system with room for the lock only
};

// A save that sets one key; returns the error, or an empty string.
QString saveOneKey(const QtSettingsFile &file, const QString &strKey = QStringLiteral("m_eMetric"),
                   const QVariant &value = 0)
{
    QString error;
    const bool bSaved =
        file.write([&](QSettings &settings) { settings.setValue(strKey, value); }, error);
    return bSaved ? QString() : error.isEmpty() ? QStringLiteral("failed, no reason") : error;
}

// Every key the program reads from the file, with its value.
QVariantMap readAll(const QtSettingsFile &file, QString *pReason = nullptr)
{
    QVariantMap mapValues;
    file.read(
        [&](QSettings &settings) {
            for (const QString &strKey : settings.allKeys())
                mapValues.insert(strKey, settings.value(strKey));
        },
        pReason);
    return mapValues;
}

// Writes to files of this process fail beyond nBytes (with EFBIG, as a
// full disk fails them with ENOSPC) while it lives.
class FileSizeLimitScope
{
public:
    explicit FileSizeLimitScope(qint64 nBytes)
    {
        ::signal(SIGXFSZ, SIG_IGN);
        m_bValid = ::getrlimit(RLIMIT_FSIZE, &m_before) == 0;
        rlimit limit = m_before;
        limit.rlim_cur = rlim_t(nBytes);
        m_bValid = m_bValid && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimitScope()
    {
        if (m_bValid)
            ::setrlimit(RLIMIT_FSIZE, &m_before);
    }
    FileSizeLimitScope(const FileSizeLimitScope &) = delete;
    FileSizeLimitScope &operator=(const FileSizeLimitScope &) = delete;
    bool isValid() const { return m_bValid; }

private:
    rlimit m_before = {};
    bool m_bValid = false;
};

// The files in a folder, other than the settings file and the filler.
QStringList othersIn(const QString &strDir)
{
    QStringList listFiles =
        QDir(strDir).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    listFiles.removeAll(QStringLiteral("ruler.ini"));
    listFiles.removeAll(QStringLiteral("filler"));
    return listFiles;
}

// Fills the folder's file system up to nBytes of room.
bool fillUpTo(const QString &strDir, qint64 nBytes)
{
    QFile filler(QDir(strDir).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(kBlock, 'x');
    while (filler.write(block) == block.size()) {
    }
    filler.close();
    return QFile::resize(filler.fileName(), QFileInfo(filler).size() - nBytes);
}

// What a read and a save said when they ran in a child process: a call that
// hangs (on a named pipe, say) is killed after kOuterTimeoutMs and fails the
// test instead of hanging it.
struct Outcome
{
    bool bReturned = false;
    QString strReadReason;
    QString strSaveError;
};

Outcome readAndSaveApart(const QString &strDir)
{
    Outcome outcome;
    int aPipe[2] = {-1, -1};
    if (::pipe(aPipe) != 0)
        return outcome;
    const pid_t nChild = ::fork();
    if (nChild == 0) {
        ::close(aPipe[0]);
#ifndef __SANITIZE_ADDRESS__
        const rlimit memory = {kChildMemoryBytes, kChildMemoryBytes};
        ::setrlimit(RLIMIT_DATA, &memory);
#endif
        const QtSettingsFile file(strDir, kName);
        QString strReason;
        readAll(file, &strReason);
        const QByteArray report = (strReason + QLatin1Char('\n') + saveOneKey(file)).toUtf8();
        const bool bWritten = ::write(aPipe[1], report.constData(), report.size()) >= 0;
        ::_exit(bWritten ? 0 : 1);
    }
    ::close(aPipe[1]);
    int nStatus = 0;
    const bool bEnded = QTest::qWaitFor(
        [&] { return ::waitpid(nChild, &nStatus, WNOHANG) == nChild; }, kOuterTimeoutMs);
    if (!bEnded) {
        ::kill(nChild, SIGKILL);
        ::waitpid(nChild, &nStatus, 0);
    }
    QFile report;
    if (bEnded && WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0 &&
        report.open(aPipe[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QStringList listLines = QString::fromUtf8(report.readAll()).split(QLatin1Char('\n'));
        outcome.bReturned = true;
        outcome.strReadReason = listLines.value(0);
        outcome.strSaveError = listLines.value(1);
    } else {
        ::close(aPipe[0]);
    }
    return outcome;
}

QByteArray fileBytes(const QString &strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool makeFifo(const QString &strPath)
{
    return ::mkfifo(QFile::encodeName(strPath).constData(), 0600) == 0;
}

// The text with a byte-order mark, in UTF-16 of the given byte order.
QByteArray utf16(const QString &text)
{
    QByteArray bytes;
    const QString marked = QChar(QChar::ByteOrderMark) + text;
    for (const QChar c : marked) {
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

} // namespace

void TestSettingsIntegrity::init()
{
    m_pProgramDir = std::make_unique<QTemporaryDir>();
    m_pConfigDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pProgramDir->isValid() && m_pConfigDir->isValid());
    qputenv("XDG_CONFIG_HOME", m_pConfigDir->path().toLocal8Bit());
}

void TestSettingsIntegrity::fullDisk_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("valueBytes"); // of the value the save sets
    QTest::newRow("the file is larger than the room left")
        << int(FileSizeLimit) << QByteArray(kSeed + "[Big]\nvalue=" + QByteArray(8192, 'x') + '\n')
        << 8;
    // The toolkit's buffered write of the work copy fails only as it is
    // closed, and says nothing.
    QTest::newRow("the saved settings need more room than is left")
        << int(FileSizeLimit) << kSeed << 8192;
    QTest::newRow("a small disk with room for the lock only") << int(SmallDisk) << kSeed << 8192;
}

// A save that finds no room leaves the file as it was and says why.
void TestSettingsIntegrity::fullDisk()
{
    QFETCH(int, limit);
    QFETCH(QByteArray, content);
    QFETCH(int, valueBytes);
    std::unique_ptr<TestMount> pMount;
    if (limit == SmallDisk) {
        pMount = std::make_unique<TestMount>(
            TestMount::memory(m_pProgramDir->path(), kSmallDiskKilobytes));
        if (!pMount->isValid())
            QSKIP("mounting needs root");
    }
    QVERIFY(TestSupport::writeFile(beside(), content));
    if (limit == SmallDisk)
        QVERIFY(fillUpTo(m_pProgramDir->path(), kBlock));
    const QtSettingsFile file(m_pProgramDir->path(), kName);
    QCOMPARE(file.path(), beside());

    QString error;
    {
        std::unique_ptr<FileSizeLimitScope> pLimit;
        if (limit == FileSizeLimit) {
            pLimit = std::make_unique<FileSizeLimitScope>(kFileSizeLimit);
            QVERIFY(pLimit->isValid());
        }
        error =
            saveOneKey(file, QStringLiteral("m_fontText"), QString(valueBytes, QLatin1Char('f')));
    }
    QCOMPARE(error, kDiskFull);
    QCOMPARE(TestSupport::readTextFile(beside()).toUtf8(), content);
    QCOMPARE(othersIn(m_pProgramDir->path()), QStringList());
}

void TestSettingsIntegrity::roundTrip_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason"); // why the save fails; empty when it succeeds

    // Each character becomes an escape of six bytes.
    QString strCjk;
    for (int i = 0; i < 11000; ++i)
        strCjk += QChar(0x4e00 + i % 2000);
    QTest::newRow("33 KB in a CJK script")
        << QByteArray(kSeed + "[Text]\nname=" + strCjk.toUtf8() + "\n") << QString();
    // Each list gains a blank after each comma.
    constexpr int kListBytes = 65400;
    QByteArray lists = kSeed;
    for (int i = 0; lists.size() < kListBytes - 64; ++i)
        lists += "[s" + QByteArray::number(i) + "]\nk=a,b,c,d\n";
    lists += "[pad]\nk=";
    lists += QByteArray(kListBytes - lists.size() - 1, 'x') + '\n';
    QTest::newRow("65,400 bytes of lists") << lists << QString();
    // Latin-1 text: each letter becomes an escape of four bytes.
    QTest::newRow("grows past what the program reads")
        << QByteArray(kSeed + "[Long]\nname=" + QByteArray(70 << 10, '\xe9') + '\n')
        << "^it would grow to \\d+ KB, more than the 256 KB that the program reads$";
}

// What a save writes, the program reads back the same; a save that would
// write more than it reads keeps the file as it was.
void TestSettingsIntegrity::roundTrip()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QVERIFY(TestSupport::writeFile(beside(), content));
    const QtSettingsFile file(m_pProgramDir->path(), kName);
    QString readReason;
    QVariantMap mapBefore = readAll(file, &readReason);
    QCOMPARE(readReason, QString());

    const QString error = saveOneKey(file);
    if (!reason.isEmpty()) {
        QVERIFY2(QRegularExpression(reason).match(error).hasMatch(), qPrintable(error));
        QCOMPARE(fileBytes(beside()), content);
        return;
    }
    QCOMPARE(error, QString());
    const QVariantMap mapAfter = readAll(file, &readReason);
    QCOMPARE(readReason, QString());
    mapBefore.insert(QStringLiteral("m_eMetric"), QStringLiteral("0"));
    QCOMPARE(mapAfter.keys(), mapBefore.keys());
    for (const QString &strKey : mapBefore.keys())
        QVERIFY2(mapAfter.value(strKey).toString() == mapBefore.value(strKey).toString() &&
                     mapAfter.value(strKey).toStringList() ==
                         mapBefore.value(strKey).toStringList(),
                 qPrintable(strKey));
}

void TestSettingsIntegrity::swallowedLine_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("line"); // the swallowed line; 0: none

    const QByteArray general("[General]\nm_eMetric=2\n");
    const QByteArray calibration("[Calibration]\nscreen%201=1.25\n");
    QTest::newRow("a quotation mark never closed, before a section")
        << QByteArray(general + "m_bIndicator=\"unterminated\n" + calibration) << 4;
    QTest::newRow("a \\ at a line's end, before a section")
        << QByteArray(general + "m_bIndicator=true\\\n" + calibration) << 4;
    QTest::newRow("a \\ at a line's end, before a key")
        << QByteArray(general + "m_bIndicator=true\\\nm_rOpacity=0.5\n") << 4;
    QTest::newRow("a quotation mark carried over lines of text")
        << QByteArray(general + "name=\"one\ntwo\nthree\n" + calibration) << 6;
    QTest::newRow("Windows line ends")
        << QByteArray("[General]\r\nm_eMetric=2\r\nm_bIndicator=\"x\r\n[Calibration]\r\n"
                      "screen%201=1.25\r\n")
        << 4;
    QTest::newRow("UTF-16") << utf16(QString::fromUtf8(general + "name=\"\u00e9t\u00e9\n" +
                                                       calibration))
                            << 4;
    // What the reader takes as it stands.
    QTest::newRow("escaped quotation marks")
        << QByteArray(general + "name=\"a \\\"quoted\\\" word\"\n" + calibration) << 0;
    QTest::newRow("a comment with a quotation mark")
        << QByteArray(general + "; it is \"here\n" + calibration) << 0;
    QTest::newRow("a quotation mark after a comment's ;")
        << QByteArray(general + "name=x ; \"comment\n" + calibration) << 0;
    QTest::newRow("a quoted text over two lines")
        << QByteArray(general + "name=\"one\ntwo\"\n" + calibration) << 0;
}

// A line that carries its value on over a section header or a key is
// reported when the file is read, and a save leaves the file as it is
// rather than drop what was swallowed.
void TestSettingsIntegrity::swallowedLine()
{
    QFETCH(QByteArray, content);
    QFETCH(int, line);
    QVERIFY(TestSupport::writeFile(beside(), content));
    const QtSettingsFile file(m_pProgramDir->path(), kName);
    QString readReason;
    const QVariantMap mapRead = readAll(file, &readReason);
    QCOMPARE(mapRead.value(QStringLiteral("m_eMetric")).toString(), QStringLiteral("2"));
    const QString error = saveOneKey(file);
    if (line == 0) {
        QCOMPARE(readReason, QString());
        QCOMPARE(error, QString());
        return;
    }
    const QRegularExpression pattern(QStringLiteral("\\bline %1\\b").arg(line));
    QVERIFY2(pattern.match(readReason).hasMatch(), qPrintable(readReason));
    QVERIFY2(pattern.match(error).hasMatch(), qPrintable(error));
    QCOMPARE(fileBytes(beside()), content);
}

enum SpecialFile
{
    FileIsPipe,
    FileLinksToDevice,
    LockIsPipe,
    LockLinksToDevice,
    HugeLock,
    RemovalLockIsPipe
};

void TestSettingsIntegrity::specialFiles_data()
{
    QTest::addColumn<int>("special");
    QTest::addColumn<QString>("readReason"); // a pattern; empty: none
    QTest::addColumn<QString>("saveError");  // a pattern; empty: saved
    const QString pipe = QStringLiteral("^it cannot be read: it is a named pipe, not a file$");
    QTest::newRow("the file is a named pipe") << int(FileIsPipe) << pipe << pipe;
    const QString device = QStringLiteral("^it cannot be read: it is a device, not a file$");
    QTest::newRow("the file is a link to /dev/zero") << int(FileLinksToDevice) << device << device;
    QTest::newRow("the lock is a named pipe")
        << int(LockIsPipe) << QString()
        << "^its lock .*ruler\\.ini\\.lock is a named pipe, not a file$";
    QTest::newRow("the lock is a link to /dev/zero")
        << int(LockLinksToDevice) << QString()
        << "^its lock .*ruler\\.ini\\.lock is a link, not a file$";
    QTest::newRow("the lock is one line of 200 MB") << int(HugeLock) << QString() << QString();
    QTest::newRow("a stale lock, and its removal lock a named pipe")
        << int(RemovalLockIsPipe) << QString()
        << "^its lock .*ruler\\.ini\\.lock\\.rmlock is a named pipe, not a file$";
}

// Nothing but a regular file is opened: a named pipe or a device in the
// place of the file or its lock is reported at once, and a huge lock is
// never read whole.
void TestSettingsIntegrity::specialFiles()
{
    QFETCH(int, special);
    QFETCH(QString, readReason);
    QFETCH(QString, saveError);
    const QString lock = beside() + QStringLiteral(".lock");
    if (special != FileIsPipe && special != FileLinksToDevice)
        QVERIFY(TestSupport::writeFile(beside(), kSeed));
    switch (special) {
    case FileIsPipe:
        QVERIFY(makeFifo(beside()));
        break;
    case FileLinksToDevice:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), beside()));
        break;
    case LockIsPipe:
        QVERIFY(makeFifo(lock));
        break;
    case LockLinksToDevice:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lock));
        break;
    case HugeLock: {
        QFile huge(lock);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(kHugeLockBytes));
        break;
    }
    case RemovalLockIsPipe: {
        // A lock of a process that has ended: the toolkit would remove it
        // under the removal lock.
        const QByteArray content = QByteArray::number(std::numeric_limits<int>::max()) +
                                   "\nruler\n" + QSysInfo::machineHostName().toUtf8() + '\n';
        QVERIFY(TestSupport::writeFile(lock, content));
        QVERIFY(makeFifo(lock + QStringLiteral(".rmlock")));
        break;
    }
    }

    const Outcome outcome = readAndSaveApart(m_pProgramDir->path());
    QVERIFY2(outcome.bReturned, "the read or the save did not return");
    QVERIFY2(QRegularExpression(readReason.isEmpty() ? QStringLiteral("^$") : readReason)
                 .match(outcome.strReadReason)
                 .hasMatch(),
             qPrintable(outcome.strReadReason));
    QVERIFY2(QRegularExpression(saveError.isEmpty() ? QStringLiteral("^$") : saveError)
                 .match(outcome.strSaveError)
                 .hasMatch(),
             qPrintable(outcome.strSaveError));
    if (special == FileIsPipe || special == FileLinksToDevice)
        QVERIFY(!QFileInfo(beside()).isFile() || QFileInfo(beside()).isSymLink());
    else if (saveError.isEmpty())
        QCOMPARE(QSettings(beside(), QSettings::IniFormat).value("m_eMetric").toString(),
                 QStringLiteral("0"));
    else
        QCOMPARE(TestSupport::readTextFile(beside()).toUtf8(), kSeed);
}

enum LockOwner
{
    EndedProcess,
    EndedProcessInStickyFolder,
    RunningProcess,
    OtherMachine
};

void TestSettingsIntegrity::anotherUsersStaleLock_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<QString>("error"); // a pattern; empty: saved
    QTest::newRow("a process that has ended") << int(EndedProcess) << QString();
    QTest::newRow("a process that has ended, in a sticky folder")
        << int(EndedProcessInStickyFolder)
        << "^its lock .*ruler\\.ini\\.lock belongs to another user and was left by a process "
           "that has ended; delete it$";
    QTest::newRow("a process that runs")
        << int(RunningProcess) << "^its lock .* is held by another process or cannot be removed$";
    QTest::newRow("a process on another machine")
        << int(OtherMachine) << "^its lock .* is held by another process or cannot be removed$";
}

// Another user's lock in the user's own folder (what a run as another user,
// killed midway, leaves) is stale once the process it names has ended: it
// is removed, unless the folder's sticky bit reserves that to its owner.
void TestSettingsIntegrity::anotherUsersStaleLock()
{
    QFETCH(int, owner);
    QFETCH(QString, error);
    const bool bSticky = owner == EndedProcessInStickyFolder;
    // The user's own program folder; for the sticky case one the user
    // cannot write, so that the file lies in the per-user folder, sticky.
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString folder = bSticky ? perUser : m_pProgramDir->path();
    QVERIFY(QDir().mkpath(perUser));
    for (const QString &path : {m_pProgramDir->path(), m_pConfigDir->path(), perUser}) {
        if (!AsUser::giveTo(path, AsUser::kUser))
            QSKIP("acting as another user needs root");
    }
    if (bSticky) {
        QVERIFY(AsUser::setMode(m_pProgramDir->path(), 0555));
        QVERIFY(AsUser::setMode(folder, 01755));
    }
    const QString iniFile = QDir(folder).filePath(QStringLiteral("ruler.ini"));
    QVERIFY(TestSupport::writeFile(iniFile, kSeed));
    QVERIFY(AsUser::giveTo(iniFile, AsUser::kUser));

    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    QVERIFY(ended.waitForStarted());
    const qint64 nEndedPid = ended.processId();
    QVERIFY(ended.waitForFinished());
    const qint64 nPid = owner == RunningProcess ? QCoreApplication::applicationPid() : nEndedPid;
    const QString host =
        owner == OtherMachine ? QStringLiteral("elsewhere.example") : QSysInfo::machineHostName();
    const QString lock = iniFile + QStringLiteral(".lock");
    QVERIFY(TestSupport::writeFile(lock, QString::number(nPid).toUtf8() + "\nruler\n" +
                                             host.toUtf8() + '\n'));
    QVERIFY(AsUser::giveTo(lock, AsUser::kOtherUser));

    QString saveError;
    {
        AsUser user(AsUser::kUser);
        QVERIFY(user.isValid());
        const QtSettingsFile file(m_pProgramDir->path(), kName);
        QCOMPARE(file.path(), iniFile);
        saveError = saveOneKey(file);
    }
    if (error.isEmpty()) {
        QCOMPARE(saveError, QString());
        QVERIFY(!QFile::exists(lock));
        QCOMPARE(QSettings(iniFile, QSettings::IniFormat).value("m_eMetric").toString(),
                 QStringLiteral("0"));
    } else {
        QVERIFY2(QRegularExpression(error).match(saveError).hasMatch(), qPrintable(saveError));
        QVERIFY(QFile::exists(lock));
        QCOMPARE(fileBytes(iniFile), kSeed);
    }
}

void TestSettingsIntegrity::leftovers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    QTest::newRow("a work copy") << "ruler.ini.4242-1.work" << true;
    QTest::newRow("the toolkit's lock of a work copy") << "ruler.ini.4242-1.work.lock" << true;
    QTest::newRow("the toolkit's temporary file of a work copy")
        << "ruler.ini.4242-1.work.AbC123" << true;
    QTest::newRow("a new file that was not put in place") << "ruler.ini.4242-1.new" << true;
    QTest::newRow("a probe of the room left") << "ruler.ini.4242-1.probe" << true;
    // The user's own files, whatever they look like.
    QTest::newRow("a backup") << "ruler.ini.backup" << false;
    QTest::newRow("six letters and digits") << "ruler.ini.AbC123" << false;
    QTest::newRow("a name ending in .work") << "ruler.ini.old.work" << false;
}

// A save removes what saves killed midway left beside the file, and
// nothing of the user's.
void TestSettingsIntegrity::leftovers()
{
    QFETCH(QString, name);
    QFETCH(bool, removed);
    QVERIFY(TestSupport::writeFile(beside(), kSeed));
    const QString path = m_pProgramDir->filePath(name);
    QVERIFY(TestSupport::writeFile(path, "[General]\nm_eMetric=0\n"));
    QCOMPARE(saveOneKey(QtSettingsFile(m_pProgramDir->path(), kName)), QString());
    QCOMPARE(QFile::exists(path), !removed);
    QCOMPARE(othersIn(m_pProgramDir->path()), removed ? QStringList() : QStringList(name));
}

// A settings file that is a link of the user's to a file elsewhere (kept
// with other settings, say) stays a link: the save replaces the file it
// points to.
void TestSettingsIntegrity::ownLinkStays()
{
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("ruler.ini"));
    QVERIFY(TestSupport::writeFile(target, kSeed));
    QVERIFY(QFile::link(target, beside()));
    QCOMPARE(saveOneKey(QtSettingsFile(m_pProgramDir->path(), kName)), QString());
    QCOMPARE(QFileInfo(beside()).symLinkTarget(), target);
    QCOMPARE(QSettings(target, QSettings::IniFormat).value("m_eMetric").toString(),
             QStringLiteral("0"));
    QCOMPARE(othersIn(m_pProgramDir->path()), QStringList());
    QCOMPARE(othersIn(elsewhere.path()), QStringList());
}

QTEST_GUILESS_MAIN(TestSettingsIntegrity)
#include "tst_settingsintegrity.moc"
