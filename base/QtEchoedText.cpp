#include "base/QtEchoedText.h"

namespace {

// The Unicode isolates: first strong isolate and pop directional isolate.
constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopIsolate = 0x2069;
// The isolate controls as typed text may hold them: they could end the
// quote's isolate early.
constexpr char16_t kFirstIsolateControl = 0x2066;
constexpr char16_t kLastIsolateControl = 0x2069;
constexpr char16_t kEllipsis = 0x2026;

bool isIsolateControl(QChar c)
{
    return c.unicode() >= kFirstIsolateControl && c.unicode() <= kLastIsolateControl;
}

} // namespace

QString QtEchoedText::quoted(const QString &strTyped)
{
    QString strText;
    for (const QChar c : strTyped) {
        if (!isIsolateControl(c))
            strText += c;
    }
    if (strText.size() > kMaximumCharacters) {
        int nKept = kMaximumCharacters - 1;
        // Never half of a character outside the Basic Multilingual Plane.
        if (strText.at(nKept - 1).isHighSurrogate())
            --nKept;
        strText = strText.left(nKept) + QChar(kEllipsis);
    }
    // The isolate also ends every embedding or override begun inside it.
    return QChar(kFirstStrongIsolate) + strText + QChar(kPopIsolate);
}
