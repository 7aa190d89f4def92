/*
 * Puts a message handler in front of the toolkit's logging for as long as a guard lives. The
 * handler is a plain function without an object, so its state sits in globals that the constructor
 * fills and the destructor clears; they have room for one guard at a time. Platform messages queue
 * up there until the destructor replays them, unless the fatal one ends the process first.
 */
#include "app/QtNoDisplayGuard.h"

#include "platform/ConsoleText.h"

#include <QByteArray>
#include <QVector>

#include <cstdlib>

namespace {

// The platform plug-ins' logging categories.
const char *const kPlatformCategory = "qt.qpa.";
const QLatin1String kNoPlatform("no Qt platform plugin could be initialized");

// Owns copies, because the context's pointers need not outlive the handler call. File, line and
// function are not kept.
struct HeldMessage
{
    QtMsgType eType = QtDebugMsg;
    QByteArray category;
    QString strText;
};

QtMessageHandler g_fnPrevious = nullptr;
QString *g_pProgram = nullptr;
QVector<HeldMessage> *g_pHeld = nullptr;

bool isFromPlatform(const QMessageLogContext &context)
{
    // The prefix ends in a dot: qt.qpa.plugin matches, plain qt.qpa does not.
    return context.category &&
           qstrncmp(context.category, kPlatformCategory, qstrlen(kPlatformCategory)) == 0;
}

void passOn(QtMsgType eType, const QMessageLogContext &context, const QString &strMessage)
{
    if (g_fnPrevious)
        g_fnPrevious(eType, context, strMessage);
    else
        qt_message_output(eType, context, strMessage);
}

} // namespace

QtNoDisplayGuard::QtNoDisplayGuard(const QString &strProgram)
{
    g_pProgram = new QString(strProgram);
    g_pHeld = new QVector<HeldMessage>();
    g_fnPrevious = qInstallMessageHandler(&QtNoDisplayGuard::handle);
}

QtNoDisplayGuard::~QtNoDisplayGuard()
{
    // The earlier handler returns first, so messages logged from here on bypass the queue.
    // g_fnPrevious is cleared last because passOn() still needs it for the replay.
    qInstallMessageHandler(g_fnPrevious);
    const QVector<HeldMessage> vHeld = *g_pHeld;
    delete g_pHeld;
    g_pHeld = nullptr;
    delete g_pProgram;
    g_pProgram = nullptr;
    for (const HeldMessage &held : vHeld) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        passOn(held.eType, context, held.strText);
    }
    g_fnPrevious = nullptr;
}

QString QtNoDisplayGuard::message(const QString &strProgram)
{
    QString strDetail;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    strDetail = qEnvironmentVariableIsEmpty("DISPLAY")
                    ? QStringLiteral(" (DISPLAY is not set)")
                    : QStringLiteral(" (DISPLAY is \"%1\")").arg(qEnvironmentVariable("DISPLAY"));
#endif
    return QStringLiteral("%1: no display could be opened%2").arg(strProgram, strDetail);
}

void QtNoDisplayGuard::handle(QtMsgType eType, const QMessageLogContext &context,
                              const QString &strMessage)
{
    // The toolkit's last word when no platform plug-in could start.
    if (eType == QtFatalMsg && g_pProgram && strMessage.contains(kNoPlatform)) {
        ConsoleText::show(message(*g_pProgram) + QLatin1Char('\n'), true);
        // Returning from a fatal message would let the toolkit abort. Leaving this way runs no
        // destructors, so the held messages are dropped.
        std::_Exit(kExitCode);
    }
    // Fatal messages are not held, as the process would end before the replay.
    if (eType != QtFatalMsg && g_pHeld && isFromPlatform(context)) {
        g_pHeld->append({eType, QByteArray(context.category), strMessage});
        return;
    }
    passOn(eType, context, strMessage);
}
