#pragma once

#include "base/MeasureTool.h"

#include <QFrame>
#include <QMap>

class QButtonGroup;
class QLabel;
class QToolButton;

// The measuring layer's small toolbar: a button for each tool, named with
// its key ("1 Spacing" ...), the one in use pressed, and a line of notice
// (what a save did, or that the screen could not be read). Its buttons take
// no keyboard focus: the keys stay with the layer.
class QtMeasureToolBar : public QFrame
{
    Q_OBJECT

public:
    explicit QtMeasureToolBar(QWidget *pParent);

    void setTool(MeasureTool eTool);
    // Shows a notice beside the buttons; an empty one hides it.
    void setNotice(const QString &strNotice);
    QString notice() const;

    // The button of a tool, named "measureTool1" to "measureTool4".
    static QString buttonName(MeasureTool eTool);

signals:
    void toolChosen(MeasureTool eTool);

private:
    QButtonGroup *m_pGroup = nullptr;
    QMap<MeasureTool, QToolButton *> m_mapButtons;
    QLabel *m_pNotice = nullptr;
};
