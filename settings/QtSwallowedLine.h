#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// A line of a hand-edited settings file that the toolkit's INI reader takes
// as part of the value of an earlier line: a quotation mark that is never
// closed carries a value on over the following lines, and so does a \ at a
// line's end. A section header or key swallowed that way is missing from
// what the program reads, and a save would drop it for good.
//
// The reader's rule, as the toolkit applies it: a line runs on while it is
// inside quotation marks, or where a \ escapes the line end; a ; outside
// quotation marks ends it (the rest is a comment), and a line that begins
// with ; is a comment.
class QtSwallowedLine
{
    Q_DECLARE_TR_FUNCTIONS(QtSwallowedLine)

public:
    // The first section header or key line that the reader takes as part of
    // an earlier line, in the text as the toolkit reads it; isValid() is
    // false when there is none.
    static QtSwallowedLine find(const QByteArray &text);

    bool isValid() const { return m_nLine > 0; }
    // Line numbers count from 1.
    int line() const { return m_nLine; }
    int valueLine() const { return m_nValueLine; }
    // What the swallowed line holds, shortened.
    QString text() const { return m_strText; }
    // For a sentence: where, what and why.
    QString description() const;

private:
    enum class Cause
    {
        Quote,
        Backslash
    };

    int m_nLine = 0;
    int m_nValueLine = 0;
    QString m_strText{};
    Cause m_eCause = Cause::Quote;
};
