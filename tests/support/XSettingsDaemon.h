#pragma once

#include <QProcess>
#include <QTemporaryDir>

// An XSETTINGS manager (xsettingsd) on the test's X server that announces a
// logical resolution (Xft/DPI) to the programs on it, and changes it while
// they run, as a desktop does when the user changes the scaling.
class XSettingsDaemon
{
public:
    XSettingsDaemon();
    ~XSettingsDaemon();

    XSettingsDaemon(const XSettingsDaemon &) = delete;
    XSettingsDaemon &operator=(const XSettingsDaemon &) = delete;

    // Starts announcing the resolution and waits until the server carries it.
    bool start(int nDpi);
    // Announces another resolution to every program on the server.
    bool setDpi(int nDpi);

private:
    bool writeConfig(int nDpi);
    bool announces(int nDpi) const;

    QTemporaryDir m_dir;
    QProcess m_process;
};
