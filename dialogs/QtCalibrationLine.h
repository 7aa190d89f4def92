#pragma once

#include <QWidget>

// A horizontal line of a length in pixels that the user stretches to the
// length of a real object held against the screen: dragging with the left
// button puts its right end under the pointer, the arrow keys move that end
// by one pixel, with Shift by ten. Both ends carry a bar across the line to
// lay the object's ends against.
class QtCalibrationLine : public QWidget
{
    Q_OBJECT

public:
    QtCalibrationLine(int nWidth, int nHeight, QWidget *parent);
    ~QtCalibrationLine() override;

    int length() const { return m_nLength; }
    int maximumLength() const;
    // Clamped to 1 pixel and the widget's room.
    void setLength(int nLength);
    // Where the line starts, in widget coordinates.
    static constexpr int kStart = 8;

signals:
    void lengthChanged(int _nLength);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    int m_nLength = 1;
    Qt::MouseButton m_eButton = Qt::NoButton;
};
