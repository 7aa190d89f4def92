#pragma once

#include "measure/QtMeasurement.h"

#include <QObject>
#include <QVector>

// The measurements kept on the layer, in the order they were made, each on
// the screen where it began. Says which screen's measurements changed.
class QtMeasureBoard : public QObject
{
    Q_OBJECT

public:
    struct Entry
    {
        int nScreen = 0;
        QtMeasurement measurement;
    };

    explicit QtMeasureBoard(QObject *pParent = nullptr);

    const QVector<Entry> &entries() const { return m_vEntries; }
    bool isEmpty() const { return m_vEntries.isEmpty(); }
    // The measurements on one screen, oldest first.
    QVector<QtMeasurement> onScreen(int nScreen) const;

    void add(int nScreen, const QtMeasurement &measurement);
    void replace(int nIndex, const QtMeasurement &measurement);
    void remove(int nIndex);
    // Ctrl+Z: the last one made goes.
    void removeLast();
    // Delete: the newest one under a place on a screen goes, else the last.
    void removeAt(int nScreen, const QPointF &pt, double rReach);

    // The newest measurement on a screen under a place (on its line, inside
    // its box), or -1.
    int indexAt(int nScreen, const QPointF &pt, double rReach) const;

signals:
    void changed(int nScreen);

private:
    QVector<Entry> m_vEntries;
};
