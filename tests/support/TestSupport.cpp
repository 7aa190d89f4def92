/*
 * Gives the test programs their shared helpers: access to the application object and its settings,
 * INI and text file handling, and ways to drive widgets. settings() and menuEntryNumber() go
 * through application(), so a QtApplication must exist before they are called. removeIniFile()
 * builds its path with iniFileOf() and belongs before the application is constructed, as the test
 * main in the header does it.
 */
#include "support/TestSupport.h"

#include "window/MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kModalPollMs = 10;
constexpr int kModalTimeoutMs = 10000;

} // namespace

namespace TestSupport {

QtApplication *application()
{
    return qobject_cast<QtApplication *>(QCoreApplication::instance());
}

QtSettings *settings()
{
    return application()->settings();
}

QString iniFileOf(const char *argv0)
{
    // baseName() stops at the first dot, so a program called "a.b" maps to "a.ini".
    const QFileInfo exe(QString::fromLocal8Bit(argv0));
    return exe.absoluteDir().filePath(exe.baseName() + QStringLiteral(".ini"));
}

void removeIniFile(const char *argv0)
{
    QFile::remove(iniFileOf(argv0));
}

QByteArray iniSection(const QByteArray &content, const QByteArray &name)
{
    const QByteArray header = '[' + name + "]\n";
    const int nStart = content.indexOf(header);
    if (nStart < 0)
        return QByteArray();
    const int nNext = content.indexOf("\n[", nStart + header.size());
    // For "[A]\nx=1\n\n[B]\n" the next header is found at 8, so 9 characters are taken; trimming
    // drops the blank line and one newline is put back.
    return content.mid(nStart, nNext < 0 ? -1 : nNext + 1 - nStart).trimmed() + '\n';
}

QString readTextFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

bool noTopLevelWidgets()
{
    return QApplication::topLevelWidgets().isEmpty();
}

QTimer *onNextModal(const std::function<void(QWidget *)> &fnHandle, const QWidget *pIgnore)
{
    // The application owns the timer, so one that is still waiting at exit is destroyed with it.
    auto *pTimer = new QTimer(QCoreApplication::instance());
    pTimer->setInterval(kModalPollMs);
    const QDeadlineTimer deadline(kModalTimeoutMs);
    QObject::connect(pTimer, &QTimer::timeout, pTimer, [=] {
        QWidget *pModal = QApplication::activeModalWidget();
        const bool bFound = pModal && pModal != pIgnore && pModal->isVisible();
        if (!bFound && !deadline.hasExpired())
            return;
        // Stopped before the handler runs, because a handler that spins an event loop would
        // otherwise be called again by the next tick.
        pTimer->stop();
        pTimer->deleteLater();
        if (bFound)
            fnHandle(pModal);
    });
    pTimer->start();
    return pTimer;
}

void installTestLanguage(QtTranslators &translators)
{
    const QString strWanted = qEnvironmentVariable("TAVIMET_TEST_LANGUAGE");
    if (strWanted.isEmpty())
        return;
    const QString strSpoken = translators.install(strWanted);
    if (strSpoken != strWanted)
        qFatal("No translation for TAVIMET_TEST_LANGUAGE=%s", qPrintable(strWanted));
}

int menuEntryNumber(const QString &strName)
{
    MainWindow window(settings());
    int nEntry = 0;
    for (QAction *pAction : window.findChild<QMenu *>()->actions()) {
        // The keys pass over separators and disabled entries.
        if (pAction->isSeparator() || !pAction->isEnabled())
            continue;
        // Counted before the name is compared, so the first usable entry gives 1 and 0 stays free
        // for "not found".
        ++nEntry;
        if (pAction->objectName() == strName)
            return nEntry;
    }
    return 0;
}

} // namespace TestSupport

void TestSupport::enterText(QLineEdit *pEdit, const QString &strText)
{
    const bool bTypable =
        std::all_of(strText.begin(), strText.end(), [](QChar c) { return c.isPrint(); });
    if (bTypable) {
        QTest::keyClicks(pEdit, strText);
        return;
    }
    // This replaces whatever the clipboard held before.
    QGuiApplication::clipboard()->setText(strText);
    pEdit->paste();
}
