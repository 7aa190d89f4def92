#include "settings/QtSettingsSnapshot.h"

#include <QSettings>
#include <QStringList>

namespace {

// How much a key's and a value's text may grow in the file (escapes), and
// what a line and a section header add.
constexpr qint64 kKeyGrowth = 3;
constexpr qint64 kValueGrowth = 4;
constexpr qint64 kLineBytes = 8;

QVariantMap valuesOf(const QSettings &settings)
{
    QVariantMap mapValues;
    const QStringList listKeys = settings.allKeys();
    for (const QString &strKey : listKeys)
        mapValues.insert(strKey, settings.value(strKey));
    return mapValues;
}

QString textOf(const QVariant &value)
{
    return value.userType() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                      : value.toString();
}

// A value set in the edit is a bool, a number or text; read from the file
// it comes back as text.
bool isSameValue(const QVariant &meant, const QVariant &read)
{
    return meant == read || (meant.canConvert<QString>() && read.canConvert<QString>() &&
                             textOf(meant) == textOf(read));
}

} // namespace

QtSettingsSnapshot::QtSettingsSnapshot(const QSettings &settings) : m_mapValues(valuesOf(settings))
{
}

bool QtSettingsSnapshot::isHeldBy(const QString &strFile) const
{
    const QVariantMap mapRead = valuesOf(QSettings(strFile, QSettings::IniFormat));
    if (mapRead.size() != m_mapValues.size())
        return false;
    for (auto it = m_mapValues.cbegin(); it != m_mapValues.cend(); ++it) {
        const auto itRead = mapRead.constFind(it.key());
        if (itRead == mapRead.cend() || !isSameValue(it.value(), itRead.value()))
            return false;
    }
    return true;
}

qint64 QtSettingsSnapshot::largestSize() const
{
    qint64 nBytes = 0;
    for (auto it = m_mapValues.cbegin(); it != m_mapValues.cend(); ++it)
        nBytes +=
            it.key().size() * kKeyGrowth + textOf(it.value()).size() * kValueGrowth + kLineBytes;
    return nBytes;
}
