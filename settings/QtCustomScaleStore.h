#pragma once

#include "base/QtCustomScale.h"

#include <QObject>
#include <QString>

class QSettings;

// The user's custom scale and whether the ruler reads in it, kept in the
// settings file in the scale's own section. Choosing one of the three units
// leaves the scale there for later; only clearing removes it.
//
// Whether the custom unit is chosen is a key of that section too, not a
// value of m_eMetric: m_eMetric keeps the last of the three units chosen, so
// an older version, which knows only those, reads the file as before and
// measures in that unit.
class QtCustomScaleStore : public QObject
{
    Q_OBJECT

public:
    explicit QtCustomScaleStore(QObject *parent);
    ~QtCustomScaleStore() override;

    // No scale (isValid() false) until one is set or loaded.
    QtCustomScale scale() const { return m_scale; }
    // The ruler reads in the scale's unit; never without a scale.
    bool isSelected() const { return m_bSelected; }

    // Sets the scale and chooses its unit; an unusable scale is ignored.
    void setScale(const QtCustomScale &scale);
    // Chooses the scale's unit, or one of the three again; without a scale
    // nothing can be chosen.
    void setSelected(bool bSelected);
    // Removes the scale; the ruler reads in m_eMetric's unit again.
    void clear();

    // Reads the section; a scale with an unusable value counts as none.
    void load(QSettings &settings);
    // Writes the section only when this run changed the scale or its choice,
    // so a user who never sets a scale gets no section and another run's
    // scale stays as that run left it.
    void save(QSettings &settings) const;

    static const QString kKeySelected;

signals:
    void scaleChanged();

private:
    QtCustomScale m_scale;
    bool m_bSelected = false;
    bool m_bChanged = false;
};
