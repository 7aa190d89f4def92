/*
 * Mounts a directory over itself read-only, or a memory file system on it, by running the system's
 * mount and umount programs. An object with a path owns one mount and undoes it when destroyed; an
 * empty path means that there is nothing to undo.
 */
#include "support/TestMount.h"

#include <QProcess>
#include <QStringList>

namespace {

bool run(const QString &strProgram, const QStringList &listArguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(strProgram, listArguments);
    // Also false if the program cannot be started or outlasts the default wait of 30 seconds.
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool mount(const QStringList &listArguments)
{
    return run(QStringLiteral("mount"), listArguments);
}

} // namespace

TestMount TestMount::readOnly(const QString &strDir)
{
    if (!mount({QStringLiteral("--bind"), strDir, strDir}))
        return TestMount(QString());
    TestMount result(strDir);
    // A separate step, since a plain bind takes over the mount flags of the original and needs a
    // remount to become read-only.
    if (!mount({QStringLiteral("-o"), QStringLiteral("remount,ro,bind"), strDir}))
        return TestMount(QString()); // result unmounts the bind again
    return TestMount(std::move(result));
}

TestMount TestMount::memory(const QString &strDir, int nKilobytes)
{
    // A private directory, as a program directory of the user's own is (a
    // new memory file system is writable for everybody otherwise).
    const QString strOptions = QStringLiteral("size=%1k,mode=0700").arg(nKilobytes);
    if (!mount({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), strOptions,
                QStringLiteral("tmpfs"), strDir}))
        return TestMount(QString());
    return TestMount(strDir);
}

TestMount::TestMount(TestMount &&other) noexcept : m_strDir(other.m_strDir)
{
    // Without this, the moved-from object would unmount the directory as well.
    other.m_strDir.clear();
}

TestMount::~TestMount()
{
    if (isValid())
        run(QStringLiteral("umount"), {m_strDir});
}
