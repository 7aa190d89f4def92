#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

// The measuring layer's tools, numbered as their keys (1 to 4). Stored as a
// plain integer where it is kept: anything else counts as spacing.
enum class MeasureTool : int
{
    Spacing = 1,
    Box = 2,
    Line = 3,
    Angle = 4
};

Q_DECLARE_METATYPE(MeasureTool)

namespace MeasureTools {

// Every tool in the order of its key.
QVector<MeasureTool> all();
// The tool for a stored value or a key's number; spacing for anything else.
MeasureTool fromNumber(int nNumber);
int number(MeasureTool eTool);
// "Spacing", "Box", "Line", "Angle", translated.
QString name(MeasureTool eTool);

} // namespace MeasureTools
