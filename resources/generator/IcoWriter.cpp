/*
 * Packs images into one icon file in memory: a directory, one entry per image, then the bitmaps in
 * the same order. All bitmaps are encoded first, because each entry holds its bitmap's size and
 * its offset from the start of the file. The pixel helpers read rows as 32-bit values and rely on
 * encode() having converted the images. An empty list gives just the six bytes of the directory.
 */
#include "IcoWriter.h"

#include <QByteArray>
#include <QDataStream>
#include <QImage>

namespace {

constexpr quint16 kIconType = 1;
constexpr quint16 kOnePlane = 1;
constexpr quint16 kBitsPerPixel = 32;
constexpr quint32 kDirectorySize = 6;
constexpr quint32 kEntrySize = 16;
constexpr quint32 kInfoHeaderSize = 40;
constexpr int kBytesPerPixel = 4;
constexpr int kMaskAlignBits = 32;
constexpr int kBitsPerByte = 8;
constexpr int kMaxEntryDimension = 256;

// Mask rows hold one bit per pixel and are padded to whole 32-bit units: 16 pixels take 4 bytes,
// 48 pixels take (48 + 31) / 32 = 2 units, so 8 bytes.
int maskBytesPerRow(int nWidth)
{
    return (nWidth + kMaskAlignBits - 1) / kMaskAlignBits * (kMaskAlignBits / kBitsPerByte);
}

// Colour rows, bottom row first, each pixel blue, green, red, alpha.
void writePixels(QDataStream &stream, const QImage &image)
{
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto *pRow = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            stream << quint8(qBlue(pRow[x])) << quint8(qGreen(pRow[x])) << quint8(qRed(pRow[x]))
                   << quint8(qAlpha(pRow[x]));
    }
}

// Mask rows, bottom row first: a set bit marks a fully transparent pixel.
void writeMask(QDataStream &stream, const QImage &image)
{
    const int nRowBytes = maskBytesPerRow(image.width());
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(nRowBytes, '\0');
        const auto *pRow = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The leftmost pixel is the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
            if (qAlpha(pRow[x]) == 0)
                row[x / kBitsPerByte] = char(row[x / kBitsPerByte] | (0x80 >> (x % kBitsPerByte)));
        }
        // Raw, because the stream's << would put a length before the bytes.
        stream.writeRawData(row.constData(), row.size());
    }
}

// One image's bitmap: its header, the colour rows and the mask rows.
QByteArray bitmap(const QImage &image)
{
    // A 16 by 16 image has 1024 colour bytes and 64 mask bytes; with the 40 of the header its
    // bitmap is 1128 bytes long.
    const quint32 nPixelBytes = quint32(image.width() * image.height() * kBytesPerPixel);
    const quint32 nMaskBytes = quint32(maskBytesPerRow(image.width()) * image.height());
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    // The format is little-endian, while QDataStream writes big-endian unless told otherwise.
    stream.setByteOrder(QDataStream::LittleEndian);
    // The bitmap's height counts the colour rows and the mask rows.
    stream << kInfoHeaderSize << qint32(image.width()) << qint32(2 * image.height()) << kOnePlane
           << kBitsPerPixel << quint32(0) << (nPixelBytes + nMaskBytes) << qint32(0) << qint32(0)
           << quint32(0) << quint32(0);
    writePixels(stream, image);
    writeMask(stream, image);
    return data;
}

} // namespace

QByteArray IcoWriter::encode(const QList<QImage> &listImages)
{
    QList<QByteArray> listBitmaps;
    // This format has one QRgb per pixel with colours not multiplied by alpha, as the helpers
    // expect.
    for (const QImage &image : listImages)
        listBitmaps << bitmap(image.convertToFormat(QImage::Format_ARGB32));

    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << quint16(0) << kIconType << quint16(listImages.size());
    // The first bitmap follows the directory and all the entries: with two images it starts at 6 +
    // 2 * 16 = 38.
    quint32 nOffset = kDirectorySize + kEntrySize * quint32(listImages.size());
    for (int i = 0; i < listImages.size(); ++i) {
        const QImage &image = listImages.at(i);
        // The directory entry stores 256 as 0.
        stream << quint8(image.width() % kMaxEntryDimension)
               << quint8(image.height() % kMaxEntryDimension) << quint8(0) << quint8(0) << kOnePlane
               << kBitsPerPixel << quint32(listBitmaps.at(i).size()) << nOffset;
        nOffset += quint32(listBitmaps.at(i).size());
    }
    for (const QByteArray &bitmapData : listBitmaps)
        stream.writeRawData(bitmapData.constData(), bitmapData.size());
    return data;
}
