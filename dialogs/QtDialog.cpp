/*
 * Gives dialogs a common title bar, an error label and a way to be placed beside other rectangles.
 */
#include "dialogs/QtDialog.h"

#include "TavimetVersion.h"

#include "dialogs/DialogPlacement.h"

#include <QLabel>
#include <QScreen>
#include <QStyle>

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
    // palette() gives a copy to change, which takes effect only when it is set again.
    QPalette paletteMessage = pMessage->palette();
    paletteMessage.setColor(QPalette::WindowText, Qt::darkRed);
    pMessage->setPalette(paletteMessage);
    return pMessage;
}

bool QtDialog::placeBeside(const QWidget *pWidget, const QList<QRect> &listAvoid, int nGap)
{
    const QScreen *pScreen = pWidget->screen();
    if (!pScreen)
        return false;
    // A dialog not yet shown may not have its layout's size, which the placement needs.
    adjustSize();
    const int nTitle = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    // move() positions the frame's corner, so the title bar counts towards the height.
    const QSize sizeFrame = size() + QSize(0, nTitle);
    // The order is the preference: a later rectangle is tried only when no side of the earlier
    // ones has room.
    for (const QRect &rectAvoid : listAvoid) {
        const std::optional<QPoint> ptPlace =
            DialogPlacement::beside(sizeFrame, rectAvoid, pScreen->availableGeometry(), nGap);
        if (ptPlace) {
            move(*ptPlace);
            return true;
        }
    }
    return false;
}
