#pragma once

#include "ruler/QtValueBox.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

class QTextLayout;

// What the ruler reads under the pointer, apart from any widget: the text of
// the value box and its place, the marker that readings may be taken from,
// the pixel count beside the reading and the reading as it is copied.
//
// Distances are in pixels along the scale from its zero; positions are along
// the ruler from its starting edge.
class QtRulerReading
{
public:
    // What a reading is measured in. A unit of the user's own is one more
    // such description; the reading needs nothing else of it.
    struct Unit
    {
        // A distance from the zero in the unit.
        std::function<double(double)> fnValue;
        // Written after a copied reading: "cm".
        QString strSymbol;
        // Copied as the whole pixel count instead of the value.
        bool bCopyPixels = false;
        // Decimals of the value; a unit of the user's own may need more.
        int nDecimals = 1;
        // The box shows the value as it is copied, with the unit's symbol.
        bool bSymbolInBox = false;
        // The pixel count of a distance; the distance itself when empty.
        std::function<double(double)> fnPixels;
    };

    // The mark before a reading that is taken from the marker.
    static const QString kRelativeMark;

    void setUnit(const Unit &unit);
    // The value box keeps about 1 mm above and below its text and 2 mm beside
    // it, at this resolution.
    void setResolution(double rDpiX, double rDpiY);
    void setShowPixels(bool bShowPixels);
    // The font that measures the text's box, and the one its laid-out line is
    // drawn in (the first as the widget resolves it).
    void setFont(const QFont &fontMetrics, const QFont &fontLayout);

    // The marker's distance from the zero.
    bool hasMarker() const { return m_bMarker; }
    double marker() const { return m_rMarker; }
    // Sets the marker at a distance, or clears it when it is already there.
    void toggleMarker(double rDistance);
    void clearMarker();

    // A line the value box shows instead of the reading until it is cleared
    // (a command that could not measure says why); empty for none.
    void setNotice(const QString &strNotice) { m_strNotice = strNotice; }
    QString notice() const { return m_strNotice; }

    // What a pointer at a distance from the zero reads in the unit, from
    // the marker while one is set, and the whole pixel count of that
    // distance.
    double value(double rDistance) const;
    int pixels(double rDistance) const;
    // The value box's text for a pointer at a distance from the zero:
    // "7.5", "Δ 7.5" from a marker, "7.5 | 283 px" with the pixel count.
    QString boxText(double rDistance) const;
    // The reading with the user's decimal separator and the unit's symbol
    // ("7.5 cm", "Δ 2,9 in"); in hundreds of pixels the pixel count.
    QString copiedText(double rDistance) const;
    // The copied reading with the pixel count of the same distance beside
    // it ("Δ 2,9 in | 278 px"); in hundreds of pixels the count alone.
    QString detailedText(double rDistance) const;

    // The box for a pointer at a position along a ruler of a length and
    // thickness, with its text (the notice while there is one) laid out:
    // centred across the ruler and on the pointer, but never beyond either
    // end.
    QtValueBox box(double rPosition, double rDistance, double rThickness, double rLength);

private:
    // The distance from the marker, or from the zero while none is set.
    double relative(double rDistance) const;
    double pixelCount(double rRelative) const;
    QString pixelText(double rRelative) const;
    void layOut(const QString &strText);

    Unit m_unit;
    double m_rDpiX = 0.0;
    double m_rDpiY = 0.0;
    bool m_bShowPixels = false;
    QString m_strNotice;
    bool m_bMarker = false;
    double m_rMarker = 0.0;

    QFontMetrics m_fontMetrics{QFont()};
    QFont m_fontLayout;
    // The last text with its bounding rectangle and its laid-out line: most
    // pointer movements leave the text as it was. A new text gets a line of
    // its own, so that the boxes handed out keep theirs.
    QString m_strText;
    QRect m_rectText;
    std::shared_ptr<const QTextLayout> m_pLayout;
    // Where the laid-out text draws, from the layout's origin.
    QRectF m_rectInk;
};
