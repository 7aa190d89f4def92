#include "support/TestMount.h"
#include "support/TestSupport.h"

#include "app/QtSettingsFile.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// Where the settings file lies, and a save that cannot be completed: a
// program directory that cannot be written, and a full disk.
class TestSettingsLocation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writableDirectoryKeepsFileBeside();
    void readOnlyDirectoryUsesPerUserFile();
    void fullDiskKeepsOldFile();

private:
    QString perUserFile() const;

    std::unique_ptr<QTemporaryDir> m_pProgramDir;
    std::unique_ptr<QTemporaryDir> m_pConfigDir;
};

namespace {

const QString kName = QStringLiteral("ruler");
constexpr int kBlock = 4096;
const QByteArray kSeed("[General]\nm_eMetric=2\nseed=kept\n");

QString valueIn(const QString &file, const QString &key)
{
    return QSettings(file, QSettings::IniFormat).value(key).toString();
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

void TestSettingsLocation::fullDiskKeepsOldFile()
{
    const TestMount mount = TestMount::memory(m_pProgramDir->path(), 64);
    if (!mount.isValid())
        QSKIP("mounting needs root");
    const QString beside = m_pProgramDir->filePath(QStringLiteral("ruler.ini"));
    QVERIFY(TestSupport::writeFile(beside, kSeed));
    QFile filler(m_pProgramDir->filePath(QStringLiteral("filler")));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size()) {
    }
    filler.close();
    // Room for the lock file only.
    QVERIFY(QFile::resize(filler.fileName(), QFileInfo(filler).size() - kBlock));

    const QtSettingsFile file(m_pProgramDir->path(), kName);
    QCOMPARE(file.path(), beside);
    QString error;
    QVERIFY(!file.write(
        [](QSettings &settings) {
            settings.setValue(QStringLiteral("m_fontText"), QString(8192, QLatin1Char('f')));
        },
        error));
    QVERIFY2(error.contains(QStringLiteral("space")), qPrintable(error));
    QCOMPARE(TestSupport::readTextFile(beside).toUtf8(), kSeed);
}

QTEST_GUILESS_MAIN(TestSettingsLocation)
#include "tst_settingslocation.moc"
