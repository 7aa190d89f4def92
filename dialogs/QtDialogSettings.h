#pragma once

#include "dialogs/QtDialog.h"
#include "settings/QtSettingKey.h"

class QCheckBox;
class QColor;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QSlider;
class QSpinBox;
class QtSettings;
class QtPushButtonColor;
class QtPushButtonFont;

// The settings dialog. Every control writes its value into the application's
// settings the moment it changes; closing the dialog in any way keeps them.
// Building it writes nothing: each control is connected only after it holds
// its starting value.
class QtDialogSettings : public QtDialog
{
    Q_OBJECT

public:
    // Shows and changes the settings; parent is the ruler they are seen on.
    QtDialogSettings(QtSettings *pSettings, QWidget *parent);
    ~QtDialogSettings() override;

private:
    QGroupBox *createGroupBox();
    QtPushButtonColor *createColorButton(QGroupBox *pGroupBox, QtSettingKey<QColor> key);
    QtPushButtonFont *createFontButton(QGroupBox *pGroupBox);
    QComboBox *createMetricComboBox(QGroupBox *pGroupBox);
    QSlider *createOpacitySlider(QGroupBox *pGroupBox);
    QWidget *createCalibrationRow(QGroupBox *pGroupBox);
    void showCalibration();
    QSpinBox *createEdgeToleranceSpinBox(QGroupBox *pGroupBox);
    QCheckBox *createCheckBox(const QString &strName, const QString &strText,
                              QtSettingKey<bool> key, bool bRepaint);
    QDialogButtonBox *createButtonBox();
    void repaintWidget();

    QtSettings *m_pSettings = nullptr;
    QWidget *m_pWidget = nullptr;
    QLabel *m_pCalibration = nullptr;
    QComboBox *m_pMetric = nullptr;
};
