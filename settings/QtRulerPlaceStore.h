#pragma once

#include "base/QtRulerPlace.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

class QSettings;

// Where the ruler's window was left on each screen, kept in the settings
// file in a section of its own: one key per screen (its output and monitor,
// QtScreenMetrics::monitorKey) with the place's text, and the screen it was
// last left on. A run writes the section only when the window ends somewhere else
// than it started (moved, lengthened or turned), and then only the key of
// the screen it ends on: a user who never moves the ruler gets no section,
// and another screen's place stays as an earlier run left it.
//
// The further rulers open when the program ended are kept in a section of
// their own, one key each ("Ruler2=eDP-1_BOE_0x0a1c 120 300 640 vertical":
// the screen, then the place on it), which versions that know one ruler
// only pass over. A run writes that section only when its further rulers
// differ from those it started with, and then as a whole: a ruler closed
// before the end does not come back.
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

    // A further ruler: the screen it is on and its place there.
    struct Further
    {
        QString strScreen;
        QtRulerPlace place;

        bool operator==(const Further &other) const
        {
            return strScreen == other.strScreen && place == other.place;
        }
    };
    // The further rulers the file holds, in their order (a value that is no
    // screen and place is left out).
    QVector<Further> furtherRulers() const { return m_vFurtherLoaded; }
    // The further rulers open now, in their order.
    void setFurtherRulers(const QVector<Further> &vFurther) { m_vFurther = vFurther; }

    // Reads the section; a value that is no place is left out (and left in
    // the file, which only the key of a place changed in this run rewrites).
    void load(QSettings &settings);
    void save(QSettings &settings) const;

    static const QString kGroup;
    static const QString kKeyLastScreen;
    static const QString kGroupFurther;
    // The further rulers' keys: this followed by the ruler's number, from 2.
    static const QString kKeyFurther;

private:
    void loadFurther(QSettings &settings);
    void saveFurther(QSettings &settings) const;

    QMap<QString, QtRulerPlace> m_mapPlaces;
    QString m_strLastScreen;
    QString m_strStartScreen;
    QtRulerPlace m_placeStart;
    QString m_strScreen;
    QtRulerPlace m_place;
    QVector<Further> m_vFurtherLoaded;
    QVector<Further> m_vFurther;
};
