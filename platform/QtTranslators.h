#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// Chooses the language the program speaks and installs the translators for
// it in the running application object: the program's own translation and
// the toolkit's (its dialogs, message box buttons, the command line's
// help), so that both speak the same language. Without a translation for the
// language the program speaks English, its source language, and so does the
// toolkit.
//
// The program's translations are built in (:/i18n/tavimet_<name>.qm). The
// toolkit's come from the same place where the build put them there (the
// Windows program), else from the toolkit's translations folder (on Debian,
// the package qttranslations5-l10n).
//
// install() may be called again, with the same application object to switch
// the language while the program runs, or with a new one (the command line is
// answered by an application object of its own). The toolkit then sends every
// widget a QEvent::LanguageChange, on which it sets its texts anew. The
// translators stay in use until the next install() or until the object is
// destroyed, which takes them out of the application object.
class QtTranslators
{
public:
    // The choice that follows the desktop's language (any case; an empty
    // choice means the same).
    static const QString kSystem;
    // The untranslated program.
    static const QString kEnglish;

    QtTranslators();
    QtTranslators(const QtTranslators &) = delete;
    QtTranslators &operator=(const QtTranslators &) = delete;

    // Installs the translations for strChoice: kSystem, kEnglish, or a
    // language such as "de", "pt_BR" or "de-AT", in place of those installed
    // before. Returns the language now spoken: a translation's name, or
    // kEnglish.
    QString install(const QString &strChoice);
    QString language() const { return m_strLanguage; }

    // The names of the translations built in ("de", "pt_BR" ...), sorted.
    static QStringList available();

    // The translation for strChoice, given the desktop's languages (most
    // preferred first) and the translations there are; kEnglish where none
    // fits. Of the desktop's languages the first that has a translation, or
    // that is English or C, wins. A language matches a translation of the
    // same language and script, of its own country before another ("pt-PT"
    // finds "pt_BR" where there is no "pt_PT"; "zh-TW", written in
    // Traditional Chinese, does not find "zh_CN"). A choice that names no
    // translation and is not English follows the desktop.
    static QString choose(const QString &strChoice, const QStringList &listDesktop,
                          const QStringList &listAvailable);

private:
    void removeInstalled();
    // The translation for the first of listWanted that has one, kEnglish for
    // an English or C one before it, else nothing.
    static QString firstOf(const QStringList &listWanted, const QStringList &listAvailable);

    QTranslator m_translatorProgram{};
    QTranslator m_translatorToolkit{};
    QString m_strLanguage = kEnglish;
};
