#pragma once

#include <QList>
#include <QObject>

class QWidget;
class QtSettings;
class QtMeasureLayer;
class QtScreenSource;

// "Measure on screen": opens the measuring layer with what the ruler
// measures in (its unit, each screen's calibration, the custom scale, the
// pixels at 100 %), the edge tolerance, the loupe and the tool used last,
// and keeps a new choice of tool or loupe in the settings.
//
// The layer is made when it first opens: a user who never measures on the
// screen pays nothing for it.
class QtMeasureCommand : public QObject
{
    Q_OBJECT

public:
    // The layer measures in the settings' unit and keeps its choices there;
    // its pictures come from the screen source.
    QtMeasureCommand(QtSettings *pSettings, QtScreenSource &source, QObject *pParent);
    ~QtMeasureCommand() override;

    // Hides the windows given (those shown) while the pictures are taken and
    // the layer is open; does nothing while it is open.
    void open(const QList<QWidget *> &listOwnWindows);
    bool isOpen() const;
    // Null until the layer first opened.
    QtMeasureLayer *layer() const { return m_pLayer; }

signals:
    // The layer is gone and the hidden windows are back.
    void closed();

private:
    void createLayer();

    QtSettings *m_pSettings = nullptr;
    QtScreenSource &m_source;
    QtMeasureLayer *m_pLayer = nullptr;
};
