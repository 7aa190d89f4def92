#pragma once

#include <QDialog>

class QLabel;

// Common base of the program's dialogs: a title bar with a caption and no
// buttons in it. The user leaves through the dialog's own buttons or Escape.
class QtDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QtDialog(QWidget *parent);
    ~QtDialog() override;

protected:
    // A label for what keeps the dialog's input from being used: wrapped,
    // in dark red, named "message", empty until there is something to say.
    QLabel *createMessageLabel();
};
