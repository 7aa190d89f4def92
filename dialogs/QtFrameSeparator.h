#pragma once

#include <QFrame>

// A horizontal sunken line between groups of rows in a dialog.
class QtFrameSeparator : public QFrame
{
    Q_OBJECT

public:
    explicit QtFrameSeparator(QWidget *parent);
    ~QtFrameSeparator() override;
};
