#pragma once

#include "base/QtCalibration.h"
#include "dialogs/QtDialog.h"
#include "platform/QtScreenMetrics.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QtCalibrationLine;
class QtCalibrationStore;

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
    // Reads and changes the factors the store keeps.
    QtDialogCalibration(const QtScreenMetrics &metrics, QtCalibrationStore *pStore,
                        QWidget *parent);
    ~QtDialogCalibration() override;

    // Runs a fresh dialog modally for the screen of the given widget: the
    // ruler's own (following it when its screen changes while the dialog is
    // open), or the screen the widget is on. The dialog opens beside the
    // widget's window where the screen has room for it.
    static void run(QWidget *pWidget, QtCalibrationStore *pStore);

    // Takes another resolution or size of the screen: the factor the line
    // gives, the monitor's reported size and the state follow it.
    void followScreen(const QtScreenMetrics &metrics);

    // The longest line the dialog offers on a screen: room for 10 cm at
    // twice the scale, within most of the screen's width.
    static int lineRoom(const QtScreenMetrics &metrics, double rFactor);

private:
    QWidget *createLineGroup();
    QWidget *createMonitorGroup();
    QWidget *createButtons();
    void placeBeside(const QWidget *pWidget);
    void chooseObject(int nIndex);
    void showLineLength(int nLength);
    void applyLine();
    void applyMonitor();
    void reset();
    void apply(const QtCalibration::Result &result);
    void showState();
    void showMonitor();
    double currentFactor() const;

    QtCalibrationStore *m_pStore = nullptr;
    QtScreenMetrics m_metrics;
    QtCalibration m_calibration;
    QtCalibrationLine *m_pLine = nullptr;
    QComboBox *m_pObject = nullptr;
    QLineEdit *m_pTyped = nullptr;
    QLabel *m_pLineLength = nullptr;
    QLabel *m_pMonitor = nullptr;
    QLabel *m_pState = nullptr;
    QLabel *m_pMessage = nullptr;
    QPushButton *m_pUseLine = nullptr;
    QPushButton *m_pUseMonitor = nullptr;
    QPushButton *m_pReset = nullptr;
    // Set once the user has stretched the line: from then on choosing the
    // object keeps the line as the user left it.
    bool m_bStretched = false;
    bool m_bSettingLine = false;
};
