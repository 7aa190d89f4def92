#include "windows/ScreenText.h"
#include "windows/WineProgram.h"

#include "ruler/QtRulerScale.h"
#include "ruler/RulerTestHelpers.h"
#include "support/X11Session.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

constexpr int kSkipped = 77;
constexpr int kSlowMs = 20000;
constexpr int kProcessMs = 120000;
constexpr int kPollMs = 200;
// Long enough for a program that would go on after its message box to show
// a window.
constexpr int kSettleMs = 3000;
constexpr int kDefaultDpi = 96;
// The installed size the test's own installer states.
constexpr int kSizeKB = 1000;
const QString kUninstallKey =
    QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
const QStringList kFiles = {QStringLiteral("Tavimet.exe"), QStringLiteral("README.txt"),
                            QStringLiteral("LICENSE.txt"),
                            QStringLiteral("THIRD-PARTY-NOTICES.txt")};

// One program's entry under "Apps & features": its values by name.
using UninstallEntry = QMap<QString, QString>;

QString run(const QString &strProgram, const QStringList &arguments, int *pnExit = nullptr,
            const QString &strDir = QString())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setWorkingDirectory(strDir);
    process.start(strProgram, arguments);
    const bool bFinished = process.waitForFinished(kProcessMs);
    if (pnExit)
        *pnExit =
            bFinished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QByteArray readFile(const QString &strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The version with its last part one higher: 1.0.0 gives 1.0.1.
QString nextVersion(const QString &strVersion)
{
    QStringList listParts = strVersion.split(QLatin1Char('.'));
    listParts.last() = QString::number(listParts.last().toInt() + 1);
    return listParts.join(QLatin1Char('.'));
}

} // namespace

// The release files for Windows as a user meets them, under Wine in a
// throwaway prefix: the portable zip unzipped and run from its folder, the
// installer installed silently, the installed program started, a higher
// version installed over it, and a silent uninstall. The slots run in order
// on the same prefix, as one user's story.
class TestWinePackages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void zipHoldsItsFiles();
    void zipProgramSavesBesideItself();
    void wrongOptionWithoutConsoleShowsMessageBox();
    void installerInstallsSilently();
    void installedProgramShowsItsRuler();
    void higherVersionReplacesIt();
    void uninstallKeepsTheSettings();

private:
    QString installDir() const;
    QString shortcut() const;
    QVector<UninstallEntry> uninstallEntries();
    bool startAndClose();

    std::unique_ptr<WineProgram> m_pWine{};
    QTemporaryDir m_dirWork{};
    QString m_strVersion{};
    QString m_strDist{};
    QString m_strZip{};
    QString m_strMsi{};
    QString m_strUnzipped{};
    QByteArray m_bytesSettings{};
};

void TestWinePackages::initTestCase()
{
    m_strVersion = qEnvironmentVariable("TAVIMET_VERSION");
    m_strDist = qEnvironmentVariable("TAVIMET_DIST_DIR");
    m_strZip = QStringLiteral("%1/Tavimet-%2-windows-x64.zip").arg(m_strDist, m_strVersion);
    m_strMsi = QStringLiteral("%1/Tavimet-%2-x64.msi").arg(m_strDist, m_strVersion);
    QVERIFY(m_dirWork.isValid());
    m_strUnzipped = m_dirWork.filePath(QStringLiteral("portable"));
    m_pWine = std::make_unique<WineProgram>(QString());
    QVERIFY2(m_pWine->isValid(), "the Wine prefix could not be set up");
}

void TestWinePackages::cleanupTestCase()
{
    m_pWine.reset();
}

