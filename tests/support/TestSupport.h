#pragma once

#include "app/QtApplication.h"
#include "platform/QtTranslators.h"

#include <QString>
#include <QtTest>

#include <functional>

class QLineEdit;
class QTimer;
class QWidget;

class QtSettings;

namespace TestSupport {

// The program's application object of this test process, and its settings.
QtApplication *application();
QtSettings *settings();

// Path of the settings file that a QtApplication in this test process uses.
QString iniFileOf(const char *argv0);

// Removes the settings file left by an earlier run, so the test starts from
// the defaults.
void removeIniFile(const char *argv0);

// Reads a whole text file, or returns a null string.
QString readTextFile(const QString &path);

// The lines of one section of an INI file's content, header included,
// without the blank line that separates it from the next; empty when the
// content has no such section.
QByteArray iniSection(const QByteArray &content, const QByteArray &name);

// Writes a whole file; returns false on failure.
bool writeFile(const QString &path, const QByteArray &content);

// True when no top-level widget is left (hidden or visible).
bool noTopLevelWidgets();

// Calls fnHandle with the next modal widget that shows (other than pIgnore),
// from inside that widget's own event loop, so a test can drive a dialog run
// by exec(). Gives up after a few seconds. Deleting the returned timer stops
// the wait early; it deletes itself once it has fired or given up.
QTimer *onNextModal(const std::function<void(QWidget *)> &fnHandle,
                    const QWidget *pIgnore = nullptr);

// The place of a command in the program's context menu as the keyboard
// counts it (1 for the first entry; separators and disabled entries not
// counted), found by its object name ("actionSettings") in a main window
// built for the purpose, so that it is the same in every language; 0 when
// there is none. Needs the program's application object.
int menuEntryNumber(const QString &strName);

// Installs the program's translation named by the environment variable
// TAVIMET_TEST_LANGUAGE ("de", "zh_CN" ...), so that a test that finds
// commands and controls by their English text fails; nothing when it is unset.
// Stops the test program when there is no such translation, so that a typo
// cannot leave the run in English unnoticed.
void installTestLanguage(QtTranslators &translators);

// Types text into a line edit as a user does; text with characters no key
// types (direction overrides, control characters) is pasted instead.
void enterText(QLineEdit *pEdit, const QString &strText);

} // namespace TestSupport

// A test main for widget tests: the program's own application object, with
// fresh settings, and the embedded resources registered.
#define TAVIMET_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        TestSupport::removeIniFile(argv[0]);                                                       \
        QtApplication app(argc, argv);                                                             \
        Q_INIT_RESOURCE(Tavimet);                                                                  \
        QtTranslators translators;                                                                 \
        TestSupport::installTestLanguage(translators);                                             \
        qRegisterMetaType<Qt::Orientation>("Qt::Orientation");                                     \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
