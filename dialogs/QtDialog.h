#pragma once

#include <QDialog>
#include <QList>
#include <QRect>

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

    // Moves the dialog beside the first of the rectangles (global
    // coordinates) that the screen of a widget has room beside, a gap away
    // from it (see DialogPlacement); returns false, leaving the dialog
    // where it is, when none has room. The window manager's frame is not
    // known before the dialog is shown: a title bar's height stands in for
    // it.
    bool placeBeside(const QWidget *pWidget, const QList<QRect> &listAvoid, int nGap);
};
