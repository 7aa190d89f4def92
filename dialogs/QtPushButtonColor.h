#pragma once

#include "dialogs/QtPushButtonPicker.h"

#include <QColor>

class QColorDialog;

// A push button showing a colour swatch that opens the button's own colour
// dialog (see QtPushButtonPicker); accepting it announces the colour.
class QtPushButtonColor : public QtPushButtonPicker
{
    Q_OBJECT

public:
    QtPushButtonColor(const QColor &color, QWidget *parent);
    ~QtPushButtonColor() override;

    // Where the swatch lies on a button of the given size at the given
    // logical resolution, and the radius of its corners.
    static QRectF swatchRect(const QSize &size, int nDpiX, int nDpiY);
    static qreal swatchRadius(const QRectF &rectSwatch);

signals:
    void colorChanged(QColor _cPushButtonColor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawSwatch(QPainter &painter) const;

    QColorDialog *m_pColorDialog = nullptr;
};
