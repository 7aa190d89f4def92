#include "settings/QtSwallowedLine.h"

#include <QVector>

namespace {

// Longer lines are cut in the description.
constexpr int kShownChars = 40;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// A place where the reader carries a line on into the next one.
struct Crossing
{
    int nPos = 0; // where the next line begins
    bool bInQuotes = false;
};

// The line that begins at nPos, without its end and the blanks around it.
QByteArray lineAt(const QByteArray &text, int nPos)
{
    int nEnd = nPos;
    while (nEnd < text.size() && !isLineEnd(text.at(nEnd)))
        ++nEnd;
    return text.mid(nPos, nEnd - nPos).trimmed();
}

// A section header ("[name]") or a key ("name=...") as the reader would
// take them on a line of their own.
bool isHeaderOrKey(const QByteArray &line)
{
    if (line.startsWith('['))
        return line.indexOf(']') > 0;
    const int nEquals = line.indexOf('=');
    if (nEquals <= 0)
        return false;
    const QByteArray key = line.left(nEquals).trimmed();
    return !key.isEmpty() && !key.startsWith(';') && !key.contains('"');
}

// The number of the line that the position lies on, counting from 1; a
// line ends with \n, \r\n or \r.
int lineNumber(const QByteArray &text, int nPos)
{
    int nLine = 1;
    for (int i = 0; i < nPos && i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text.at(i + 1) != '\n')))
            ++nLine;
    }
    return nLine;
}

// Reads one of the reader's lines from nPos on: where it begins (after
// blanks and comment lines) and where it ends, with the places where it
// runs on into the next line. Returns false at the end of the text.
bool readLine(const QByteArray &text, int &nPos, int &nStart, QVector<Crossing> &vCrossings)
{
    const int nSize = text.size();
    vCrossings.clear();
    nStart = nPos;
    while (nStart < nSize && isSpace(text.at(nStart)))
        ++nStart;
    bool bInQuotes = false;
    int i = nStart;
    while (i < nSize) {
        const char c = text.at(i++);
        if (isLineEnd(c)) {
            if (i == nStart + 1) {
                ++nStart;
            } else if (!bInQuotes) {
                --i;
                break;
            } else if (i < nSize && !(c == '\r' && text.at(i) == '\n')) {
                vCrossings.append({i, true});
            }
        } else if (c == '\\') {
            if (i >= nSize)
                continue;
            const char cEscaped = text.at(i++);
            if (i < nSize && isLineEnd(cEscaped) && isLineEnd(text.at(i)) && text.at(i) != cEscaped)
                ++i;
            if (isLineEnd(cEscaped) && i < nSize)
                vCrossings.append({i, false});
        } else if (c == '"') {
            bInQuotes = !bInQuotes;
        } else if (c == ';') {
            if (i == nStart + 1) { // a comment line
                while (i < nSize && !isLineEnd(text.at(i)))
                    ++i;
                while (i < nSize && isSpace(text.at(i)))
                    ++i;
                nStart = i;
                vCrossings.clear();
            } else if (!bInQuotes) {
                --i;
                break;
            }
        }
    }
    nPos = i;
    return i > nStart;
}

} // namespace

QtSwallowedLine QtSwallowedLine::find(const QByteArray &text)
{
    QtSwallowedLine found;
    QVector<Crossing> vCrossings;
    int nPos = 0;
    int nStart = 0;
    while (readLine(text, nPos, nStart, vCrossings)) {
        for (const Crossing &crossing : vCrossings) {
            const QByteArray line = lineAt(text, crossing.nPos);
            if (!isHeaderOrKey(line))
                continue;
            found.m_nLine = lineNumber(text, crossing.nPos);
            found.m_nValueLine = lineNumber(text, nStart);
            found.m_strText = QString::fromUtf8(line);
            if (found.m_strText.size() > kShownChars)
                found.m_strText = found.m_strText.left(kShownChars) + QStringLiteral("...");
            found.m_eCause = crossing.bInQuotes ? Cause::Quote : Cause::Backslash;
            return found;
        }
    }
    return found;
}

QString QtSwallowedLine::description() const
{
    const QString strCause =
        m_eCause == Cause::Quote
            ? QtSwallowedLine::tr("a quotation mark on line %1 is never closed").arg(m_nValueLine)
            : QtSwallowedLine::tr("the line before it ends in \\");
    return QtSwallowedLine::tr("line %1 (%2) is read as part of the value on line %3, because %4")
        .arg(m_nLine)
        .arg(m_strText, QString::number(m_nValueLine), strCause);
}
