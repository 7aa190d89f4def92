#pragma once

#include <QColor>
#include <QPushButton>

class QColorDialog;

// A push button showing a colour swatch. Any mouse press opens the button's
// own colour dialog; accepting it announces the colour, cancelling it leaves
// the button with the colour it last announced.
class QtPushButtonColor : public QPushButton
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
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void runDialog();
    void drawSwatch(QPainter &painter) const;

    QColorDialog *m_pColorDialog = nullptr;
};
