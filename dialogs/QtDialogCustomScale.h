#pragma once

#include "base/QtCustomScaleParser.h"
#include "dialogs/QtDialog.h"

class QLabel;
class QLineEdit;
class QtRuler;
class QtCustomScaleStore;

// Asks what a span of the screen represents, "4.2 m" or "1:500", and sets
// the custom scale that this gives: the ruler then reads in its unit. Input
// that gives no usable scale gets a message in the dialog and changes
// nothing.
class QtDialogCustomScale : public QtDialog
{
    Q_OBJECT

public:
    // rSpanPixels: the span's length; the parser knows the screen; the
    // store receives the scale.
    QtDialogCustomScale(double rSpanPixels, const QtCustomScaleParser &parser,
                        QtCustomScaleStore *pStore, QWidget *parent);
    ~QtDialogCustomScale() override;

    // Runs a fresh dialog modally for the ruler's span and screen.
    static void run(QtRuler *pRuler, QtCustomScaleStore *pStore);

    // Sets the scale from the typed text, or shows why it cannot.
    void apply();

private:
    QtCustomScaleStore *m_pStore = nullptr;
    double m_rSpanPixels = 0.0;
    QtCustomScaleParser m_parser;
    QLineEdit *m_pText = nullptr;
    QLabel *m_pMessage = nullptr;
};
