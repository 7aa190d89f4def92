#include "support/TestSupport.h"

#include "settings/InstalledCopy.h"
#include "settings/QtSettingsFile.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// An installed copy keeps its settings in the per-user location even where
// it could write beside itself (as root, elevated, or under Wine, where the
// installation folder can be written), and starts from a file an earlier
// version left beside it; a copy without the installers' marker stays
// portable.
class TestInstalledCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void markerDecides_data();
    void markerDecides();
    void installedCopyNeverWritesBesideItself();

private:
    QString perUserFile() const;

    std::unique_ptr<QTemporaryDir> m_pProgramDir;
    std::unique_ptr<QTemporaryDir> m_pConfigDir;
};

namespace {

const QString kName = QStringLiteral("ruler");
const QByteArray kEarlierFile("[General]\nm_eMetric=2\n");

QString valueIn(const QString &strFile, const QString &strKey)
{
    return QSettings(strFile, QSettings::IniFormat).value(strKey).toString();
}

} // namespace

void TestInstalledCopy::init()
{
    m_pProgramDir = std::make_unique<QTemporaryDir>();
    m_pConfigDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pProgramDir->isValid() && m_pConfigDir->isValid());
    qputenv("XDG_CONFIG_HOME", m_pConfigDir->path().toLocal8Bit());
}

QString TestInstalledCopy::perUserFile() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/ruler.ini");
}

// Only the marker's own name, as a file, makes a copy an installed one: the
// portable zip's folder, a folder with something else of that sort, or a
// folder of that name do not.
void TestInstalledCopy::markerDecides_data()
{
    QTest::addColumn<QString>("strFile");
    QTest::addColumn<QString>("strFolder");
    QTest::addColumn<bool>("bInstalled");
    QTest::newRow("the marker") << QString::fromLatin1(InstalledCopy::kMarkerName) << QString()
                                << true;
    QTest::newRow("portable: no marker") << QString() << QString() << false;
    QTest::newRow("another file") << QStringLiteral("installed.txt") << QString() << false;
    QTest::newRow("a folder of the marker's name")
        << QString() << QString::fromLatin1(InstalledCopy::kMarkerName) << false;
}

void TestInstalledCopy::markerDecides()
{
    QFETCH(QString, strFile);
    QFETCH(QString, strFolder);
    QFETCH(bool, bInstalled);
    if (!strFile.isEmpty())
        QVERIFY(TestSupport::writeFile(m_pProgramDir->filePath(strFile), "installed\n"));
    if (!strFolder.isEmpty())
        QVERIFY(QDir(m_pProgramDir->path()).mkdir(strFolder));

    QCOMPARE(InstalledCopy::isInstalled(m_pProgramDir->path()), bInstalled);
    const QtSettingsFile file(m_pProgramDir->path(), kName);
    QCOMPARE(file.path(), bInstalled ? perUserFile() : m_pProgramDir->filePath(kName + ".ini"));
}

// The installation folder can be written, and a file an earlier version
// saved there is taken over, but the save goes to the per-user file and
// leaves the folder as the installer made it (and the earlier file as it
// was).
void TestInstalledCopy::installedCopyNeverWritesBesideItself()
{
    QVERIFY(TestSupport::writeFile(
        m_pProgramDir->filePath(QString::fromLatin1(InstalledCopy::kMarkerName)), "installed\n"));
    const QString strBeside = m_pProgramDir->filePath(kName + QStringLiteral(".ini"));
    QVERIFY(TestSupport::writeFile(strBeside, kEarlierFile));
    const QStringList listBefore = QDir(m_pProgramDir->path()).entryList(QDir::Files);

    const QtSettingsFile file(m_pProgramDir->path(), kName);
    QCOMPARE(file.sourcePath(), strBeside);
    QString strError;
    QVERIFY(file.write(
        [](QSettings &settings) { settings.setValue(QStringLiteral("m_bIndicator"), false); },
        strError));
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    QCOMPARE(valueIn(perUserFile(), QStringLiteral("m_eMetric")), QStringLiteral("2"));
    QCOMPARE(valueIn(perUserFile(), QStringLiteral("m_bIndicator")), QStringLiteral("false"));
    QCOMPARE(QDir(m_pProgramDir->path()).entryList(QDir::Files), listBefore);
    QCOMPARE(TestSupport::readTextFile(strBeside).toUtf8(), kEarlierFile);
}

QTEST_GUILESS_MAIN(TestInstalledCopy)

#include "tst_installedcopy.moc"
