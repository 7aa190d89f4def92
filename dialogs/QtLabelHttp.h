#pragma once

#include <QLabel>

// A label showing one hyperlink that opens in the desktop's default handler.
// The url and text go into the rich text as they are, so the text may carry
// markup of its own.
class QtLabelHttp : public QLabel
{
    Q_OBJECT

public:
    QtLabelHttp(const QString &url, const QString &text, QWidget *parent);
    ~QtLabelHttp() override;
};
