#pragma once

#include "base/QtRulerPlace.h"

#include <QMap>
#include <QObject>
#include <QString>

class QSettings;

// Where the ruler's window was left on each screen, kept in the settings
// file in a section of its own: one key per screen (its output and monitor,
// QtScreenMetrics::monitorKey) with the place's text, and the screen it was
// last left on. A run writes the section only when the window ends somewhere else
// than it started (moved, lengthened or turned), and then only the key of
// the screen it ends on: a user who never moves the ruler gets no section,
// and another screen's place stays as an earlier run left it.
class QtRulerPlaceStore : public QObject
{
    Q_OBJECT

public:
    explicit QtRulerPlaceStore(QObject *parent);
    ~QtRulerPlaceStore() override;

    // The usable places the file holds, by screen.
    QMap<QString, QtRulerPlace> places() const { return m_mapPlaces; }
    QString lastScreen() const { return m_strLastScreen; }

    // Where the window starts in this run; the place it is in is measured
    // against this one.
    void setStart(const QString &strScreenId, const QtRulerPlace &place);
    // Where the window is now.
    void setPlace(const QString &strScreenId, const QtRulerPlace &place);
    // The window is now elsewhere than where it started.
    bool isChanged() const;

    // Reads the section; a value that is no place is left out (and left in
    // the file, which only the key of a place changed in this run rewrites).
    void load(QSettings &settings);
    void save(QSettings &settings) const;

    static const QString kGroup;
    static const QString kKeyLastScreen;

private:
    QMap<QString, QtRulerPlace> m_mapPlaces;
    QString m_strLastScreen;
    QString m_strStartScreen;
    QtRulerPlace m_placeStart;
    QString m_strScreen;
    QtRulerPlace m_place;
};
