#pragma once

class QByteArray;
class QImage;

// Encodes one image as an icon file: a single entry holding a 32-bit
// bottom-up bitmap with its alpha channel and the 1-bit transparency mask.
class IcoWriter
{
public:
    static QByteArray encode(const QImage &image);
};
