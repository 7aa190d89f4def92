/*
 * Writes a ruler's place as one line of text and reads it back. fromText() accepts a text only
 * when all four fields pass, and otherwise returns a default place, whose length of 0 makes
 * isValid() false. Both directions take the orientation's word from orientationText(), so they
 * cannot drift apart.
 */
#include "base/QtRulerPlace.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdlib>

namespace {

// The order of the fields in the text, which toText() must follow; kFields is their number and has
// to stay last.
enum Field
{
    kX,
    kY,
    kLength,
    kOrientation,
    kFields
};

QString orientationText(Qt::Orientation eOrientation)
{
    return eOrientation == Qt::Vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal");
}

// A whole number of pixels within the limit, or nothing.
bool toPixels(const QString &strText, int &nPixels)
{
    bool bOk = false;
    // toInt() clears the flag for text such as "12.5" and for numbers too large for an int.
    nPixels = strText.toInt(&bOk);
    return bOk && std::abs(nPixels) <= QtRulerPlace::kMaxPixels;
}

} // namespace

QtRulerPlace::QtRulerPlace(const QPoint &ptOffset, int nLength, Qt::Orientation eOrientation)
    : m_ptOffset(ptOffset), m_nLength(nLength), m_eOrientation(eOrientation)
{
}

QtRulerPlace QtRulerPlace::fromText(const QString &strText)
{
    static const QRegularExpression s_blanks(QStringLiteral("\\s+"));
    const QStringList listFields = strText.trimmed().split(s_blanks, Qt::SkipEmptyParts);
    if (listFields.size() != kFields)
        return QtRulerPlace();
    int nX = 0;
    int nY = 0;
    int nLength = 0;
    // Offsets may be negative, for a window that begins left of or above the screen's corner; a
    // length must be positive, as 0 marks an invalid place.
    if (!toPixels(listFields.at(kX), nX) || !toPixels(listFields.at(kY), nY) ||
        !toPixels(listFields.at(kLength), nLength) || nLength <= 0)
        return QtRulerPlace();
    const QString &strOrientation = listFields.at(kOrientation);
    for (const Qt::Orientation eOrientation : {Qt::Horizontal, Qt::Vertical}) {
        if (strOrientation.compare(orientationText(eOrientation), Qt::CaseInsensitive) == 0)
            return QtRulerPlace(QPoint(nX, nY), nLength, eOrientation);
    }
    return QtRulerPlace();
}

QString QtRulerPlace::toText() const
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(m_ptOffset.x())
        .arg(m_ptOffset.y())
        .arg(m_nLength)
        .arg(orientationText(m_eOrientation));
}

bool QtRulerPlace::operator==(const QtRulerPlace &other) const
{
    return m_ptOffset == other.m_ptOffset && m_nLength == other.m_nLength &&
           m_eOrientation == other.m_eOrientation;
}
