#pragma once

#include "dialogs/QtPushButtonPicker.h"

#include <QFont>

class QFontDialog;

// A push button showing a font icon and the font's name and size that opens
// the button's own font dialog (see QtPushButtonPicker); accepting it
// announces the font.
class QtPushButtonFont : public QtPushButtonPicker
{
    Q_OBJECT

public:
    QtPushButtonFont(const QFont &font, QWidget *parent);
    ~QtPushButtonFont() override;

signals:
    void fontChanged(QFont _cPushButtonFont);

private:
    void showFont(const QFont &font);

    QFontDialog *m_pFontDialog = nullptr;
};
