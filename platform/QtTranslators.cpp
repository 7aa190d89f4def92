/*
 * Picks one language name and loads up to two translators for it. install() takes out the old
 * translators, lets choose() settle the language from the wish, the desktop's languages and the
 * built-in files, then loads the program's and the toolkit's texts. choose() asks firstOf() for
 * the explicit wish first and for the desktop's list second, with English as the last resort. The
 * translators are members, so they must live as long as they are in use.
 */
#include "platform/QtTranslators.h"

#include "platform/QtDesktopLanguages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {

const QString kResourceDir = QStringLiteral(":/i18n");
const QString kProgramPrefix = QStringLiteral("tavimet_");
const QString kToolkitPrefix = QStringLiteral("qtbase_");
const QString kSuffix = QStringLiteral(".qm");
// The C library's locales that ask for untranslated messages.
const QString kCLocale = QStringLiteral("C");
const QString kPosixLocale = QStringLiteral("POSIX");

// "de_DE.UTF-8@euro" without its code set and modifier.
QString withoutCodeset(const QString &strName)
{
    const int nEnd = strName.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    return nEnd < 0 ? strName : strName.left(nEnd);
}

// The names are tested as well as the language because QLocale also turns a name it does not know
// into the C locale; only the text tells a real "C" from an unknown one.
bool isSource(const QString &strName, const QLocale &locale)
{
    return strName == kCLocale || strName == kPosixLocale || locale.language() == QLocale::English;
}

} // namespace

// The resources live in the static library; a reference from here keeps
// them in whatever links it.
static void initTranslationResources()
{
    // The macro declares a function of its own and so cannot be used inside a namespace, which is
    // why this function stands outside the unnamed one.
    Q_INIT_RESOURCE(tavimet_translations);
}

const QString QtTranslators::kSystem = QStringLiteral("System");
const QString QtTranslators::kEnglish = QStringLiteral("en");

QtTranslators::QtTranslators()
{
    initTranslationResources();
}

QString QtTranslators::install(const QString &strChoice)
{
    removeInstalled();
    m_strLanguage = choose(strChoice, QtDesktopLanguages::languages(), available());
    // The source texts are English already, so no translator is needed for the program or the
    // toolkit.
    if (m_strLanguage == kEnglish)
        return m_strLanguage;
    if (m_translatorProgram.load(kProgramPrefix + m_strLanguage, kResourceDir))
        QCoreApplication::installTranslator(&m_translatorProgram);
    const QString strToolkit = kToolkitPrefix + m_strLanguage;
    // The second load runs only when the built-in resources have no such file.
    if (m_translatorToolkit.load(strToolkit, kResourceDir) ||
        m_translatorToolkit.load(strToolkit,
                                 QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_translatorToolkit);
    return m_strLanguage;
}

void QtTranslators::removeInstalled()
{
    QCoreApplication::removeTranslator(&m_translatorProgram);
    QCoreApplication::removeTranslator(&m_translatorToolkit);
}

QStringList QtTranslators::available()
{
    // This is static and may run before any object exists, so it cannot count on the constructor
    // having registered the resources.
    initTranslationResources();
    QStringList listNames;
    const QStringList listFiles =
        QDir(kResourceDir)
            .entryList({kProgramPrefix + QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name);
    // "tavimet_de.qm" loses 8 characters in front and 3 at the end, which leaves "de".
    for (const QString &strFile : listFiles)
        listNames << strFile.mid(kProgramPrefix.size(),
                                 strFile.size() - kProgramPrefix.size() - kSuffix.size());
    return listNames;
}

QString QtTranslators::choose(const QString &strChoice, const QStringList &listDesktop,
                              const QStringList &listAvailable)
{
    const bool bSystem =
        strChoice.isEmpty() || strChoice.compare(kSystem, Qt::CaseInsensitive) == 0;
    // A choice that names no translation (edited by hand, or one that a later
    // version no longer has) follows the desktop, as "System" does.
    if (!bSystem) {
        // An English or C choice comes back as kEnglish, which is not empty, so it is final and
        // the desktop is not asked.
        const QString strChosen = firstOf({strChoice}, listAvailable);
        if (!strChosen.isEmpty())
            return strChosen;
    }
    const QString strDesktop = firstOf(listDesktop, listAvailable);
    return strDesktop.isEmpty() ? kEnglish : strDesktop;
}

QString QtTranslators::firstOf(const QStringList &listWanted, const QStringList &listAvailable)
{
    // The order of the wishes decides. With only "de" available, the list "nl_NL", "en_US",
    // "de_DE" gives English: Dutch has no translation, and English ends the search before German
    // is reached.
    for (const QString &strEntry : listWanted) {
        const QString strName = withoutCodeset(strEntry);
        const QLocale locale(strName);
        if (isSource(strName, locale))
            return kEnglish;
        // A name the toolkit does not know comes out as C.
        if (locale.language() == QLocale::C)
            continue;
        QString strSameLanguage;
        for (const QString &strAvailable : listAvailable) {
            const QLocale translation(strAvailable);
            if (translation.language() != locale.language() ||
                translation.script() != locale.script())
                continue;
            if (translation.country() == locale.country())
                return strAvailable;
            // Kept as second best while the search for the same country goes on. "de-AT" keeps
            // "de", whose country is Germany, and returns it after the loop if no Austrian
            // translation turns up. The first one in the list is kept.
            if (strSameLanguage.isEmpty())
                strSameLanguage = strAvailable;
        }
        if (!strSameLanguage.isEmpty())
            return strSameLanguage;
    }
    return QString();
}
