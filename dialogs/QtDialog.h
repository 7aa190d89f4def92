#pragma once

#include <QDialog>

// Common base of the program's dialogs: a title bar with a caption and no
// buttons in it. The user leaves through the dialog's own buttons or Escape.
class QtDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QtDialog(QWidget *parent);
    ~QtDialog() override;
};
