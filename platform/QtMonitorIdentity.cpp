/*
 * Works out a monitor's maker, model and serial number. of() takes the toolkit's answer, and on
 * Windows, if that is wholly empty, looks up the device ID of the screen's output and has
 * fromDeviceId() take it apart. An identity read from a device ID is marked as such, which
 * QtScreenMetrics relies on to form a second identifier.
 */
#include "platform/QtMonitorIdentity.h"

#include <QRegularExpression>
#include <QScreen>
#include <QStringList>

#ifdef Q_OS_WIN
#include "platform/MonitorWin32.h"
#endif

namespace {

// "MONITOR", the maker and product code, the device class, the instance.
constexpr int kMinimumParts = 2;
// Has to agree with the three letters in the pattern of fromDeviceId().
constexpr int kMakerLetters = 3;

} // namespace

QtMonitorIdentity::QtMonitorIdentity(const QString &strManufacturer, const QString &strModel,
                                     const QString &strSerial, bool bFromDevice)
    : m_strManufacturer(strManufacturer), m_strModel(strModel), m_strSerial(strSerial),
      m_bFromDevice(bFromDevice)
{
}

bool QtMonitorIdentity::isEmpty() const
{
    return m_strManufacturer.isEmpty() && m_strModel.isEmpty() && m_strSerial.isEmpty();
}

QtMonitorIdentity QtMonitorIdentity::of(const QScreen *pScreen)
{
    if (!pScreen)
        return QtMonitorIdentity();
    const QtMonitorIdentity fromToolkit(pScreen->manufacturer(), pScreen->model(),
                                        pScreen->serialNumber());
#ifdef Q_OS_WIN
    // One field from the toolkit is enough to keep its answer; the two sources are never mixed.
    if (fromToolkit.isEmpty()) {
        const QString strDeviceId =
            QString::fromStdWString(MonitorWin32::deviceId(pScreen->name().toStdWString()));
        return fromDeviceId(strDeviceId);
    }
#endif
    return fromToolkit;
}

QtMonitorIdentity QtMonitorIdentity::fromDeviceId(const QString &strDeviceId)
{
    const QStringList listParts = strDeviceId.split(QLatin1Char('\\'));
    // An empty ID splits into a single empty part, so an output without a monitor ends here with
    // an empty, unmarked identity.
    if (listParts.size() < kMinimumParts ||
        listParts.first().compare(QLatin1String("MONITOR"), Qt::CaseInsensitive) != 0 ||
        listParts.at(1).isEmpty())
        return QtMonitorIdentity();
    const QString &strCode = listParts.at(1);
    static const QRegularExpression s_code(QStringLiteral("^[A-Z]{3}[0-9A-Fa-f]{4}$"));
    if (s_code.match(strCode).hasMatch())
        return QtMonitorIdentity(strCode.left(kMakerLetters), strCode.mid(kMakerLetters), QString(),
                                 true);
    return QtMonitorIdentity(QString(), strCode, QString(), true);
}
