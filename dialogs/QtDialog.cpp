#include "dialogs/QtDialog.h"

#include "TavimetVersion.h"

#include <QLabel>

QtDialog::QtDialog(QWidget *parent) : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("QtDialog"));
    // The program's name, as on the main window; a dialog of its own kind
    // names itself.
    setWindowTitle(QStringLiteral(TAVIMET_PRODUCT_NAME));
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
