#include "windows/ScreenText.h"
#include "windows/WineProgram.h"

#include "base/QtRulerScale.h"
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
constexpr int kAboveWindow = 40;
const QString kUninstallKey =
    QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
const QStringList kFiles = {QStringLiteral("Tavimet.exe"), QStringLiteral("README.txt"),
                            QStringLiteral("CHANGES.txt"), QStringLiteral("LICENSE.txt"),
                            QStringLiteral("THIRD-PARTY-NOTICES.txt")};
// What an installer adds: the marker that makes the program an installed
// copy.
const QString kMarker = QStringLiteral("Tavimet-installed.txt");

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

QStringList filesIn(const QString &strDir)
{
    QStringList listFiles = QDir(strDir).entryList(QDir::Files | QDir::Hidden);
    listFiles.sort();
    return listFiles;
}

// The visible window whose name matches, once it shows; empty on timeout.
QString waitForWindowNamed(const QString &strPattern)
{
    QString strWindow;
    QDeadlineTimer deadline(kSlowMs);
    while (strWindow.isEmpty() && !deadline.hasExpired()) {
        strWindow = X11Session::run(QStringLiteral("xdotool"),
                                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), strPattern})
                        .section(QLatin1Char('\n'), 0, 0);
        if (strWindow.isEmpty())
            QTest::qWait(kPollMs);
    }
    return strWindow;
}

// The window's picture. The place xdotool gives for a Wine window under
// openbox lies some 20 pixels below its top: the picture starts higher.
QImage pictureOf(const QString &strWindow)
{
    return X11Session::screenshot(
        WineProgram::windowGeometry(strWindow).adjusted(0, -kAboveWindow, 0, 0));
}

// Reads the window until it shows the text; what it showed last.
ScreenText waitForText(const QString &strWindow, const QString &strText)
{
    QDeadlineTimer deadline(kSlowMs);
    ScreenText text(pictureOf(strWindow));
    while (!text.findContaining(strText) && !deadline.hasExpired()) {
        QTest::qWait(kPollMs);
        text = ScreenText(pictureOf(strWindow));
    }
    return text;
}

// Keys to the window, as typed with it in front.
void typeInto(const QString &strWindow, const QString &strKeys)
{
    X11Session::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), strWindow});
    X11Session::xdotool({QStringLiteral("key"), strKeys});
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
// throwaway prefix: the portable zip unzipped and run from its folder; the
// MSI installed silently, the installed program started, a rebuild of the
// same version and a higher version installed over it, and a silent
// uninstall; then the setup program run through its pages, replacing an
// installation by the MSI, a higher version of it installed silently, and
// its silent uninstall. The slots run in order on the same prefix, as one
// user's story.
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
    void installedProgramKeepsSettingsPerUser();
    void sameVersionRebuildReplacesIt();
    void higherVersionReplacesIt();
    void uninstallLeavesNothingInProgramFiles();
    void setupPagesInstall();
    void setupHigherVersionReplacesIt();
    void setupUninstallsSilently();

private:
    QString installDir() const;
    QString shortcut() const;
    QString perUserSettings() const;
    QVector<UninstallEntry> uninstallEntries();
    bool startAndClose();
    QString makeInstaller(const QString &strScript, const QString &strVersion,
                          const QString &strName);
    void checkInstalledFiles(const QString &strVersion);

    std::unique_ptr<WineProgram> m_pWine{};
    QTemporaryDir m_dirWork{};
    QString m_strVersion{};
    QString m_strDist{};
    QString m_strZip{};
    QString m_strMsi{};
    QString m_strSetup{};
    QString m_strUnzipped{};
    // The zip's files, in their folder.
    QString m_strFiles{};
    QByteArray m_bytesSettings{};
};

void TestWinePackages::initTestCase()
{
    m_strVersion = qEnvironmentVariable("TAVIMET_VERSION");
    m_strDist = qEnvironmentVariable("TAVIMET_DIST_DIR");
    m_strZip = QStringLiteral("%1/Tavimet-%2-windows-x64.zip").arg(m_strDist, m_strVersion);
    m_strMsi = QStringLiteral("%1/Tavimet-%2-x64.msi").arg(m_strDist, m_strVersion);
    m_strSetup = QStringLiteral("%1/Tavimet-%2-x64-setup.exe").arg(m_strDist, m_strVersion);
    QVERIFY(m_dirWork.isValid());
    m_strUnzipped = m_dirWork.filePath(QStringLiteral("portable"));
    m_strFiles = m_strUnzipped + QStringLiteral("/Tavimet-") + m_strVersion;
    m_pWine = std::make_unique<WineProgram>(QString());
    QVERIFY2(m_pWine->isValid(), "the Wine prefix could not be set up");
}

