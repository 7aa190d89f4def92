/*
 * Turns a stored unit into one that can be drawn, and gives its label, symbol and dialog name.
 */
#include "base/Metric.h"

#include <QCoreApplication>

namespace {

// The context the unit names are translated in.
const char *const kContext = "Metric";

} // namespace

// Indexed by the enumeration's value, so the order must match Metric.
const QStringList g_listMetric = {QStringLiteral(QT_TRANSLATE_NOOP("Metric", "100 px")),
                                  QStringLiteral(QT_TRANSLATE_NOOP("Metric", "Cm")),
                                  QStringLiteral(QT_TRANSLATE_NOOP("Metric", "Inch"))};

namespace MetricNames {

Metric effective(Metric eMetric)
{
    // Relies on the units being numbered without gaps from 0 to 2. A stored 7 becomes Centimeter,
    // which keeps the at() calls of label() and symbol() within their lists.
    return eMetric >= HundredPixels && eMetric <= Inch ? eMetric : Centimeter;
}

QString label(Metric eMetric)
{
    return QCoreApplication::translate(kContext, qPrintable(g_listMetric.at(effective(eMetric))));
}

QString symbol(Metric eMetric)
{
    static const QStringList s_listSymbols = {QStringLiteral("px"), QStringLiteral("cm"),
                                              QStringLiteral("in")};
    return s_listSymbols.at(effective(eMetric));
}

QStringList names()
{
    return {QCoreApplication::translate("QtDialogSettings", "100 pixels"),
            QCoreApplication::translate("QtDialogSettings", "Centimeter"),
            QCoreApplication::translate("QtDialogSettings", "Inch")};
}

} // namespace MetricNames
