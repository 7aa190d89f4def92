#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>

// Text read off a screenshot with tesseract, line by line, so that a test can
// find a menu entry or a dialog's row by what it says.
class ScreenText
{
public:
    struct Line
    {
        QString strText{};
        QRect rect{}; // in the picture's own pixels
    };

    // The picture is enlarged this many times for the recognition.
    static constexpr int kScale = 4;

    // Reads the picture; strips nColumnsToSkip columns at the left first (a
    // menu's icons confuse the recognition). The same pixels always read the
    // same; another enlargement (nScale) may read a word that this one
    // confuses. strLanguage names tesseract's language data ("deu",
    // "chi_sim"); English unless given.
    explicit ScreenText(const QImage &image, int nColumnsToSkip = 0, int nScale = kScale,
                        const QString &strLanguage = QString());

    const QVector<Line> &lines() const { return m_vLines; }
    // All lines, one per row.
    QString text() const;
    // The first line that begins with the text (compared as normalised).
    const Line *find(const QString &strStart) const;
    // The first line that holds the text anywhere (compared as normalised).
    const Line *findContaining(const QString &strPart) const;

    // For comparisons that forgive what recognition confuses: lower case, no
    // blanks, the digit 0 read as the letter o.
    static QString normalised(const QString &strText);

private:
    QVector<Line> m_vLines{};
};
