#pragma once

#include <QObject>
#include <QPoint>

class QWidget;
class QtRuler;
class QtSettings;
struct QtRulerExtent;

// The ruler's window's size and place, as the ruler asks for them: its
// thickness and length limit for the ruler's orientation and screen, the
// length kept through a change of orientation, a drag with the left button,
// and the arrow keys' moves and lengthening. The ruler says what it needs;
// only this moves and sizes the window.
class QtRulerWindowGeometry : public QObject
{
    Q_OBJECT

public:
    // Sizes the window for the ruler at once, with the default length.
    QtRulerWindowGeometry(QWidget *pWindow, QtRuler *pRuler, QtSettings *pSettings);
    ~QtRulerWindowGeometry() override;

    // The arrow keys: the window moved by a step, keeping one logical inch
    // of it on its screen, or lengthened along the ruler within its limits
    // at its far end, so that the zero stays where it is.
    void moveBy(const QPoint &ptDelta);
    void lengthenBy(int nDelta);

private:
    // Thickness, limit and length; a length kept from the other orientation
    // keeps the window on its screen along it.
    void fit(const QtRulerExtent &extent);
    void keepLengthOnScreen();

    QWidget *m_pWindow = nullptr;
    QtRuler *m_pRuler = nullptr;
    QtSettings *m_pSettings = nullptr;
    // The orientation the window was last sized for: a change of
    // orientation keeps the length it had along the ruler.
    Qt::Orientation m_eSized = Qt::Horizontal;
    // The window's place less the pointer's where a drag started.
    QPoint m_ptDrag;
};
