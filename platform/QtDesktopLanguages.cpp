/*
 * Gives the preferred languages from the toolkit on Windows and from the environment variables
 * elsewhere.
 */
#include "platform/QtDesktopLanguages.h"

#include <QLocale>
#include <QProcessEnvironment>

namespace {

// The locale categories that decide the messages' language, strongest first.
const char *const kMessageVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
const char *const kLanguageList = "LANGUAGE";
// Unset everywhere, the C library runs in the C locale.
const QString kCLocale = QStringLiteral("C");
const QString kPosixLocale = QStringLiteral("POSIX");

} // namespace

QStringList QtDesktopLanguages::languages()
{
#if defined(Q_OS_WIN)
    // GetUserPreferredUILanguages, through the toolkit.
    return QLocale::system().uiLanguages();
#else
    return fromEnvironment(QProcessEnvironment::systemEnvironment());
#endif
}

QStringList QtDesktopLanguages::fromEnvironment(const QProcessEnvironment &environment)
{
    QString strMessages = kCLocale;
    for (const char *pszVariable : kMessageVariables) {
        const QString strValue = environment.value(QString::fromLatin1(pszVariable));
        // A variable set to an empty text counts as unset, and the search goes on to the next.
        if (!strValue.isEmpty()) {
            strMessages = strValue;
            break;
        }
    }
    // Decided before LANGUAGE is read: LC_ALL=C with LANGUAGE=fr:de gives just "C".
    if (strMessages == kCLocale || strMessages == kPosixLocale)
        return {kCLocale};
    // Empty entries drop out, so "fr::de" gives "fr" and "de". A list with nothing in it falls
    // back to the locale found above, passed on as written, such as "de_DE.UTF-8".
    const QStringList listPreferred = environment.value(QString::fromLatin1(kLanguageList))
                                          .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return listPreferred.isEmpty() ? QStringList{strMessages} : listPreferred;
}
