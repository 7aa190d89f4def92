#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace TestSupport {

QString iniFileOf(const char *argv0)
{
    const QFileInfo exe(QString::fromLocal8Bit(argv0));
    return exe.absoluteDir().filePath(exe.baseName() + QStringLiteral(".ini"));
}

void removeIniFile(const char *argv0)
{
    QFile::remove(iniFileOf(argv0));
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

} // namespace TestSupport
