#pragma once

#include <QSize>
#include <QString>

class QScreen;

// What the ruler needs to know of the screen it is on: the logical
// resolution that lengths are computed from (whole dots per inch, as widgets
// report it), the screen's size in pixels, the physical resolution the
// monitor reports (0 when it reports none) and an identifier that names the
// screen, and its monitor, in the settings file.
class QtScreenMetrics
{
public:
    QtScreenMetrics() = default;
    QtScreenMetrics(int nDpiX, int nDpiY, const QSize &sizeScreen, const QString &strId = QString(),
                    double rPhysicalDpiX = 0.0, const QString &strPreviousId = QString());

    // The screen's values now; an empty set for no screen.
    static QtScreenMetrics of(const QScreen *pScreen);
    // A key for a screen in the settings file, made of the parts the
    // toolkit reports that are present: letters, digits, '.' and '-' kept,
    // anything else (separators of settings groups included) made '_'.
    static QString identifier(const QString &strName, const QString &strManufacturer,
                              const QString &strModel, const QString &strSerial,
                              const QSize &sizeScreen);
    // The same without the size: the output and the monitor on it, which
    // stay the same when the screen's resolution or its place in the
    // desktop changes. Empty when the toolkit reports none of them.
    static QString monitorKey(const QString &strName, const QString &strManufacturer,
                              const QString &strModel, const QString &strSerial);

    int dpiX() const { return m_nDpiX; }
    int dpiY() const { return m_nDpiY; }
    QSize size() const { return m_sizeScreen; }
    QString id() const { return m_strId; }
    // The key that the settings file had for this screen before the
    // monitor's identity was part of it (on Windows, output and size only);
    // empty where the key has not changed.
    QString previousId() const { return m_strPreviousId; }
    double physicalDpiX() const { return m_rPhysicalDpiX; }
    bool isValid() const { return m_nDpiX > 0 && m_nDpiY > 0; }

    bool operator==(const QtScreenMetrics &other) const;
    bool operator!=(const QtScreenMetrics &other) const { return !(*this == other); }

private:
    int m_nDpiX = 0;
    int m_nDpiY = 0;
    QSize m_sizeScreen;
    QString m_strId;
    double m_rPhysicalDpiX = 0.0;
    QString m_strPreviousId;
};
