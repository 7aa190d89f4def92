#pragma once

class QByteArray;
class QImage;

template <typename T> class QList;

// Encodes images as an icon file, in the order given: one entry each, holding
// a 32-bit bottom-up bitmap with its alpha channel and the 1-bit
// transparency mask.
class IcoWriter
{
public:
    static QByteArray encode(const QList<QImage> &listImages);
};
