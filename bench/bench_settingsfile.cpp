// What a save of the settings file costs while it holds the file's lock,
// for a usual file (the baseline) and for hostile files a user can produce:
// the largest ones the program still reads, text outside ASCII that the
// save writes as escapes twice its size, and a 50 MB one that it refuses.
// Medians of several saves, with each case's ratio to the baseline.
//
//   bench_settingsfile [runs]
#include "settings/QtSettingsFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDefaultRuns = 7;
constexpr int kHostileMegabytes = 50;
const QString kName = QStringLiteral("bench");
// Any file of this size saves, whatever its text.
constexpr qint64 kAlwaysSavedBytes = QtSettingsFile::kMaxBytes / 4;
constexpr int kCjkBytes = 3;
constexpr int kFirstCjk = 0x4e00;
constexpr int kCjkCount = 2000;

struct Case
{
    const char *pszName;
    QByteArray content;
};

struct Result
{
    double rMs = -1;
    // "saved", or why the save refused (the file then stays as it was).
    QString strOutcome;
};

// Repeats a pattern of numbered lines until the content reaches nBytes.
QByteArray repeated(const char *pszPrefix, const char *pszSuffix, qint64 nBytes)
{
    QByteArray content;
    for (int i = 0; content.size() < nBytes; ++i)
        content += pszPrefix + QByteArray::number(i) + pszSuffix;
    return content;
}

// UTF-8 text of a CJK script, nBytes long: the save writes each character,
// three bytes here, as an escape of six.
QByteArray cjk(qint64 nBytes)
{
    QString strText;
    for (int i = 0; i < nBytes / kCjkBytes; ++i)
        strText += QChar(kFirstCjk + i % kCjkCount);
    return strText.toUtf8();
}

std::vector<Case> cases()
{
    const qint64 nLargest = QtSettingsFile::kMaxBytes - 64;
    const QByteArray usual("[General]\nm_bIndicator=true\nm_bStayOnTop=false\n"
                           "m_bVerticalUp=false\nm_cBackground1=#ffff00\n"
                           "m_cBackground2=#ffff7f\nm_cText=#000000\nm_eMetric=1\n"
                           "m_fontText=\"Sans Serif,9,-1,5,50,0,0,0,0,0\"\nm_rOpacity=0.8\n"
                           "[Calibration]\nscreen%201=1.0425\n");
    return {
        {"usual file", usual},
        {"largest read: many sections",
         usual + repeated("[s", "]\nk=v\n", nLargest - usual.size())},
        {"largest read: many keys", usual + repeated("k", "=v\n", nLargest - usual.size())},
        {"largest read: one long line",
         usual + "[x]\nm=" + QByteArray(int(nLargest - usual.size()), ',') + '\n'},
        {"64 KB of CJK text", usual + "[x]\nm=" + cjk(kAlwaysSavedBytes - usual.size()) + '\n'},
        {"50 MB", usual + repeated("[s", "]\nk=v\n", qint64(kHostileMegabytes) << 20)},
    };
}

Result measure(const Case &benchCase, int nRuns)
{
    Result result;
    std::vector<double> vMs;
    for (int i = 0; i < nRuns; ++i) {
        QTemporaryDir dir;
        QFile file(dir.filePath(kName + QStringLiteral(".ini")));
        if (!file.open(QIODevice::WriteOnly) || file.write(benchCase.content) < 0)
            return result;
        file.close();
        const QtSettingsFile settingsFile(dir.path(), kName);
        QString strError;
        QElapsedTimer timer;
        timer.start();
        const bool bSaved = settingsFile.write(
            [](QSettings &settings) { settings.setValue("m_eMetric", 2); }, strError);
        vMs.push_back(timer.nsecsElapsed() / 1e6);
        result.strOutcome =
            bSaved ? QStringLiteral("saved") : QStringLiteral("refused: ") + strError;
    }
    std::sort(vMs.begin(), vMs.end());
    result.rMs = vMs[vMs.size() / 2];
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int nRuns = argc > 1 ? std::max(1, atoi(argv[1])) : kDefaultRuns;
    double rBaseline = 0;
    for (const Case &benchCase : cases()) {
        const Result result = measure(benchCase, nRuns);
        if (rBaseline <= 0)
            rBaseline = result.rMs;
        std::printf("%-32s %9.2f ms  %8.1f x the usual file  %s\n", benchCase.pszName, result.rMs,
                    result.rMs / rBaseline, qPrintable(result.strOutcome));
    }
    return 0;
}
