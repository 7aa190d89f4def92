#pragma once

#include <QPushButton>
#include <QVariant>

class QDialog;

// What the colour and font buttons share: a push button that opens its own
// picker dialog on any mouse press, and from the keyboard on Space, Enter or
// Return while it has the focus. Accepting the dialog announces its value
// (the subclass sends its own signal); cancelling it puts back the value the
// button last announced, so the button never shows or offers a value that
// was not applied.
class QtPushButtonPicker : public QPushButton
{
    Q_OBJECT

public:
    explicit QtPushButtonPicker(QWidget *parent);
    ~QtPushButtonPicker() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // The subclass's dialog, the value it holds, and the announcement of an
    // accepted value.
    virtual QDialog *pickerDialog() const = 0;
    virtual QVariant pickerValue() const = 0;
    virtual void setPickerValue(const QVariant &value) = 0;
    virtual void announce() = 0;

private:
    void runDialog();
};
