/*
 * Labels the button with the font held by its font dialog. The constructor sets the dialog's font
 * before handing the dialog to the base class; afterwards each accepted choice updates the text
 * first and then goes out as fontChanged().
 */
#include "dialogs/QtPushButtonFont.h"

#include <QFontDialog>
#include <QIcon>
#include <QLocale>

QtPushButtonFont::QtPushButtonFont(const QFont &font, QWidget *parent) : QtPushButtonPicker(parent)
{
    setObjectName(QStringLiteral("QtPushButtonFont"));
    setIcon(QIcon(QStringLiteral(":/icon/font.png")));
    m_pFontDialog = new QFontDialog(this);
    m_pFontDialog->setCurrentFont(font);
    setPicker(m_pFontDialog, "currentFont");
    showFont(font);
    connect(this, &QtPushButtonPicker::picked, this, [this] {
        showFont(m_pFontDialog->currentFont());
        emit fontChanged(m_pFontDialog->currentFont());
    });
}

// "DejaVu Sans, 9 pt"; a font sized in pixels in pixels.
void QtPushButtonFont::showFont(const QFont &font)
{
    // pointSizeF() is -1 for a font whose size was set in pixels.
    const bool bPoints = font.pointSizeF() > 0;
    setText(bPoints ? tr("%1, %2 pt").arg(font.family(), QLocale().toString(font.pointSizeF()))
                    : tr("%1, %2 px").arg(font.family()).arg(font.pixelSize()));
}

QtPushButtonFont::~QtPushButtonFont()
{
    delete m_pFontDialog;
}
