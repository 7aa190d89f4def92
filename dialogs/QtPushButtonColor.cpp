/*
 * Draws the button's current colour as a rounded swatch over an ordinary push button. The colour
 * is held only in the colour dialog, which the base class opens and, on cancel, sets back to its
 * earlier value. Painting and colorChanged() both read it from there, so the two can't drift
 * apart.
 */
#include "dialogs/QtPushButtonColor.h"

#include <QColorDialog>
#include <QPainter>

namespace {

// The swatch leaves a tenth of an inch of the button around it.
constexpr int kMarginPerInch = 10;
constexpr qreal kHalf = 0.5;
constexpr qreal kRadiusPerHeight = 0.25;

} // namespace

QtPushButtonColor::QtPushButtonColor(const QColor &color, QWidget *parent)
    : QtPushButtonPicker(parent)
{
    setObjectName(QStringLiteral("QtPushButtonColor"));
    m_pColorDialog = new QColorDialog(color, this);
    setPicker(m_pColorDialog, "currentColor");
    connect(this, &QtPushButtonPicker::picked, this,
            [this] { emit colorChanged(m_pColorDialog->currentColor()); });
}

QtPushButtonColor::~QtPushButtonColor()
{
    // The dialog is also the button's child; deleting it here takes it off the parent's list, so
    // it is not deleted twice.
    delete m_pColorDialog;
}

QRectF QtPushButtonColor::swatchRect(const QSize &size, int nDpiX, int nDpiY)
{
    // At 96 dpi 96 / 10 gives 9, so a 100 x 30 button gets a 91 x 21 swatch at (4.5, 4.5).
    const int nWidth = size.width() - nDpiX / kMarginPerInch;
    const int nHeight = size.height() - nDpiY / kMarginPerInch;
    const qreal rLeft = size.width() / 2 - nWidth * kHalf;
    const qreal rTop = size.height() / 2 - nHeight * kHalf;
    return QRectF(rLeft, rTop, nWidth, nHeight);
}

qreal QtPushButtonColor::swatchRadius(const QRectF &rectSwatch)
{
    return rectSwatch.height() * kRadiusPerHeight;
}

void QtPushButtonColor::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    drawSwatch(painter);
}

void QtPushButtonColor::drawSwatch(QPainter &painter) const
{
    painter.setBrush(m_pColorDialog->currentColor());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF rectSwatch = swatchRect(size(), logicalDpiX(), logicalDpiY());
    const qreal rRadius = swatchRadius(rectSwatch);
    painter.drawRoundedRect(rectSwatch, rRadius, rRadius, Qt::AbsoluteSize);
}
