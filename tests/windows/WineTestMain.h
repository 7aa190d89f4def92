#pragma once

#include <QStandardPaths>
#include <QtTest>

#include <cstdio>
#include <initializer_list>

// What ctest reads as a skipped test (SKIP_RETURN_CODE).
constexpr int kWineTestSkipped = 77;

// Runs the Wine test TestCase in an application of type App, or says why it
// cannot run here: no Windows build to run, or Wine or a tool the test drives
// the program with is not installed.
template <class App, class TestCase>
int runWineTest(int argc, char **argv, std::initializer_list<const char *> listTools)
{
    if (qEnvironmentVariableIsEmpty("TAVIMET_WINDOWS_EXE")) {
        std::puts("SKIPPED: no Windows build (bash scripts/windows.sh builds one; scripts/test.sh "
                  "does where the static Windows toolkit is at hand)");
        return kWineTestSkipped;
    }
    for (const char *pszTool : listTools) {
        if (QStandardPaths::findExecutable(QLatin1String(pszTool)).isEmpty()) {
            std::printf("SKIPPED: %s is not installed\n", pszTool);
            return kWineTestSkipped;
        }
    }
    App app(argc, argv);
    TestCase test;
    return QTest::qExec(&test, argc, argv);
}
