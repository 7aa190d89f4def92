#pragma once

#include "settings/QtSettingsFile.h"

#include <QApplication>
#include <QString>
#include <QVariantMap>

#include <memory>

class QtSettings;
class QWidget;

// The application object: runs the event loop, and creates the settings
// object (settings()), loads it from the settings file at start and saves
// it when the program ends. Whoever needs the settings is handed them.
class QtApplication : public QApplication
{
    Q_OBJECT

public:
    QtApplication(int &argc, char **argv);
    ~QtApplication() override;

    // The single instance, or null while none exists.
    static QtApplication *instance();

    QtSettings *settings() const { return m_pSettings; }

    // What was wrong with the settings file at start (it could not be read,
    // or a line of it swallows others), in a message box over pParent;
    // nothing when it was fine. The same was said on standard error then.
    void reportLoadProblem(QWidget *pParent) const;

    // Path of the settings file this object writes (and reads, once it
    // exists): beside the executable, or in the per-user settings location
    // when that directory cannot be written.
    QString iniFile() const;

private:
    void loadSettings();
    // What this run changed is written; every other key keeps what the file
    // holds now (another running copy may have saved it). A failure is
    // reported in one line on standard error and, after the user closed the
    // ruler, in a message box as well (a program started from a menu or on
    // Windows has no console to show the line).
    void saveSettings();
    void reportSaveFailure(const QString &strError) const;

    std::unique_ptr<QtSettingsFile> m_pSettingsFile;
    QtSettings *m_pSettings = nullptr;
    // Each key's text as this run loaded (or last saved) it.
    QVariantMap m_mapLoaded;
    // What was wrong with the settings file at start, and why, for the
    // message once the ruler shows.
    QtSettingsFile::Problem m_eLoadProblem = QtSettingsFile::Problem::None;
    QString m_strLoadReason;
    // The user closed the last window: someone is there to read a message.
    bool m_bClosedByUser = false;
    // The desktop session ends or the process was asked to stop: a message
    // box would block logging off, so a failure goes to standard error only.
    bool m_bUnattended = false;
};
