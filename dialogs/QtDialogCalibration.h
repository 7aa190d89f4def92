#pragma once

#include "dialogs/QtDialog.h"
#include "ruler/QtCalibration.h"
#include "ruler/QtScreenMetrics.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QtCalibrationLine;

// Calibrates the ruler to real lengths on one screen: the user stretches a
// line to a real object held against the screen and names the object, or
// takes the physical size the monitor reports. The factor this gives is
// saved for the screen and used by the ruler at once; Reset returns the
// screen to its logical resolution. Input that gives no usable factor gets
// a message and changes nothing.
class QtDialogCalibration : public QtDialog
{
    Q_OBJECT

public:
    QtDialogCalibration(const QtScreenMetrics &metrics, QWidget *parent);
    ~QtDialogCalibration() override;

    // Runs a fresh dialog modally for the screen of the given widget: the
    // ruler's own, or the screen the widget is on.
    static void run(QWidget *pWidget);

private:
    QWidget *createLineGroup();
    QWidget *createMonitorGroup();
    QWidget *createButtons();
    void chooseObject(int nIndex);
    void applyLine();
    void applyMonitor();
    void reset();
    void apply(const QtCalibration::Result &result);
    void showState();
    double currentFactor() const;

    QtScreenMetrics m_metrics;
    QtCalibration m_calibration;
    QtCalibrationLine *m_pLine = nullptr;
    QComboBox *m_pObject = nullptr;
    QLineEdit *m_pTyped = nullptr;
    QLabel *m_pLineLength = nullptr;
    QLabel *m_pState = nullptr;
    QLabel *m_pMessage = nullptr;
    QPushButton *m_pUseLine = nullptr;
    QPushButton *m_pReset = nullptr;
};
