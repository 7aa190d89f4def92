#pragma once

#include <QPushButton>

class QDialog;

// What the colour and font buttons share: a push button that opens its own
// picker dialog on any mouse press, and from the keyboard on Space, Enter or
// Return while it has the focus. Accepting the dialog sends picked() (the
// subclass announces the value with its own signal); cancelling it puts back
// the value the button last announced, so the button never shows or offers
// a value that was not applied.
class QtPushButtonPicker : public QPushButton
{
    Q_OBJECT

public:
    explicit QtPushButtonPicker(QWidget *parent);
    ~QtPushButtonPicker() override;

signals:
    void picked();

protected:
    // The dialog the button opens, owned by the subclass, and the name of the
    // dialog's property that holds the value.
    void setPicker(QDialog *pDialog, const char *pszValueProperty);

    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void runDialog();

    QDialog *m_pPicker = nullptr;
    const char *m_pszValueProperty = nullptr;
};
