/*
 * Starts the application with a freshly reset argument list of one entry, and reads or removes the
 * settings file located through that same entry.
 */
#include "support/AppRuns.h"

#include "support/TestSupport.h"

#include <QFile>

std::unique_ptr<QtApplication> AppRuns::start()
{
    m_argc = 1;
    m_argv[0] = m_argv0;
    return std::make_unique<QtApplication>(m_argc, m_argv);
}

QString AppRuns::iniFile() const
{
    return TestSupport::iniFileOf(m_argv0);
}

QByteArray AppRuns::fileContent() const
{
    return TestSupport::readTextFile(iniFile()).toUtf8();
}

void AppRuns::removeFile() const
{
    QFile::remove(iniFile());
}
