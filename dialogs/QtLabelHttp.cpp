/*
 * Makes a QLabel of one anchor that handles its own clicks.
 */
#include "dialogs/QtLabelHttp.h"

QtLabelHttp::QtLabelHttp(const QString &url, const QString &text, QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("QtLabelHttp"));
    setCursor(Qt::PointingHandCursor);
    setOpenExternalLinks(true);
    // One arg() call fills both places, so a "%20" in the url is not taken for a marker.
    setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(url, text));
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::TextBrowserInteraction);
}

QtLabelHttp::~QtLabelHttp() = default;
