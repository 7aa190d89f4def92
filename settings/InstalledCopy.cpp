/*
 * A build with TAVIMET_INSTALLED_COPY defined answers yes for every folder; otherwise a regular
 * file of the marker's name decides.
 */
#include "settings/InstalledCopy.h"

#include <QFileInfo>
#include <QString>

const char *const InstalledCopy::kMarkerName = "Tavimet-installed.txt";

bool InstalledCopy::isInstalled(const QString &strDir)
{
#if defined(TAVIMET_INSTALLED_COPY)
    Q_UNUSED(strDir)
    return true;
#else
    return QFileInfo(QStringLiteral("%1/%2").arg(strDir, QLatin1String(kMarkerName))).isFile();
#endif
}
