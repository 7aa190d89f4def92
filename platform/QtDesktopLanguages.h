#pragma once

#include <QStringList>

class QProcessEnvironment;

// The languages the user's desktop speaks, most preferred first, as locale
// names ("de-DE", "pt_BR", "zh-Hans-CN", "C" ...).
//
// Windows: the user's display languages (the toolkit asks the system for the
// user's preferred UI languages), not the regional format.
// Elsewhere: the environment, read as gettext reads it for messages: LANGUAGE
// (a list such as "fr:de") first, then LC_ALL, LC_MESSAGES and LANG, the first
// of them set; a locale of "C" or "POSIX", which asks for the untranslated
// program, makes LANGUAGE count for nothing.
class QtDesktopLanguages
{
public:
    static QStringList languages();

    // What the environment asks for, by the rules above.
    static QStringList fromEnvironment(const QProcessEnvironment &environment);
};
