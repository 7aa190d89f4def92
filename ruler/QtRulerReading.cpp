#include "ruler/QtRulerReading.h"

#include <QLocale>
#include <QTextLayout>
#include <QTextLine>

namespace {

constexpr double kHalf = 0.5;
constexpr double kBoxMarginDivisor = 25.0;
constexpr int kBoxMarginBesideFactor = 2;
constexpr int kValuePrecision = 1;
const QString kPixelSeparator = QStringLiteral(" | ");

// A reading in one decimal, or as many as the unit needs; one that rounds to
// zero shows no sign, whichever side of the zero it lies on.
QString valueText(double rValue, int nDecimals = kValuePrecision)
{
    QString strValue = QString::number(rValue, 'f', nDecimals);
    if (strValue.startsWith(QLatin1Char('-')) && strValue.toDouble() == 0.0)
        strValue.remove(0, 1);
    return strValue;
}

// A number written with the point and minus sign of the C locale, in the
// user's locale instead, digit for digit.
QString localized(QString strNumber)
{
    const QLocale locale;
    strNumber.replace(QLatin1Char('.'), locale.decimalPoint());
    strNumber.replace(QLatin1Char('-'), locale.negativeSign());
    return strNumber;
}

} // namespace

const QString QtRulerReading::kRelativeMark = QStringLiteral("\u0394 ");

void QtRulerReading::setUnit(const Unit &unit)
{
    m_unit = unit;
}

void QtRulerReading::setResolution(double rDpiX, double rDpiY)
{
    m_rDpiX = rDpiX;
    m_rDpiY = rDpiY;
}

void QtRulerReading::setShowPixels(bool bShowPixels)
{
    m_bShowPixels = bShowPixels;
}

void QtRulerReading::setFont(const QFont &fontMetrics, const QFont &fontLayout)
{
    m_fontMetrics = QFontMetrics(fontMetrics);
    m_fontLayout = fontLayout;
    // The next text is measured and laid out afresh.
    m_pLayout.reset();
}

void QtRulerReading::toggleMarker(double rDistance)
{
    if (m_bMarker && m_rMarker == rDistance) {
        clearMarker();
        return;
    }
    m_bMarker = true;
    m_rMarker = rDistance;
}

void QtRulerReading::clearMarker()
{
    m_bMarker = false;
    m_rMarker = 0.0;
}

double QtRulerReading::relative(double rDistance) const
{
    return m_bMarker ? rDistance - m_rMarker : rDistance;
}

double QtRulerReading::pixelCount(double rRelative) const
{
    return m_unit.fnPixels ? m_unit.fnPixels(rRelative) : rRelative;
}

// The whole pixel count.
QString QtRulerReading::pixelText(double rRelative) const
{
    return QStringLiteral("%1 px").arg(qRound(pixelCount(rRelative)));
}

double QtRulerReading::value(double rDistance) const
{
    return m_unit.fnValue(relative(rDistance));
}

int QtRulerReading::pixels(double rDistance) const
{
    return qRound(pixelCount(relative(rDistance)));
}

QString QtRulerReading::boxText(double rDistance) const
{
    const double rRelative = relative(rDistance);
    const QString strValue = valueText(m_unit.fnValue(rRelative), m_unit.nDecimals);
    QString strText =
        m_unit.bSymbolInBox ? localized(strValue) + QLatin1Char(' ') + m_unit.strSymbol : strValue;
    if (m_bShowPixels)
        strText += kPixelSeparator + pixelText(rRelative);
    return m_bMarker ? kRelativeMark + strText : strText;
}

QString QtRulerReading::copiedText(double rDistance) const
{
    const double rRelative = relative(rDistance);
    const QString strText =
        m_unit.bCopyPixels ? localized(pixelText(rRelative))
                           : localized(valueText(m_unit.fnValue(rRelative), m_unit.nDecimals)) +
                                 QLatin1Char(' ') + m_unit.strSymbol;
    return m_bMarker ? kRelativeMark + strText : strText;
}

QString QtRulerReading::detailedText(double rDistance) const
{
    const QString strCopied = copiedText(rDistance);
    if (m_unit.bCopyPixels)
        return strCopied;
    return strCopied + kPixelSeparator + localized(pixelText(relative(rDistance)));
}

QtValueBox QtRulerReading::box(double rPosition, double rDistance, double rThickness,
                               double rLength)
{
    layOut(m_strNotice.isEmpty() ? boxText(rDistance) : m_strNotice);
    const int nMarginY = qRound(m_rDpiY / kBoxMarginDivisor);
    const int nMarginX = qRound(kBoxMarginBesideFactor * m_rDpiX / kBoxMarginDivisor);
    const double rWidth = m_rectText.width() + 2 * nMarginX;
    const double rHeight = m_rectText.height() + 2 * nMarginY;
    const double rLeft = qMax(0.0, qMin(rPosition - rWidth * kHalf, rLength - rWidth));
    QtValueBox box;
    box.strText = m_strText;
    box.rect = QRectF(rLeft, rThickness * kHalf - rHeight * kHalf, rWidth, rHeight);
    // Centred in the box as Qt::AlignCenter centres one line: by its
    // advance across and by its ascent plus descent up and down.
    const QTextLine line = m_pLayout->lineAt(0);
    const double rTextHeight = line.ascent() + line.descent();
    box.ptText = QPointF(box.rect.x() + (box.rect.width() - line.horizontalAdvance()) * kHalf,
                         box.rect.y() + (box.rect.height() - rTextHeight) * kHalf);
    box.rectInk = m_rectInk.translated(box.ptText);
    box.pLayout = m_pLayout;
    return box;
}

void QtRulerReading::layOut(const QString &strText)
{
    if (m_pLayout && strText == m_strText)
        return;
    m_strText = strText;
    m_rectText = m_fontMetrics.boundingRect(strText);
    auto pLayout = std::make_shared<QTextLayout>(strText, m_fontLayout);
    // The laid-out text keeps its shaped glyphs from paint to paint.
    pLayout->setCacheEnabled(true);
    pLayout->beginLayout();
    pLayout->createLine();
    pLayout->endLayout();
    // Glyphs may reach beyond the line's advance and height: their bounding
    // rectangle stands on the line's baseline.
    const QTextLine line = pLayout->lineAt(0);
    m_rectInk = line.naturalTextRect() | QRectF(m_rectText).translated(0, line.ascent());
    m_pLayout = std::move(pLayout);
}