void TestWinePackages::cleanupTestCase()
{
    m_pWine.reset();
}

// One folder, Tavimet-VERSION, holds the files: unzipped into Downloads they
// stay together.
void TestWinePackages::zipHoldsItsFiles()
{
    const QStringList listNames = run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), m_strZip})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString strTop = QStringLiteral("Tavimet-%1/").arg(m_strVersion);
    QStringList listExpected{strTop};
    for (const QString &strFile : kFiles)
        listExpected << strTop + strFile;
    QCOMPARE(listNames, listExpected);
    int nExit = -1;
    run(QStringLiteral("unzip"),
        {QStringLiteral("-q"), m_strZip, QStringLiteral("-d"), m_strUnzipped}, &nExit);
    QCOMPARE(nExit, 0);
    // Text a Windows user opens in Notepad: Windows line ends throughout.
    for (const QString &strText : kFiles.mid(1)) {
        const QByteArray bytes = readFile(m_strFiles + QLatin1Char('/') + strText);
        QVERIFY2(!bytes.isEmpty() && bytes.count('\n') == bytes.count("\r\n"), qPrintable(strText));
    }
    // The README reads as plain text: no Markdown links, pictures or fences.
    const QByteArray bytesReadme = readFile(m_strFiles + QStringLiteral("/README.txt"));
    for (const char *pszMarkup : {"](", "![", "```", "\n## "})
        QVERIFY2(!bytesReadme.contains(pszMarkup), pszMarkup);
}

// Run from the unzipped folder: it answers --version and Windows' /?, and
// saves its settings beside itself.
void TestWinePackages::zipProgramSavesBesideItself()
{
    const QString strExe = m_strFiles + QStringLiteral("/Tavimet.exe");
    QString strOutput;
    QCOMPARE(m_pWine->wine({strExe, QStringLiteral("--version")}, &strOutput), 0);
    QCOMPARE(strOutput.trimmed(), QStringLiteral("Tavimet ") + m_strVersion);
    QCOMPARE(m_pWine->wine({strExe, QStringLiteral("/?")}, &strOutput), 0);
    QVERIFY2(strOutput.trimmed().startsWith(QStringLiteral("Usage: ")), qPrintable(strOutput));

    m_pWine->setExecutable(strExe);
    QVERIFY(startAndClose());
    QVERIFY(QFile::exists(m_strFiles + QStringLiteral("/Tavimet.ini")));
    QVERIFY(perUserSettings().isEmpty());
}

