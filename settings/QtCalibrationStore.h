#pragma once

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

class QSettings;

// The calibration factor of each screen that the user has calibrated, kept
// in the settings file under a section of its own, one key per screen. A
// screen without a factor measures with its logical resolution.
class QtCalibrationStore : public QObject
{
    Q_OBJECT

public:
    explicit QtCalibrationStore(QObject *parent);
    ~QtCalibrationStore() override;

    bool contains(const QString &strScreenId) const;
    // The screen's factor, 1 when it has none.
    double factor(const QString &strScreenId) const;
    // Ignores a factor outside the range a calibration may have.
    void setFactor(const QString &strScreenId, double rFactor);
    // Reset removes the factor under the screen's previous key as well.
    void reset(const QString &strScreenId);
    // Reads a factor stored under a screen's previous key (Tavimet keyed
    // Windows screens by output and size alone): a screen without a factor
    // of its own takes that one. Nothing is written for it until the user
    // calibrates the screen again or resets it.
    void carryOver(const QString &strPreviousId, const QString &strScreenId);

    // Reads the section; a value that is no usable factor is left out (and
    // left in the file, which only keys changed in this run rewrite).
    void load(QSettings &settings);
    // Writes the keys of the screens calibrated or reset in this run, so a
    // user who never calibrates gets no section and another run's screens
    // stay as that run left them.
    void save(QSettings &settings) const;

    static const QString kGroup;

signals:
    void factorChanged(const QString &_strScreenId);

private:
    QMap<QString, double> m_mapFactor;
    QSet<QString> m_setChanged;
    // Screens whose factor came from a previous key, with that key.
    QMap<QString, QString> m_mapPrevious;
};
