#include "dialogs/QtPushButtonFont.h"

#include <QFontDialog>
#include <QIcon>

QtPushButtonFont::QtPushButtonFont(const QFont &font, QWidget *parent) : QtPushButtonPicker(parent)
{
    setObjectName(QStringLiteral("QtPushButtonFont"));
    setIcon(QIcon(QStringLiteral(":/icon/font.png")));
    m_pFontDialog = new QFontDialog(this);
    m_pFontDialog->setCurrentFont(font);
    setPicker(m_pFontDialog, "currentFont");
    connect(this, &QtPushButtonPicker::picked, this,
            [this] { emit fontChanged(m_pFontDialog->currentFont()); });
}

QtPushButtonFont::~QtPushButtonFont()
{
    delete m_pFontDialog;
}
