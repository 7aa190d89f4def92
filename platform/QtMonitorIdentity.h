#pragma once

#include <QString>

class QScreen;

// Who made the monitor of a screen and which model it is, so that a
// calibration belongs to the monitor and not only to the output it is
// plugged into. The toolkit reads them from the monitor's EDID where it can
// (X11); on Windows, where it gives none, they come from the monitor's
// device ID in the display device enumeration.
class QtMonitorIdentity
{
public:
    QtMonitorIdentity() = default;
    QtMonitorIdentity(const QString &strManufacturer, const QString &strModel,
                      const QString &strSerial = QString(), bool bFromDevice = false);

    static QtMonitorIdentity of(const QScreen *pScreen);
    // The maker and product code in a monitor's device ID: "MONITOR\GSM5B08\..."
    // gives maker "GSM" and model "5B08"; an ID whose second part is no such
    // code ("MONITOR\Default_Monitor\...") gives that part as the model;
    // anything else nothing.
    static QtMonitorIdentity fromDeviceId(const QString &strDeviceId);

    QString manufacturer() const { return m_strManufacturer; }
    QString model() const { return m_strModel; }
    QString serialNumber() const { return m_strSerial; }
    bool isEmpty() const;
    // Whether it comes from the device enumeration rather than the toolkit:
    // screen keys written before it was known lack it.
    bool isFromDevice() const { return m_bFromDevice; }

private:
    QString m_strManufacturer;
    QString m_strModel;
    QString m_strSerial;
    bool m_bFromDevice = false;
};