void TestWinePackages::zipHoldsItsFiles()
{
    QStringList listNames = run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), m_strZip})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(listNames, kFiles);
    int nExit = -1;
    run(QStringLiteral("unzip"),
        {QStringLiteral("-q"), m_strZip, QStringLiteral("-d"), m_strUnzipped}, &nExit);
    QCOMPARE(nExit, 0);
    // Text a Windows user opens in Notepad: Windows line ends throughout.
    for (const QString &strText : kFiles.mid(1)) {
        const QByteArray bytes = readFile(m_strUnzipped + QLatin1Char('/') + strText);
        QVERIFY2(!bytes.isEmpty() && bytes.count('\n') == bytes.count("\r\n"), qPrintable(strText));
    }
}

// Run from the unzipped folder: it answers --version and saves its settings
// beside itself.
void TestWinePackages::zipProgramSavesBesideItself()
{
    const QString strExe = m_strUnzipped + QStringLiteral("/Tavimet.exe");
    QString strOutput;
    QCOMPARE(m_pWine->wine({strExe, QStringLiteral("--version")}, &strOutput), 0);
    QCOMPARE(strOutput.trimmed(), QStringLiteral("Tavimet ") + m_strVersion);

    m_pWine->setExecutable(strExe);
    QVERIFY(startAndClose());
    QVERIFY(QFile::exists(m_strUnzipped + QStringLiteral("/Tavimet.ini")));
}

