#pragma once

#include <QFont>
#include <QPushButton>

class QFontDialog;

// A push button showing a font icon. Any mouse press opens the button's own
// font dialog; accepting it announces the font, cancelling it leaves the
// button with the font it last announced.
class QtPushButtonFont : public QPushButton
{
    Q_OBJECT

public:
    QtPushButtonFont(const QFont &font, QWidget *parent);
    ~QtPushButtonFont() override;

signals:
    void fontChanged(QFont _cPushButtonFont);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void runDialog();
    QFontDialog *m_pFontDialog = nullptr;
};
