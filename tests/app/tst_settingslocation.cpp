#include "support/AsUser.h"
#include "support/TestMount.h"
#include "support/TestSupport.h"

#include "settings/QtSettingsFile.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

// Where the settings file lies, and a save that cannot be completed: a
// program directory that cannot be written or that other users share or
// own, a file that cannot be read or is absurdly large, a link that another
// user planted, a lock left without content.
class TestSettingsLocation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writableDirectoryKeepsFileBeside();
    void readOnlyDirectoryUsesPerUserFile();
    void sharedDirectoryUsesPerUserFile_data();
    void sharedDirectoryUsesPerUserFile();
    void failedSaveLeavesFileAlone_data();
    void failedSaveLeavesFileAlone();
    void savesWithoutTemporaryFolder();
    void lockWithoutContent_data();
    void lockWithoutContent();

private:
    QString perUserFile() const;

    std::unique_ptr<QTemporaryDir> m_pProgramDir;
    std::unique_ptr<QTemporaryDir> m_pConfigDir;
};

namespace {

const QString kName = QStringLiteral("ruler");
const QByteArray kSeed("[General]\nm_eMetric=2\nseed=kept\n");

QString valueIn(const QString &file, const QString &key)
{
    return QSettings(file, QSettings::IniFormat).value(key).toString();
}

constexpr uid_t kUser = AsUser::kUser;
constexpr uid_t kOtherUser = AsUser::kOtherUser;

bool giveTo(const QString &path, uid_t nUser)
{
    return AsUser::giveTo(path, nUser);
}

bool setMode(const QString &path, mode_t nMode)
{
    return AsUser::setMode(path, nMode);
}

// A save that sets one key; returns the error, or an empty string.
QString saveOneKey(const QtSettingsFile &file)
{
    QString error;
    const bool bSaved = file.write(
        [](QSettings &settings) { settings.setValue(QStringLiteral("m_eMetric"), 0); }, error);
    return bSaved ? QString() : error.isEmpty() ? QStringLiteral("failed, no reason") : error;
}

} // namespace

void TestSettingsLocation::init()
{
    m_pProgramDir = std::make_unique<QTemporaryDir>();
    m_pConfigDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pProgramDir->isValid() && m_pConfigDir->isValid());
    qputenv("XDG_CONFIG_HOME", m_pConfigDir->path().toLocal8Bit());
}

QString TestSettingsLocation::perUserFile() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/ruler.ini");
}

void TestSettingsLocation::writableDirectoryKeepsFileBeside()
{
    QVERIFY(perUserFile().startsWith(m_pConfigDir->path()));
    QVERIFY(QDir().mkpath(QFileInfo(perUserFile()).absolutePath()));
    QVERIFY(TestSupport::writeFile(perUserFile(), "[General]\nm_eMetric=0\n"));

    const QtSettingsFile file(m_pProgramDir->path(), kName);
    QCOMPARE(file.path(), m_pProgramDir->filePath(QStringLiteral("ruler.ini")));
    QCOMPARE(file.sourcePath(), file.path());
    // Nothing is left behind by the check whether the directory is writable.
    QVERIFY(QDir(m_pProgramDir->path()).isEmpty());
}

