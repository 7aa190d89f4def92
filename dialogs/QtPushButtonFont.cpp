#include "dialogs/QtPushButtonFont.h"

#include <QFontDialog>
#include <QIcon>
#include <QMouseEvent>

QtPushButtonFont::QtPushButtonFont(const QFont &font, QWidget *parent) : QPushButton(parent)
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

void QtPushButtonFont::mousePressEvent(QMouseEvent *event)
{
    QPushButton::mousePressEvent(event);
    runDialog();
}

void QtPushButtonFont::runDialog()
{
    const QFont fontAccepted = m_pFontDialog->currentFont();
    const int nResult = m_pFontDialog->exec();
    // The release of the press went to the dialog, so the button would
    // otherwise stay drawn pressed.
    setDown(false);
    if (nResult != QDialog::Accepted) {
        m_pFontDialog->setCurrentFont(fontAccepted);
        return;
    }
    update();
    emit fontChanged(m_pFontDialog->currentFont());
}
