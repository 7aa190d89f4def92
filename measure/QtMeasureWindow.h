#pragma once

#include "base/MeasureTool.h"
#include "measure/QtMeasureDrawing.h"
#include "measure/QtMeasureEditor.h"
#include "measure/QtMeasureUnit.h"

#include <QImage>
#include <QPair>
#include <QRegion>
#include <QVector>
#include <QWidget>

class QScreen;
class QtMeasureBoard;
class QtMeasureLoupe;
class QtMeasureToolBar;
class QtScreenSource;

// The measuring layer on one screen: a frameless window over the whole
// screen showing the screen's still picture pixel for pixel, the
// measurements begun on this screen over it and the toolbar at its top
// edge. It turns the pointer and the keys into the editor's and the board's
// calls; what concerns the whole layer (the tool, copying, saving, closing)
// it asks for by signal.
//
// Keys: 1 to 4 choose a tool; Delete removes the measurement under the
// pointer, else the last; Ctrl+Z the last; the arrow keys move the last
// point (Shift: by ten); Ctrl+C, Ctrl+Shift+C and Ctrl+S copy and save;
// Escape drops what is being drawn, else closes the layer, as the right
// button does on an empty place (on a measurement it removes that one); L
// asks for the loupe on or off, and while it shows + and - (or the wheel)
// change its magnification.
class QtMeasureWindow : public QWidget
{
    Q_OBJECT

public:
    struct Setup
    {
        QScreen *pScreen = nullptr;
        // Where the pointer is read.
        QtScreenSource *pSource = nullptr;
        // The screen's number on the board.
        int nScreen = 0;
        QImage picture;
        int nTolerance = 0;
        MeasureTool eTool = MeasureTool::Spacing;
    };

    QtMeasureWindow(const Setup &setup, const QtMeasureUnit &unit, QtMeasureBoard *pBoard);

    int screenNumber() const { return m_nScreen; }
    void setTool(MeasureTool eTool);
    MeasureTool tool() const { return m_editor.tool(); }
    void setNotice(const QString &strNotice);
    QString notice() const;
    // What is being drawn on this screen.
    QtMeasurement draft() const { return m_editor.draft(); }
    // The picture with every measurement on this screen drawn on it.
    QImage renderedPicture() const;
    const QtMeasureUnit &unit() const { return m_unit; }
    // The loupe beside the pointer while the pointer is over this window;
    // made when first turned on.
    void setLoupe(bool bLoupe);
    const QtMeasureLoupe *loupe() const { return m_pLoupe; }

signals:
    void toolChosen(MeasureTool eTool);
    void copyTextRequested();
    void copyPictureRequested(int nScreen);
    void saveRequested(int nScreen);
    void closeRequested();
    void loupeToggled();

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;
    void keyReleaseEvent(QKeyEvent *pEvent) override;
    void enterEvent(QEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;
    void wheelEvent(QWheelEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    QPoint pixelAt(const QPointF &ptWidget) const;
    QRegion toWidget(const QRegion &regionPicture) const;
    QRegion toPicture(const QRegion &regionWidget) const;
    // Repaints where the draft was and where it is now.
    void followDraft();
    // Drops what is being drawn, before measurements go; false when nothing
    // was.
    bool dropDraft();
    // Takes the measurements on this screen afresh and repaints where they
    // were and are now.
    void followBoard(int nScreen);
    void placeToolBar();
    // Arrow keys: the step they move a point by; none for other keys.
    static QPoint arrowStep(const QKeyEvent *pEvent);
    bool handleCommandKey(const QKeyEvent *pEvent);
    // Shows the loupe where the pointer is, or hides it when it is off or
    // the pointer is elsewhere.
    void followLoupe(const QPoint &ptWidget);
    bool loupeShows() const;
    void magnifyLoupe(int nSteps);

    int m_nScreen = 0;
    QtScreenSource *m_pSource = nullptr;
    QImage m_picture;
    // Device pixels of the picture per pixel of the window.
    double m_rRatio = 1.0;
    QtMeasureUnit m_unit;
    QtMeasureBoard *m_pBoard = nullptr;
    QtMeasureEditor m_editor;
    QtMeasureDrawing m_drawing;
    QtMeasureToolBar *m_pToolBar = nullptr;
    QPoint m_ptPointer;
    Qt::KeyboardModifiers m_eModifiers = Qt::NoModifier;
    // Where the draft was painted last.
    QRegion m_regionDraft;
    // The measurements on this screen, each with the pixels it covers, and
    // all those pixels.
    QVector<QPair<QtMeasurement, QRegion>> m_vKept;
    QRegion m_regionKept;
    double m_rDpi = 0.0;
    bool m_bLoupe = false;
    QtMeasureLoupe *m_pLoupe = nullptr;
    // Eighths of a degree the wheel turned and not yet a whole step.
    int m_nWheelRest = 0;
};
