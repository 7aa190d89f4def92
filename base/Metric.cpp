#include "base/Metric.h"

const QStringList g_listMetric = {QStringLiteral("100 px"), QStringLiteral("Cm"),
                                  QStringLiteral("Inch")};

namespace MetricNames {

Metric effective(Metric eMetric)
{
    return eMetric >= HundredPixels && eMetric <= Inch ? eMetric : Centimeter;
}

QString label(Metric eMetric)
{
    return g_listMetric.at(effective(eMetric));
}

QString symbol(Metric eMetric)
{
    static const QStringList s_listSymbols = {QStringLiteral("px"), QStringLiteral("cm"),
                                              QStringLiteral("in")};
    return s_listSymbols.at(effective(eMetric));
}

QStringList names()
{
    return {QStringLiteral("100 pixels"), QStringLiteral("Centimeter"), QStringLiteral("Inch")};
}

} // namespace MetricNames
