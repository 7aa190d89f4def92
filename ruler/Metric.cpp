/*
 * Holds the unit labels: index 1, Centimeter's value, gives "Cm".
 */
#include "ruler/Metric.h"

const QStringList g_listMetric = {QStringLiteral("100 px"), QStringLiteral("Cm"),
                                  QStringLiteral("Inch")};
