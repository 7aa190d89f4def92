// What a save of the settings file costs while it holds the file's lock,
// for a usual file (the baseline) and for hostile files a user can produce:
// the largest ones the program still reads, and a 50 MB one that it
// refuses. Medians of several saves, with each case's ratio to the
// baseline.
//
//   bench_settingsfile [runs]
#include "app/QtSettingsFile.h"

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

struct Case
{
    const char *pszName;
    QByteArray content;
};

// Repeats a pattern of numbered lines until the content reaches nBytes.
QByteArray repeated(const char *pszPrefix, const char *pszSuffix, qint64 nBytes)
{
    QByteArray content;
    for (int i = 0; content.size() < nBytes; ++i)
        content += pszPrefix + QByteArray::number(i) + pszSuffix;
    return content;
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
        {"50 MB, refused", usual + repeated("[s", "]\nk=v\n", qint64(kHostileMegabytes) << 20)},
    };
}

double medianMs(const Case &benchCase, int nRuns)
{
    std::vector<double> vMs;
    for (int i = 0; i < nRuns; ++i) {
        QTemporaryDir dir;
        QFile file(dir.filePath(kName + QStringLiteral(".ini")));
        if (!file.open(QIODevice::WriteOnly) || file.write(benchCase.content) < 0)
            return -1;
        file.close();
        const QtSettingsFile settingsFile(dir.path(), kName);
        QString strError;
        QElapsedTimer timer;
        timer.start();
        settingsFile.write([](QSettings &settings) { settings.setValue("m_eMetric", 2); },
                           strError);
        vMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(vMs.begin(), vMs.end());
    return vMs[vMs.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int nRuns = argc > 1 ? std::max(1, atoi(argv[1])) : kDefaultRuns;
    double rBaseline = 0;
    for (const Case &benchCase : cases()) {
        const double rMs = medianMs(benchCase, nRuns);
        if (rBaseline <= 0)
            rBaseline = rMs;
        std::printf("%-32s %9.2f ms  %8.1f x the usual file\n", benchCase.pszName, rMs,
                    rMs / rBaseline);
    }
    return 0;
}
