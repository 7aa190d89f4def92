#include "dialogs/QtPushButtonFont.h"

#include <QFontDialog>
#include <QIcon>

QtPushButtonFont::QtPushButtonFont(const QFont &font, QWidget *parent) : QtPushButtonPicker(parent)
{
    setObjectName(QStringLiteral("QtPushButtonFont"));
    setIcon(QIcon(QStringLiteral(":/icon/font.png")));
    m_pFontDialog = new QFontDialog(this);
    m_pFontDialog->setCurrentFont(font);
}

QtPushButtonFont::~QtPushButtonFont()
{
    delete m_pFontDialog;
}

QDialog *QtPushButtonFont::pickerDialog() const
{
    return m_pFontDialog;
}

QVariant QtPushButtonFont::pickerValue() const
{
    return m_pFontDialog->currentFont();
}

void QtPushButtonFont::setPickerValue(const QVariant &value)
{
    m_pFontDialog->setCurrentFont(value.value<QFont>());
}

void QtPushButtonFont::announce()
{
    emit fontChanged(m_pFontDialog->currentFont());
}