// Started as from Explorer (no console, no standard handles), the program
// shows its answer to a wrong option in a message box and ends once that is
// closed, without showing the ruler.
void TestWinePackages::wrongOptionWithoutConsoleShowsMessageBox()
{
    QCOMPARE(
        m_pWine->wine({QStringLiteral("start"), QStringLiteral("/unix"),
                       m_strUnzipped + QStringLiteral("/Tavimet.exe"), QStringLiteral("--bogus")}),
        0);
    const QString strFind = QStringLiteral("^Tavimet$");
    QString strBox;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(strBox = X11Session::run(QStringLiteral("xdotool"),
                                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--name"), strFind})
                       .section(QLatin1Char('\n'), 0, 0))
             .isEmpty(),
        kSlowMs);
    // Recognition may miss the quotes; the words are enough.
    const QString strMessage = QStringLiteral("Unknown option");
    const QRect rectBox = WineProgram::windowGeometry(strBox);
    QDeadlineTimer deadline(kSlowMs);
    ScreenText text(X11Session::screenshot(rectBox));
    while (!(text.findContaining(strMessage) && text.find(QStringLiteral("OK"))) &&
           !deadline.hasExpired()) {
        QTest::qWait(kPollMs);
        text = ScreenText(X11Session::screenshot(rectBox));
    }
    QVERIFY2(text.findContaining(strMessage), qPrintable(text.text()));
    const ScreenText::Line *pOk = text.find(QStringLiteral("OK"));
    QVERIFY2(pOk, qPrintable(text.text()));
    X11Session::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                         QString::number(rectBox.x() + pOk->rect.center().x()),
                         QString::number(rectBox.y() + pOk->rect.center().y())});
    X11Session::xdotool({QStringLiteral("click"), QStringLiteral("1")});
    QTRY_VERIFY_WITH_TIMEOUT(!X11Session::isViewable(strBox), kSlowMs);
    QTest::qWait(kSettleMs);
    QVERIFY(X11Session::run(QStringLiteral("xdotool"),
                            {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--name"), strFind})
                .trimmed()
                .isEmpty());
}

void TestWinePackages::installerInstallsSilently()
{
    QCOMPARE(m_pWine->wine({QStringLiteral("msiexec"), QStringLiteral("/i"), m_strMsi,
                            QStringLiteral("/qn")}),
             0);
    for (const QString &strFile : kFiles)
        QVERIFY2(QFile::exists(installDir() + QLatin1Char('/') + strFile), qPrintable(strFile));
    QVERIFY2(!shortcut().isEmpty(), "no Start menu shortcut");
    const QVector<UninstallEntry> vEntries = uninstallEntries();
    QCOMPARE(vEntries.size(), 1);
    const UninstallEntry &entry = vEntries.first();
    QCOMPARE(entry.value(QStringLiteral("DisplayVersion")), m_strVersion);
    QCOMPARE(entry.value(QStringLiteral("Publisher")), QStringLiteral("The Tavimet developers"));
    QVERIFY(entry.value(QStringLiteral("Size")).toInt() > 0);
    // The icon: Wine's msiexec does not copy it into the entry (Windows
    // does), so the installer's own tables are read.
    const QString strProperties =
        run(QStringLiteral("msiinfo"),
            {QStringLiteral("export"), m_strMsi, QStringLiteral("Property")});
    QVERIFY2(strProperties.contains(QStringLiteral("ARPPRODUCTICON\tTavimetIcon")),
             qPrintable(strProperties));
    QVERIFY(run(QStringLiteral("msiinfo"), {QStringLiteral("tables"), m_strMsi})
                .split(QLatin1Char('\n'))
                .contains(QStringLiteral("Icon")));
}

// The installed program shows its ruler (half the screen long, one logical
// inch thick, ticks along its edge) and keeps its settings where it may
// write: under Wine, Program Files can be written, so beside itself.
void TestWinePackages::installedProgramShowsItsRuler()
{
    m_pWine->setExecutable(installDir() + QStringLiteral("/Tavimet.exe"));
    QVERIFY(m_pWine->start());
    const QRect rectWindow = m_pWine->geometry();
    QCOMPARE(rectWindow.size(), QSize(960, kDefaultDpi));
    const QtRulerScale scale(kDefaultDpi, kDefaultDpi);
    QTRY_VERIFY_WITH_TIMEOUT(
        RulerTest::isInk(
            X11Session::screenshot(rectWindow).pixel(qFloor(scale.margin(Qt::Horizontal)), 0)),
        kSlowMs);
    X11Session::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+F4")});
    QCOMPARE(m_pWine->waitForExit(kSlowMs), 0);
    const QString strIni = installDir() + QStringLiteral("/Tavimet.ini");
    m_bytesSettings = readFile(strIni);
    QVERIFY2(!m_bytesSettings.isEmpty(), qPrintable(strIni));
}

// A later installer (the same files, a higher version) replaces the
// installed one: one entry with the new version, the settings untouched.
void TestWinePackages::higherVersionReplacesIt()
{
    const QString strSource = qEnvironmentVariable("TAVIMET_SOURCE_DIR");
    const QString strNext = nextVersion(m_strVersion);
    const QString strMsi = m_dirWork.filePath(QStringLiteral("Tavimet-next.msi"));
    // wixl takes source paths relative to its working directory only.
    QVERIFY(QFile::copy(strSource + QStringLiteral("/resources/Tavimet.ico"),
                        m_dirWork.filePath(QStringLiteral("Tavimet.ico"))));
    int nExit = -1;
    run(QStringLiteral("wixl"),
        {QStringLiteral("-a"), QStringLiteral("x64"), QStringLiteral("-D"),
         QStringLiteral("Version=") + strNext, QStringLiteral("-D"),
         QStringLiteral("SourceDir=portable"), QStringLiteral("-D"),
         QStringLiteral("IconFile=Tavimet.ico"), QStringLiteral("-D"),
         QStringLiteral("SizeKB=%1").arg(kSizeKB), QStringLiteral("-o"), strMsi,
         strSource + QStringLiteral("/resources/windows/Tavimet.wxs")},
        &nExit, m_dirWork.path());
    QCOMPARE(nExit, 0);
    QCOMPARE(m_pWine->wine(
                 {QStringLiteral("msiexec"), QStringLiteral("/i"), strMsi, QStringLiteral("/qn")}),
             0);
    const QVector<UninstallEntry> vEntries = uninstallEntries();
    QCOMPARE(vEntries.size(), 1);
    QCOMPARE(vEntries.first().value(QStringLiteral("DisplayVersion")), strNext);
    QVERIFY(QFile::exists(installDir() + QStringLiteral("/Tavimet.exe")));
    QVERIFY(!shortcut().isEmpty());
    QCOMPARE(readFile(installDir() + QStringLiteral("/Tavimet.ini")), m_bytesSettings);
    m_strMsi = strMsi;
}

void TestWinePackages::uninstallKeepsTheSettings()
{
    QCOMPARE(m_pWine->wine({QStringLiteral("msiexec"), QStringLiteral("/x"), m_strMsi,
                            QStringLiteral("/qn")}),
             0);
    for (const QString &strFile : kFiles)
        QVERIFY2(!QFile::exists(installDir() + QLatin1Char('/') + strFile), qPrintable(strFile));
    QVERIFY2(shortcut().isEmpty(), qPrintable(shortcut()));
    QCOMPARE(uninstallEntries().size(), 0);
    QCOMPARE(readFile(installDir() + QStringLiteral("/Tavimet.ini")), m_bytesSettings);
}

QString TestWinePackages::installDir() const
{
    return m_pWine->prefixPath() + QStringLiteral("/drive_c/Program Files/Tavimet");
}

// The Start menu's Tavimet.lnk (for all users or the current one), or empty.
QString TestWinePackages::shortcut() const
{
    QDirIterator it(m_pWine->prefixPath() + QStringLiteral("/drive_c"),
                    {QStringLiteral("Tavimet.lnk")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strPath = it.next();
        if (strPath.contains(QStringLiteral("/Start Menu/Programs/")))
            return strPath;
    }
    return QString();
}

// The uninstall entries named Tavimet, as reg.exe lists them.
QVector<UninstallEntry> TestWinePackages::uninstallEntries()
{
    QString strOutput;
    m_pWine->wine(
        {QStringLiteral("reg"), QStringLiteral("query"), kUninstallKey, QStringLiteral("/s")},
        &strOutput);
    QVector<UninstallEntry> vEntries;
    UninstallEntry entry;
    const QRegularExpression reValue(QStringLiteral("^(\\S+)\\s+REG_\\w+\\s*(.*)$"));
    const auto finish = [&] {
        if (entry.value(QStringLiteral("DisplayName")) == QStringLiteral("Tavimet"))
            vEntries << entry;
        entry.clear();
    };
    for (const QString &strLine : strOutput.split(QLatin1Char('\n'))) {
        const QString strTrimmed = strLine.trimmed();
        if (strTrimmed.startsWith(QStringLiteral("HKEY_")))
            finish();
        const QRegularExpressionMatch match = reValue.match(strTrimmed);
        if (match.hasMatch())
            entry.insert(match.captured(1), match.captured(2).trimmed());
    }
    finish();
    return vEntries;
}

bool TestWinePackages::startAndClose()
{
    if (!m_pWine->start())
        return false;
    X11Session::xdotool({QStringLiteral("key"), QStringLiteral("ctrl+F4")});
    return m_pWine->waitForExit(kSlowMs) == 0;
}

int main(int argc, char **argv)
{
    const QString strDist = qEnvironmentVariable("TAVIMET_DIST_DIR");
    const QString strVersion = qEnvironmentVariable("TAVIMET_VERSION");
    if (!QFile::exists(QStringLiteral("%1/Tavimet-%2-x64.msi").arg(strDist, strVersion)) ||
        !QFile::exists(QStringLiteral("%1/Tavimet-%2-windows-x64.zip").arg(strDist, strVersion))) {
        std::printf(
            "SKIPPED: no Windows release files in %s (bash scripts/package.sh makes them)\n",
            qPrintable(strDist));
        return kSkipped;
    }
    for (const char *pszTool : {"wine", "wixl", "msiinfo", "unzip", "xdotool", "tesseract"}) {
        if (QStandardPaths::findExecutable(QLatin1String(pszTool)).isEmpty()) {
            std::printf("SKIPPED: %s is not installed\n", pszTool);
            return kSkipped;
        }
    }
    QCoreApplication app(argc, argv);
    TestWinePackages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wine_packages.moc"
