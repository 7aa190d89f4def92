/*
 * Gathers a screen's densities, size and identifier into one comparable value. of() reads the
 * screen and its monitor's identity, and identifier() joins the cleaned parts from monitorKey()
 * with the size. Where the monitor is known from its device ID, a second identifier without the
 * monitor's details is made as well.
 */
#include "platform/QtScreenMetrics.h"

#include "platform/QtMonitorIdentity.h"

#include <QScreen>
#include <QStringList>

namespace {

// Trims first, so blanks at the ends vanish instead of turning into underscores, and a blank part
// becomes empty. Every other character outside the kept set is replaced one for one:
// "\\.\DISPLAY1" becomes "__._DISPLAY1".
QString sanitised(const QString &strPart)
{
    QString strResult = strPart.trimmed();
    for (QChar &c : strResult) {
        const bool bKept = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                           c == QLatin1Char('.') || c == QLatin1Char('-');
        if (!bKept)
            c = QLatin1Char('_');
    }
    return strResult;
}

} // namespace

QtScreenMetrics::QtScreenMetrics(int nDpiX, int nDpiY, const QSize &sizeScreen,
                                 const QString &strId, double rPhysicalDpiX,
                                 const QString &strPreviousId)
    : m_nDpiX(nDpiX), m_nDpiY(nDpiY), m_sizeScreen(sizeScreen), m_strId(strId),
      m_rPhysicalDpiX(rPhysicalDpiX), m_strPreviousId(strPreviousId)
{
}

QtScreenMetrics QtScreenMetrics::of(const QScreen *pScreen)
{
    if (!pScreen)
        return QtScreenMetrics();
    const QSize sizeScreen = pScreen->geometry().size();
    const QSizeF sizePhysical = pScreen->physicalSize();
    // Without a physical width there is nothing to divide by, so the density is 0.
    const double rPhysicalDpiX = sizePhysical.width() > 0 ? pScreen->physicalDotsPerInchX() : 0.0;
    const QtMonitorIdentity monitor = QtMonitorIdentity::of(pScreen);
    const QString strId = identifier(pScreen->name(), monitor.manufacturer(), monitor.model(),
                                     monitor.serialNumber(), sizeScreen);
    // Output "DP-1" at 1920x1080 with maker "ABC" and model "1234" from the device ID has the
    // identifier "DP-1_ABC_1234_1920x1080" and the previous one "DP-1_1920x1080", the form that
    // keys without the monitor's details have.
    const QString strPreviousId =
        monitor.isFromDevice()
            ? identifier(pScreen->name(), QString(), QString(), QString(), sizeScreen)
            : QString();
    // Rounded as widgets round the screen's value.
    return QtScreenMetrics(qRound(pScreen->logicalDotsPerInchX()),
                           qRound(pScreen->logicalDotsPerInchY()), sizeScreen, strId, rPhysicalDpiX,
                           strPreviousId);
}

QString QtScreenMetrics::identifier(const QString &strName, const QString &strManufacturer,
                                    const QString &strModel, const QString &strSerial,
                                    const QSize &sizeScreen)
{
    QStringList listParts;
    const QString strMonitor = monitorKey(strName, strManufacturer, strModel, strSerial);
    // An empty key would otherwise leave an underscore in front of the size.
    if (!strMonitor.isEmpty())
        listParts << strMonitor;
    listParts << QStringLiteral("%1x%2").arg(sizeScreen.width()).arg(sizeScreen.height());
    return listParts.join(QLatin1Char('_'));
}

QString QtScreenMetrics::monitorKey(const QString &strName, const QString &strManufacturer,
                                    const QString &strModel, const QString &strSerial)
{
    QStringList listParts;
    // The order is part of the key: changing it, or the cleaning, gives the same monitor another
    // key. Empty parts are left out, so no double underscores come from them.
    for (const QString &strPart : {strName, strManufacturer, strModel, strSerial}) {
        const QString strClean = sanitised(strPart);
        if (!strClean.isEmpty())
            listParts << strClean;
    }
    return listParts.join(QLatin1Char('_'));
}

bool QtScreenMetrics::operator==(const QtScreenMetrics &other) const
{
    // qFuzzyCompare() compares relative to the values and is no use near 0, which an unknown
    // density has; adding 1 to both sides avoids that. The previous identifier takes no part.
    return m_nDpiX == other.m_nDpiX && m_nDpiY == other.m_nDpiY &&
           m_sizeScreen == other.m_sizeScreen && m_strId == other.m_strId &&
           qFuzzyCompare(m_rPhysicalDpiX + 1.0, other.m_rPhysicalDpiX + 1.0);
}