// Started as from Explorer (no console, no standard handles), the program
// shows its answer to a wrong option in a message box and ends once that is
// closed, without showing the ruler.
void TestWinePackages::wrongOptionWithoutConsoleShowsMessageBox()
{
    QCOMPARE(
        m_pWine->wine({QStringLiteral("start"), QStringLiteral("/unix"),
                       m_strFiles + QStringLiteral("/Tavimet.exe"), QStringLiteral("--bogus")}),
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
    checkInstalledFiles(m_strVersion);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(uninstallEntries().first().value(QStringLiteral("Size")).toInt() > 0);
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
// inch thick, ticks along its edge) and keeps its settings per user, in
// %LOCALAPPDATA%\Tavimet, though under Wine it could write into Program
// Files: the installation folder stays as the installer made it.
void TestWinePackages::installedProgramKeepsSettingsPerUser()
{
    const QStringList listInstalled = filesIn(installDir());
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
    const QString strIni = perUserSettings();
    QVERIFY2(strIni.endsWith(QStringLiteral("/AppData/Local/Tavimet/Tavimet.ini")),
             qPrintable(strIni));
    m_bytesSettings = readFile(strIni);
    QVERIFY2(!m_bytesSettings.isEmpty(), qPrintable(strIni));
    QCOMPARE(filesIn(installDir()), listInstalled);
}

// The same version built again (new product and package codes) replaces
// the installed one instead of installing beside it.
void TestWinePackages::sameVersionRebuildReplacesIt()
{
    const QString strMsi =
        makeInstaller(QStringLiteral("make-msi.sh"), m_strVersion, QStringLiteral("rebuilt.msi"));
    QVERIFY(!strMsi.isEmpty());
    QCOMPARE(m_pWine->wine(
                 {QStringLiteral("msiexec"), QStringLiteral("/i"), strMsi, QStringLiteral("/qn")}),
             0);
    const QVector<UninstallEntry> vEntries = uninstallEntries();
    QCOMPARE(vEntries.size(), 1);
    QCOMPARE(vEntries.first().value(QStringLiteral("DisplayVersion")), m_strVersion);
    checkInstalledFiles(m_strVersion);
}

// A later installer (the same files, a higher version) replaces the
// installed one: one entry with the new version, the settings untouched.
void TestWinePackages::higherVersionReplacesIt()
{
    const QString strNext = nextVersion(m_strVersion);
    const QString strMsi =
        makeInstaller(QStringLiteral("make-msi.sh"), strNext, QStringLiteral("next.msi"));
    QVERIFY(!strMsi.isEmpty());
    QCOMPARE(m_pWine->wine(
                 {QStringLiteral("msiexec"), QStringLiteral("/i"), strMsi, QStringLiteral("/qn")}),
             0);
    checkInstalledFiles(strNext);
    QCOMPARE(readFile(perUserSettings()), m_bytesSettings);
    m_strMsi = strMsi;
}

// The uninstall removes what it installed, and Program Files keeps no
// folder of Tavimet's; the settings stay in the user's folder.
void TestWinePackages::uninstallLeavesNothingInProgramFiles()
{
    QCOMPARE(m_pWine->wine({QStringLiteral("msiexec"), QStringLiteral("/x"), m_strMsi,
                            QStringLiteral("/qn")}),
             0);
    QVERIFY2(!QFileInfo::exists(installDir()), qPrintable(filesIn(installDir()).join(' ')));
    QVERIFY2(shortcut().isEmpty(), qPrintable(shortcut()));
    QCOMPARE(uninstallEntries().size(), 0);
    QCOMPARE(readFile(perUserSettings()), m_bytesSettings);
}

// Double-clicked, the setup program shows its pages (welcome, licence,
// folder, progress, finish); Enter on each installs, replacing an
// installation by the MSI, and "Start Tavimet" on the finish page starts
// the installed program.
void TestWinePackages::setupPagesInstall()
{
    const QString strReleaseMsi =
        QStringLiteral("%1/Tavimet-%2-x64.msi").arg(m_strDist, m_strVersion);
    QCOMPARE(m_pWine->wine({QStringLiteral("msiexec"), QStringLiteral("/i"), strReleaseMsi,
                            QStringLiteral("/qn")}),
             0);
    QCOMPARE(uninstallEntries().size(), 1);

    QCOMPARE(m_pWine->wine({QStringLiteral("start"), QStringLiteral("/unix"), m_strSetup}), 0);
    const QString strSetup =
        waitForWindowNamed(QStringLiteral("^Tavimet %1 Setup$").arg(m_strVersion));
    QVERIFY(!strSetup.isEmpty());
    const struct
    {
        const char *pszShows;
        const char *pszKeys;
    } kPages[] = {{"Welcome to", "Return"},
                  {"License Agreement", "Return"},
                  {"Choose Install Location", "Return"},
                  {"Completing", "Return"}};
    for (const auto &page : kPages) {
        const QString strShows = QString::fromLatin1(page.pszShows);
        const ScreenText text = waitForText(strSetup, strShows);
        QVERIFY2(text.findContaining(strShows),
                 qPrintable(strShows + QStringLiteral(": ") + text.text()));
        typeInto(strSetup, QString::fromLatin1(page.pszKeys));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!X11Session::isViewable(strSetup), kSlowMs);

    const QString strRuler = waitForWindowNamed(QStringLiteral("^Tavimet$"));
    QVERIFY2(!strRuler.isEmpty(), "the finish page did not start Tavimet");
    typeInto(strRuler, QStringLiteral("ctrl+F4"));
    QTRY_VERIFY_WITH_TIMEOUT(!X11Session::isViewable(strRuler), kSlowMs);

    checkInstalledFiles(m_strVersion);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QFile::exists(installDir() + QStringLiteral("/Uninstall.exe")));
    // The MSI refuses to install a second time over it.
    QVERIFY(m_pWine->wine({QStringLiteral("msiexec"), QStringLiteral("/i"), strReleaseMsi,
                           QStringLiteral("/qn")}) != 0);
    QCOMPARE(uninstallEntries().size(), 1);
    const UninstallEntry entry = uninstallEntries().first();
    QCOMPARE(entry.value(QStringLiteral("DisplayIcon")),
             QStringLiteral("C:\\Program Files\\Tavimet\\Tavimet.exe"));
    QVERIFY(entry.value(QStringLiteral("QuietUninstallString")).endsWith(QStringLiteral(" /S")));
}

// A later setup, run silently over it, leaves one entry with its version.
void TestWinePackages::setupHigherVersionReplacesIt()
{
    const QString strNext = nextVersion(m_strVersion);
    const QString strSetup =
        makeInstaller(QStringLiteral("make-setup.sh"), strNext, QStringLiteral("next-setup.exe"));
    QVERIFY(!strSetup.isEmpty());
    QCOMPARE(m_pWine->wine({strSetup, QStringLiteral("/S")}), 0);
    checkInstalledFiles(strNext);
    QCOMPARE(readFile(perUserSettings()), m_bytesSettings);
}

// The quiet uninstall that "Apps & features" offers removes everything it
// installed and keeps the settings.
void TestWinePackages::setupUninstallsSilently()
{
    QCOMPARE(m_pWine->wine({installDir() + QStringLiteral("/Uninstall.exe"), QStringLiteral("/S")}),
             0);
    // The uninstaller works from a copy of itself that it starts and does
    // not wait for; its entry goes last.
    QTRY_COMPARE_WITH_TIMEOUT(uninstallEntries().size(), 0, kSlowMs);
    QVERIFY2(!QFileInfo::exists(installDir()), qPrintable(filesIn(installDir()).join(' ')));
    QVERIFY2(shortcut().isEmpty(), qPrintable(shortcut()));
    QCOMPARE(readFile(perUserSettings()), m_bytesSettings);
}

QString TestWinePackages::installDir() const
{
    return m_pWine->prefixPath() + QStringLiteral("/drive_c/Program Files/Tavimet");
}

// The settings file that the installed program keeps per user, or empty.
QString TestWinePackages::perUserSettings() const
{
    QDirIterator it(m_pWine->prefixPath() + QStringLiteral("/drive_c/users"),
                    {QStringLiteral("Tavimet.ini")}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// Builds an installer of the zip's files with the release's own script;
// its path, or empty.
QString TestWinePackages::makeInstaller(const QString &strScript, const QString &strVersion,
                                        const QString &strName)
{
    const QString strPath = m_dirWork.filePath(strName);
    int nExit = -1;
    run(QStringLiteral("bash"),
        {qEnvironmentVariable("TAVIMET_SOURCE_DIR") + QStringLiteral("/scripts/") + strScript,
         m_strFiles, strVersion, strPath},
        &nExit);
    return nExit == 0 ? strPath : QString();
}

// What either installer installs: the files and the marker, the Start menu
// shortcut, and one entry in "Apps & features".
void TestWinePackages::checkInstalledFiles(const QString &strVersion)
{
    for (const QString &strFile : kFiles + QStringList{kMarker})
        QVERIFY2(QFile::exists(installDir() + QLatin1Char('/') + strFile), qPrintable(strFile));
    QVERIFY2(!shortcut().isEmpty(), "no Start menu shortcut");
    const QVector<UninstallEntry> vEntries = uninstallEntries();
    QCOMPARE(vEntries.size(), 1);
    const UninstallEntry &entry = vEntries.first();
    QCOMPARE(entry.value(QStringLiteral("DisplayVersion")), strVersion);
    QCOMPARE(entry.value(QStringLiteral("Publisher")), QStringLiteral("The Tavimet developers"));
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
        !QFile::exists(QStringLiteral("%1/Tavimet-%2-x64-setup.exe").arg(strDist, strVersion)) ||
        !QFile::exists(QStringLiteral("%1/Tavimet-%2-windows-x64.zip").arg(strDist, strVersion))) {
        std::printf(
            "SKIPPED: no Windows release files in %s (bash scripts/package.sh makes them)\n",
            qPrintable(strDist));
        return kSkipped;
    }
    for (const char *pszTool :
         {"wine", "wixl", "msiinfo", "msibuild", "makensis", "unzip", "xdotool", "tesseract"}) {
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
