#pragma once

#include "dialogs/QtDialog.h"

class QCheckBox;
class QColor;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QSlider;
class QSpinBox;
class QtApplication;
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
    explicit QtDialogSettings(QWidget *parent);
    ~QtDialogSettings() override;

private:
    using ColorSetter = void (QtApplication::*)(const QColor &);
    using FlagSetter = void (QtApplication::*)(bool);

    QGroupBox *createGroupBox();
    QtPushButtonColor *createColorButton(QGroupBox *pGroupBox, const QColor &color,
                                         ColorSetter fnSetter);
    QtPushButtonFont *createFontButton(QGroupBox *pGroupBox);
    QComboBox *createMetricComboBox(QGroupBox *pGroupBox);
    QSlider *createOpacitySlider(QGroupBox *pGroupBox);
    QWidget *createCalibrationRow(QGroupBox *pGroupBox);
    void showCalibration();
    QSpinBox *createEdgeToleranceSpinBox(QGroupBox *pGroupBox);
    QCheckBox *createCheckBox(const QString &strName, const QString &strText, bool bChecked,
                              FlagSetter fnSetter, bool bRepaint);
    QDialogButtonBox *createButtonBox();
    void repaintWidget();

    QWidget *m_pWidget = nullptr;
    QLabel *m_pCalibration = nullptr;
    QComboBox *m_pMetric = nullptr;
};
