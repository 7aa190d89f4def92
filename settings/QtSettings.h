#pragma once

#include "settings/QtSettingKey.h"

#include <QObject>
#include <QVariant>
#include <QVector>

class QtCalibrationStore;
class QtCustomScaleStore;
class QtRulerPlaceStore;

// The user's settings while the program runs: a value per row of the key
// table (QtSettingsTable), and the stores of the sections of their own
// (calibration, custom scale, the window's place). A value is read and set
// through its typed key; setting the value it already holds does nothing,
// any other value is stored and announced by changed().
//
// A key that only some users use is marked in use as its row says (once
// switched on, once off its default, once changed), so that the file gains
// it only then.
class QtSettings : public QObject
{
    Q_OBJECT

public:
    explicit QtSettings(QObject *parent = nullptr);
    ~QtSettings() override;

    template <typename T> T value(QtSettingKey<T> key) const
    {
        return QtSettingValue<T>::fromVariant(variant(key.eSetting));
    }
    template <typename T>
    void setValue(QtSettingKey<T> key, const typename QtSettingKey<T>::Type &value)
    {
        setVariant(key.eSetting, QtSettingValue<T>::toVariant(value));
    }

    // The value as the key table's kind holds it (an enumeration as its
    // number), and the same path for setting it.
    QVariant variant(Setting eSetting) const;
    void setVariant(Setting eSetting, const QVariant &value);
    // The key is written when the settings are saved.
    bool inUse(Setting eSetting) const;

    // Every setting of the table back to its default, each change announced.
    void resetToDefaults();

    // The calibration factors of the screens.
    QtCalibrationStore *calibration() const { return m_pCalibration; }
    // The user's custom scale and whether the ruler reads in it.
    QtCustomScaleStore *customScale() const { return m_pCustomScale; }
    // Where the ruler's window was left on each screen, and where it is now.
    QtRulerPlaceStore *placeStore() const { return m_pPlaceStore; }

signals:
    void changed(Setting eSetting);

private:
    QVector<QVariant> m_vValues;
    QVector<bool> m_vInUse;
    QtCalibrationStore *m_pCalibration = nullptr;
    QtCustomScaleStore *m_pCustomScale = nullptr;
    QtRulerPlaceStore *m_pPlaceStore = nullptr;
};