void TestSettingsLocation::readOnlyDirectoryUsesPerUserFile()
{
    const QString beside = m_pProgramDir->filePath(QStringLiteral("ruler.ini"));
    QVERIFY(TestSupport::writeFile(beside, kSeed));
    const TestMount mount = TestMount::readOnly(m_pProgramDir->path());
    if (!mount.isValid())
        QSKIP("mounting needs root");

    const QtSettingsFile file(m_pProgramDir->path(), kName);
    QCOMPARE(file.path(), perUserFile());
    // The first time, the settings start from the file beside the program.
    QCOMPARE(file.sourcePath(), beside);
    QString metric;
    file.read([&](QSettings &settings) {
        metric = settings.value(QStringLiteral("m_eMetric")).toString();
    });
    QCOMPARE(metric, QStringLiteral("2"));

    QString error;
    QVERIFY(file.write(
        [](QSettings &settings) { settings.setValue(QStringLiteral("m_bIndicator"), false); },
        error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(valueIn(perUserFile(), QStringLiteral("m_eMetric")), QStringLiteral("2"));
    QCOMPARE(valueIn(perUserFile(), QStringLiteral("seed")), QStringLiteral("kept"));
    QCOMPARE(valueIn(perUserFile(), QStringLiteral("m_bIndicator")), QStringLiteral("false"));
    QCOMPARE(TestSupport::readTextFile(beside).toUtf8(), kSeed);
    // From now on the per-user file is read.
    QCOMPARE(QtSettingsFile(m_pProgramDir->path(), kName).sourcePath(), perUserFile());
}

// A directory that other users can write into is no place for the
// settings: one of them could plant a link in the file's place.
void TestSettingsLocation::sharedDirectoryUsesPerUserFile_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("anotherUsers"); // else the user's own
    QTest::newRow("writable for everybody") << 0777 << false;
    QTest::newRow("shared like /tmp") << 01777 << false;
    QTest::newRow("sticky, for a group") << 01770 << false;
    // Its owner could plant a link in the file's place.
    QTest::newRow("another user's, writable through a group") << 0770 << true;
}

void TestSettingsLocation::sharedDirectoryUsesPerUserFile()
{
    QFETCH(int, mode);
    QFETCH(bool, anotherUsers);
    QVERIFY(setMode(m_pProgramDir->path(), mode_t(mode)));
    std::unique_ptr<AsUser> pUser;
    if (anotherUsers) {
        // The program's folder is another user's, in a group of this user.
        if (!AsUser::giveTo(m_pProgramDir->path(), kOtherUser, kUser) ||
            !giveTo(m_pConfigDir->path(), kUser))
            QSKIP("acting as another user needs root");
        pUser = std::make_unique<AsUser>(kUser);
        QVERIFY(pUser->isValid());
    }
    const QtSettingsFile file(m_pProgramDir->path(), kName);
    QCOMPARE(file.path(), perUserFile());
    QCOMPARE(saveOneKey(file), QString());
    QVERIFY(QDir(m_pProgramDir->path()).isEmpty());
}

void TestSettingsLocation::failedSaveLeavesFileAlone_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cannot be read") << "unreadable"
                                    << "^it cannot be read: .+$";
    QTest::newRow("absurdly large") << "large"
                                    << "^it is larger than 256 KB$";
    QTest::newRow("a link another user owns") << "foreign link"
                                              << "^it is a link that another user owns$";
}

// A save that cannot know what the file holds, or that would write where
// another user points it, fails and leaves every file as it was.
void TestSettingsLocation::failedSaveLeavesFileAlone()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    const QString beside = m_pProgramDir->filePath(QStringLiteral("ruler.ini"));
    QTemporaryDir victimDir;
    const QString victim = victimDir.filePath(QStringLiteral("notes.txt"));
    QByteArray content = kSeed;
    std::unique_ptr<AsUser> pUser;
    if (fault == QLatin1String("large"))
        content += "[Big]\nvalue=" + QByteArray(QtSettingsFile::kMaxBytes, 'x') + '\n';
    if (fault == QLatin1String("foreign link")) {
        QVERIFY(TestSupport::writeFile(victim, content));
        QVERIFY(QFile::link(victim, beside));
        if (!giveTo(beside, kOtherUser))
            QSKIP("handing a link to another user needs root");
    } else {
        QVERIFY(TestSupport::writeFile(beside, content));
    }
    if (fault == QLatin1String("unreadable")) {
        // Permissions bind root only in part: the save runs as a user.
        if (!giveTo(m_pProgramDir->path(), kUser) || !giveTo(beside, kUser))
            QSKIP("acting as another user needs root");
        QVERIFY(setMode(beside, 0200));
        pUser = std::make_unique<AsUser>(kUser);
        QVERIFY(pUser->isValid());
    }

    const QtSettingsFile file(m_pProgramDir->path(), kName);
    QCOMPARE(file.path(), beside);
    const QString error = saveOneKey(file);
    QVERIFY2(QRegularExpression(reason).match(error).hasMatch(), qPrintable(error));
    pUser.reset();
    if (fault == QLatin1String("foreign link")) {
        QVERIFY(QFileInfo(beside).isSymLink());
        QCOMPARE(TestSupport::readTextFile(victim).toUtf8(), content);
    } else {
        QCOMPARE(TestSupport::readTextFile(beside).toUtf8(), content);
    }
    const QStringList left = QDir(m_pProgramDir->path()).entryList(QDir::Files | QDir::System);
    QCOMPARE(left, QStringList(QStringLiteral("ruler.ini")));
}

