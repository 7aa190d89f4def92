/*
 * Paints a line and turns arrow keys and mouse positions into its length. Both kinds of input go
 * through setLength(), which clamps the value and repaints and signals only on a change. The
 * pressed button is remembered from press to release for the moves in between.
 */
#include "dialogs/QtCalibrationLine.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kStepSmall = 1;
constexpr int kStepLarge = 10;
constexpr int kLineWidth = 1;
constexpr int kEndBarWidth = 1;
constexpr int kHandleHalf = 3;

} // namespace

QtCalibrationLine::QtCalibrationLine(int nWidth, int nHeight, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QtCalibrationLine"));
    setFixedSize(nWidth, nHeight);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::SizeHorCursor);
    setAutoFillBackground(false);
}

QtCalibrationLine::~QtCalibrationLine() = default;

int QtCalibrationLine::maximumLength() const
{
    // The margin is kept on the right as well, where the handle needs room: a width of 400 allows
    // 384 pixels, and the handle then ends at 397.
    return width() - 2 * kStart;
}

void QtCalibrationLine::setLength(int nLength)
{
    const int nBounded = qBound(1, nLength, maximumLength());
    // No signal without a change, for instance when a key is held at either limit.
    if (nBounded == m_nLength)
        return;
    m_nLength = nBounded;
    update();
    emit lengthChanged(m_nLength);
}

void QtCalibrationLine::keyPressEvent(QKeyEvent *e)
{
    const int nStep = e->modifiers().testFlag(Qt::ShiftModifier) ? kStepLarge : kStepSmall;
    switch (e->key()) {
    case Qt::Key_Right:
        setLength(m_nLength + nStep);
        break;
    case Qt::Key_Left:
        setLength(m_nLength - nStep);
        break;
    default:
        // Keys not used here go on to the parent, so that Escape still reaches a dialog.
        QWidget::keyPressEvent(e);
    }
}

void QtCalibrationLine::mousePressEvent(QMouseEvent *e)
{
    QWidget::mousePressEvent(e);
    m_eButton = e->button();
    if (m_eButton == Qt::LeftButton)
        setLength(e->pos().x() - kStart);
}

void QtCalibrationLine::mouseMoveEvent(QMouseEvent *e)
{
    QWidget::mouseMoveEvent(e);
    // A move event's own button() is always none, hence the stored one. A pointer at 108 gives 100
    // pixels, 8 to 107, with the handle starting under the pointer.
    if (m_eButton == Qt::LeftButton)
        setLength(e->pos().x() - kStart);
}

void QtCalibrationLine::mouseReleaseEvent(QMouseEvent *e)
{
    QWidget::mouseReleaseEvent(e);
    m_eButton = Qt::NoButton;
}

// The line covers the pixels kStart to kStart + length - 1: a line of n
// pixels is n pixels of ink.
void QtCalibrationLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QColor cInk = palette().color(QPalette::Text);
    const int nEnd = kStart + m_nLength - 1;
    const int nMiddle = height() / 2;
    painter.fillRect(QRect(kStart, nMiddle, m_nLength, kLineWidth), cInk);
    painter.fillRect(QRect(kStart, 0, kEndBarWidth, height()), cInk);
    painter.fillRect(QRect(nEnd, 0, kEndBarWidth, height()), cInk);
    const QColor cHandle = palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid);
    painter.fillRect(QRect(nEnd + 1, nMiddle - kHandleHalf, kHandleHalf * 2, kHandleHalf * 2 + 1),
                     cHandle);
}
