/*
 * Keeps measurements of all screens in one list, oldest first, and emits changed() with the screen
 * concerned after each real change, so a receiver already reads the new state. Indexes refer to
 * the whole list, not to one screen, and removing an entry shifts the later ones down.
 */
#include "measure/QtMeasureBoard.h"

QtMeasureBoard::QtMeasureBoard(QObject *pParent) : QObject(pParent)
{
    setObjectName(QStringLiteral("QtMeasureBoard"));
}

QVector<QtMeasurement> QtMeasureBoard::onScreen(int nScreen) const
{
    QVector<QtMeasurement> vMeasurements;
    for (const Entry &entry : m_vEntries) {
        if (entry.nScreen == nScreen)
            vMeasurements.append(entry.measurement);
    }
    return vMeasurements;
}

void QtMeasureBoard::add(int nScreen, const QtMeasurement &measurement)
{
    m_vEntries.append(Entry{nScreen, measurement});
    emit changed(nScreen);
}

void QtMeasureBoard::replace(int nIndex, const QtMeasurement &measurement)
{
    if (nIndex < 0 || nIndex >= m_vEntries.size() ||
        m_vEntries.at(nIndex).measurement == measurement)
        return;
    m_vEntries[nIndex].measurement = measurement;
    emit changed(m_vEntries.at(nIndex).nScreen);
}

void QtMeasureBoard::remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_vEntries.size())
        return;
    // Read before the entry is gone, for the signal.
    const int nScreen = m_vEntries.at(nIndex).nScreen;
    m_vEntries.remove(nIndex);
    emit changed(nScreen);
}

void QtMeasureBoard::removeLast()
{
    // An empty list gives -1, which remove() ignores.
    remove(m_vEntries.size() - 1);
}

void QtMeasureBoard::removeAt(int nScreen, const QPointF &pt, double rReach)
{
    const int nIndex = indexAt(nScreen, pt, rReach);
    // The fallback is the last entry of the whole list, which may lie on another screen.
    remove(nIndex >= 0 ? nIndex : m_vEntries.size() - 1);
}

int QtMeasureBoard::indexAt(int nScreen, const QPointF &pt, double rReach) const
{
    for (int i = m_vEntries.size() - 1; i >= 0; --i) {
        const Entry &entry = m_vEntries.at(i);
        if (entry.nScreen == nScreen && entry.measurement.isNear(pt, rReach))
            return i;
    }
    return -1;
}
