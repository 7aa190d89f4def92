#pragma once

#include "dialogs/QtDialog.h"

// The README that is built into the program, shown as formatted text: what
// the About dialog's credit line opens where no README file lies beside the
// program (an executable handed over alone).
class QtDialogReadme : public QtDialog
{
    Q_OBJECT

public:
    // Where the built-in README is, as a link target.
    static const QString kUrl;

    explicit QtDialogReadme(QWidget *parent);
    ~QtDialogReadme() override;

    // The built-in README's text with each picture replaced by its
    // description, in italics: the pictures are not built in.
    static QString text();
};
