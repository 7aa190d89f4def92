#include "dialogs/QtDialog.h"

#include <QLabel>

QtDialog::QtDialog(QWidget *parent) : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("QtDialog"));
}

QtDialog::~QtDialog() = default;

QLabel *QtDialog::createMessageLabel()
{
    auto *pMessage = new QLabel(this);
    pMessage->setObjectName(QStringLiteral("message"));
    pMessage->setWordWrap(true);
    QPalette paletteMessage = pMessage->palette();
    paletteMessage.setColor(QPalette::WindowText, Qt::darkRed);
    pMessage->setPalette(paletteMessage);
    return pMessage;
}