// The save works beside the file: it needs no temporary folder (here one
// that cannot be written, as a full one), and what a killed save left
// beside the file is gone after the next one.
void TestSettingsLocation::savesWithoutTemporaryFolder()
{
    QTemporaryDir tmpDir;
    QVERIFY(tmpDir.isValid());
    const TestMount mount = TestMount::readOnly(tmpDir.path());
    if (!mount.isValid())
        QSKIP("mounting needs root");
    const QString beside = m_pProgramDir->filePath(QStringLiteral("ruler.ini"));
    QVERIFY(TestSupport::writeFile(beside, kSeed));
    const QString left = beside + QStringLiteral(".4242-1.work");
    QVERIFY(TestSupport::writeFile(left, kSeed));
    QVERIFY(TestSupport::writeFile(left + QStringLiteral(".lock"), "4242\n"));
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmpDir.path().toLocal8Bit());
    const QString error = saveOneKey(QtSettingsFile(m_pProgramDir->path(), kName));
    qputenv("TMPDIR", tmp);
    QCOMPARE(error, QString());
    QCOMPARE(valueIn(beside, QStringLiteral("m_eMetric")), QStringLiteral("0"));
    QCOMPARE(valueIn(beside, QStringLiteral("seed")), QStringLiteral("kept"));
    const QStringList files = QDir(m_pProgramDir->path()).entryList(QDir::Files | QDir::System);
    QCOMPARE(files, QStringList(QStringLiteral("ruler.ini")));
}

void TestSettingsLocation::lockWithoutContent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("saved");
    QTest::newRow("empty") << QByteArray() << "ours" << true;
    QTest::newRow("no process named") << QByteArray("not a lock\n") << "ours" << true;
    QTest::newRow("unreadable") << QByteArray("not a lock\n") << "unreadable" << true;
    QTest::newRow("another user's, empty") << QByteArray() << "another user's" << false;
}

// A lock of ours whose owner cannot be known (a power loss between creating
// and writing it, or one we cannot read) is stale after a short while,
// within the save's wait; one that another user put there is reported.
void TestSettingsLocation::lockWithoutContent()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, kind);
    QFETCH(bool, saved);
    const QString beside = m_pProgramDir->filePath(QStringLiteral("ruler.ini"));
    QVERIFY(TestSupport::writeFile(beside, kSeed));
    const QString lock = beside + QStringLiteral(".lock");
    QVERIFY(TestSupport::writeFile(lock, content));
    std::unique_ptr<AsUser> pUser;
    if (kind == QLatin1String("another user's") && !giveTo(lock, kOtherUser))
        QSKIP("handing a file to another user needs root");
    if (kind == QLatin1String("unreadable")) {
        for (const QString &path : {m_pProgramDir->path(), beside, lock}) {
            if (!giveTo(path, kUser))
                QSKIP("acting as another user needs root");
        }
        QVERIFY(setMode(lock, 0));
        pUser = std::make_unique<AsUser>(kUser);
        QVERIFY(pUser->isValid());
    }

    const QString error = saveOneKey(QtSettingsFile(m_pProgramDir->path(), kName));
    pUser.reset();
    if (saved) {
        QCOMPARE(error, QString());
        QCOMPARE(valueIn(beside, QStringLiteral("m_eMetric")), QStringLiteral("0"));
        QVERIFY(!QFile::exists(lock));
    } else {
        QVERIFY2(error.contains(QStringLiteral("is held by another process or cannot be removed")),
                 qPrintable(error));
        QCOMPARE(TestSupport::readTextFile(beside).toUtf8(), kSeed);
    }
}

QTEST_GUILESS_MAIN(TestSettingsLocation)
#include "tst_settingslocation.moc"
