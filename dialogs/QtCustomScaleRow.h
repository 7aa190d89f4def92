#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QtSettings;
class QtCustomScaleStore;

// The custom scale in the settings dialog: its unit as the last entry of
// the unit list, and a row that states the scale with a "Clear scale"
// button. Choosing another unit keeps the scale for later; clearing it
// removes the unit from the list, and the ruler reads in the unit that the
// list then shows.
class QtCustomScaleRow : public QWidget
{
    Q_OBJECT

public:
    // Adds the scale's unit to the list, chosen when the ruler reads in it.
    QtCustomScaleRow(QtSettings *pSettings, QComboBox *pUnits, QWidget *parent);
    ~QtCustomScaleRow() override;

    // Whether there is a scale to show.
    static bool hasScale(const QtCustomScaleStore *pStore);
    // What choosing entry nIndex of the unit list does: the custom unit, or
    // one of the three units; returns false for those, which the caller
    // sets.
    static bool choose(QtCustomScaleStore *pStore, int nIndex);

private:
    void clear();

    QtSettings *m_pSettings = nullptr;
    QComboBox *m_pUnits = nullptr;
    QLabel *m_pScale = nullptr;
    QPushButton *m_pClear = nullptr;
};
