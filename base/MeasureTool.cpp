/*
 * Answers from one table which measuring tools there are, which tool a number stands for and what
 * a tool is called.
 */
#include "base/MeasureTool.h"

#include <QCoreApplication>

namespace {

struct ToolName
{
    MeasureTool eTool;
    const char *pszName;
};

// The macro only marks the names for translation; name() translates at each call, so it follows
// the language then installed. Both must use the same context, "MeasureTools". The order here is
// the order of all().
const ToolName kNames[] = {
    {MeasureTool::Spacing, QT_TRANSLATE_NOOP("MeasureTools", "Spacing")},
    {MeasureTool::Box, QT_TRANSLATE_NOOP("MeasureTools", "Box")},
    {MeasureTool::Line, QT_TRANSLATE_NOOP("MeasureTools", "Line")},
    {MeasureTool::Angle, QT_TRANSLATE_NOOP("MeasureTools", "Angle")},
};

} // namespace

namespace MeasureTools {

QVector<MeasureTool> all()
{
    QVector<MeasureTool> vTools;
    for (const ToolName &name : kNames)
        vTools.append(name.eTool);
    return vTools;
}

MeasureTool fromNumber(int nNumber)
{
    for (const ToolName &name : kNames) {
        if (int(name.eTool) == nNumber)
            return name.eTool;
    }
    return MeasureTool::Spacing;
}

int number(MeasureTool eTool)
{
    return int(eTool);
}

QString name(MeasureTool eTool)
{
    for (const ToolName &name : kNames) {
        if (name.eTool == eTool)
            return QCoreApplication::translate("MeasureTools", name.pszName);
    }
    return QString();
}

} // namespace MeasureTools
