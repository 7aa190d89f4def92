/*
 * Turns a picture into lines of text, each with its rectangle, by piping it through the tesseract
 * program. The constructor does the whole recognition: it prepares the picture, sends it as PNG to
 * standard input, and groups the words of the table that comes back into lines. The searches
 * afterwards only look through that stored result and return pointers into it, so a found line
 * must not be used after its object is gone.
 */
#include "ScreenText.h"

#include <QBuffer>
#include <QMap>
#include <QProcess>

namespace {

// Small dialog fonts are read best enlarged and in pure black and white.
constexpr int kInkThreshold = 128;
constexpr int kTimeoutMs = 30000;

// Columns of tesseract's table output.
enum Column
{
    Level,
    Page,
    Block,
    Paragraph,
    LineNumber,
    Word,
    Left,
    Top,
    Width,
    Height,
    Confidence,
    Text,
    Columns
};
// Rows of the lower levels describe the page, block, paragraph and line around the words.
constexpr int kWordLevel = 5;

QImage prepared(const QImage &image, int nColumnsToSkip, int nScale)
{
    QImage gray = image.copy(nColumnsToSkip, 0, image.width() - nColumnsToSkip, image.height())
                      .convertToFormat(QImage::Format_Grayscale8)
                      .scaled(image.width() * nScale, image.height() * nScale,
                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Thresholding comes after the smooth enlargement, which leaves gray edges around the letters.
    // The loop relies on Grayscale8 holding one byte per pixel.
    for (int y = 0; y < gray.height(); ++y) {
        uchar *pLine = gray.scanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            pLine[x] = pLine[x] < kInkThreshold ? 0 : 255;
    }
    return gray;
}

} // namespace

ScreenText::ScreenText(const QImage &image, int nColumnsToSkip, int nScale,
                       const QString &strLanguage)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    prepared(image, nColumnsToSkip, nScale).save(&buffer, "PNG");

    QProcess tesseract;
    // Page segmentation mode 6 treats the picture as a single uniform block of text.
    QStringList listArguments = {QStringLiteral("stdin"), QStringLiteral("stdout"),
                                 QStringLiteral("--psm"), QStringLiteral("6")};
    if (!strLanguage.isEmpty())
        listArguments << QStringLiteral("-l") << strLanguage;
    tesseract.start(QStringLiteral("tesseract"), listArguments << QStringLiteral("tsv"));
    tesseract.write(png);
    // Closing the channel marks the end of the picture; tesseract would otherwise keep waiting for
    // more input.
    tesseract.closeWriteChannel();
    tesseract.waitForFinished(kTimeoutMs);

    // Words grouped into their lines, in reading order.
    QMap<QString, Line> mapLines;
    const QStringList listRows =
        QString::fromUtf8(tesseract.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &strRow : listRows) {
        const QStringList fields = strRow.split(QLatin1Char('\t'));
        // This also drops the table's heading row, whose first field is no number and converts to
        // 0.
        if (fields.size() < Columns || fields.at(Level).toInt() != kWordLevel ||
            fields.at(Text).trimmed().isEmpty())
            continue;
        const QString strKey = QStringLiteral("%1.%2.%3")
                                   .arg(fields.at(Block).toInt(), 4, 10, QLatin1Char('0'))
                                   .arg(fields.at(Paragraph).toInt(), 4, 10, QLatin1Char('0'))
                                   .arg(fields.at(LineNumber).toInt(), 4, 10, QLatin1Char('0'));
        // Back to the pixels of the uncut picture: with 10 columns skipped and a scale of 4, a
        // word found at 82 starts at 10 + 82 / 4 = 30.
        const QRect rectWord(nColumnsToSkip + fields.at(Left).toInt() / nScale,
                             fields.at(Top).toInt() / nScale, fields.at(Width).toInt() / nScale,
                             fields.at(Height).toInt() / nScale);
        Line &line = mapLines[strKey];
        line.strText +=
            (line.strText.isEmpty() ? QString() : QStringLiteral(" ")) + fields.at(Text).trimmed();
        line.rect = line.rect.isNull() ? rectWord : line.rect.united(rectWord);
    }
    m_vLines = mapLines.values().toVector();
}

QString ScreenText::text() const
{
    QStringList listText;
    for (const Line &line : m_vLines)
        listText << line.strText;
    return listText.join(QLatin1Char('\n'));
}

const ScreenText::Line *ScreenText::find(const QString &strStart) const
{
    // Both sides are normalised, so "Zoom 100" is compared as "zoom1oo".
    const QString strWanted = normalised(strStart);
    for (const Line &line : m_vLines) {
        if (normalised(line.strText).startsWith(strWanted))
            return &line;
    }
    return nullptr;
}

const ScreenText::Line *ScreenText::findContaining(const QString &strPart) const
{
    const QString strWanted = normalised(strPart);
    for (const Line &line : m_vLines) {
        if (normalised(line.strText).contains(strWanted))
            return &line;
    }
    return nullptr;
}

QString ScreenText::normalised(const QString &strText)
{
    QString strResult = strText.toLower();
    strResult.remove(QLatin1Char(' '));
    strResult.replace(QLatin1Char('0'), QLatin1Char('o'));
    return strResult;
}
