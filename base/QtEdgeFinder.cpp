/*
 * Finds the places along a strip of an image where its colour changes. scan() adds up red, green
 * and blue across the strip for each position along it, and findEdges() compares neighbouring sums
 * and gathers strong changes into edges. The sums are kept, so a new tolerance needs no new image.
 * nearest(), before() and after() search the edges by bisection and rely on findEdges() leaving
 * them in ascending order.
 */
#include "base/QtEdgeFinder.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kChannels = 3;

bool isDirectFormat(QImage::Format eFormat)
{
    return eFormat == QImage::Format_RGB32 || eFormat == QImage::Format_ARGB32 ||
           eFormat == QImage::Format_ARGB32_Premultiplied;
}

// The image in a format whose pixels read as QRgb; screen grabs already are.
QImage direct(const QImage &image)
{
    return isDirectFormat(image.format()) ? image : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QtEdgeFinder::QtEdgeFinder(int nTolerance)
    : m_nTolerance(std::clamp(nTolerance, kMinimumTolerance, kMaximumTolerance))
{
}

void QtEdgeFinder::setTolerance(int nTolerance)
{
    const int nClamped = std::clamp(nTolerance, kMinimumTolerance, kMaximumTolerance);
    if (nClamped == m_nTolerance)
        return;
    m_nTolerance = nClamped;
    findEdges();
}

void QtEdgeFinder::scan(const QImage &imageStrip, Qt::Orientation eAlong)
{
    // Cleared before the check, so that an empty strip leaves no edges of an earlier scan.
    m_nLength = 0;
    m_nRows = 0;
    m_vSums.clear();
    m_vEdges.clear();
    if (imageStrip.isNull() || imageStrip.width() <= 0 || imageStrip.height() <= 0)
        return;
    const QImage image = direct(imageStrip);
    const bool bAlongX = eAlong == Qt::Horizontal;
    m_nLength = bAlongX ? image.width() : image.height();
    m_nRows = bAlongX ? image.height() : image.width();
    // Three sums for each position, red, green and blue side by side.
    m_vSums.fill(0, m_nLength * kChannels);
    int *pSums = m_vSums.data();
    const auto add = [](int *pPixel, QRgb rgb) {
        pPixel[0] += qRed(rgb);
        pPixel[1] += qGreen(rgb);
        pPixel[2] += qBlue(rgb);
    };
    // Line by line through the image as it lies in memory.
    const uchar *pBits = image.constBits();
    // The stride comes from the image, since a line may take more bytes than its pixels.
    const qsizetype nBytesPerLine = image.bytesPerLine();
    for (int y = 0; y < image.height(); ++y) {
        const auto *pLine = reinterpret_cast<const QRgb *>(pBits + y * nBytesPerLine);
        if (bAlongX) {
            for (int x = 0; x < image.width(); ++x)
                add(pSums + x * kChannels, pLine[x]);
        } else {
            for (int x = 0; x < image.width(); ++x)
                add(pSums + y * kChannels, pLine[x]);
        }
    }
    findEdges();
}

void QtEdgeFinder::findEdges()
{
    m_vEdges.clear();
    // Sums over the rows are compared, so the tolerance counts once per row.
    const int nThreshold = m_nTolerance * m_nRows;
    const int *pSums = m_vSums.constData();
    const auto step = [pSums](int i, int *pDelta) {
        int nStrength = 0;
        for (int c = 0; c < kChannels; ++c) {
            // The change from pixel i - 1 to pixel i, so position i is the border between them.
            // The strongest channel counts, so a change in one colour alone is enough.
            pDelta[c] = pSums[i * kChannels + c] - pSums[(i - 1) * kChannels + c];
            nStrength = std::max(nStrength, std::abs(pDelta[c]));
        }
        return nStrength;
    };
    const auto sameDirection = [](const int *pA, const int *pB) {
        qint64 nDot = 0;
        for (int c = 0; c < kChannels; ++c)
            nDot += qint64(pA[c]) * pB[c];
        return nDot > 0;
    };
    int aPrevious[kChannels] = {};
    int aDelta[kChannels] = {};
    int i = 1;
    while (i < m_nLength) {
        const int nStrength = step(i, aPrevious);
        if (nStrength <= nThreshold) {
            ++i;
            continue;
        }
        // One edge: this step and the steps above the tolerance that follow
        // it in the same direction, placed at their weighted centre.
        double rWeighted = double(i) * nStrength;
        double rTotal = nStrength;
        int j = i + 1;
        for (; j < m_nLength; ++j) {
            const int nNext = step(j, aDelta);
            if (nNext <= nThreshold || !sameDirection(aPrevious, aDelta))
                break;
            rWeighted += double(j) * nNext;
            rTotal += nNext;
            // The direction is compared with the step just before, not with the first of the edge.
            std::copy(aDelta, aDelta + kChannels, aPrevious);
        }
        m_vEdges.append(rWeighted / rTotal);
        // The step that ended this edge is examined again and may begin the next, so a line one
        // pixel wide gives an edge on each side. Each centre lies within its own steps, which
        // keeps the edges ascending.
        i = j;
    }
}

std::optional<double> QtEdgeFinder::nearest(double rPosition, double rReach) const
{
    // Only the first edge at or after the position and the one before it can be nearest. On a tie
    // the earlier wins: with edges at 10 and 20, position 15 and reach 5 give 10.
    const auto it = std::lower_bound(m_vEdges.cbegin(), m_vEdges.cend(), rPosition);
    std::optional<double> best;
    if (it != m_vEdges.cend() && *it - rPosition <= rReach)
        best = *it;
    if (it != m_vEdges.cbegin()) {
        const double rEarlier = *(it - 1);
        if (rPosition - rEarlier <= rReach && (!best || rPosition - rEarlier <= *best - rPosition))
            best = rEarlier;
    }
    return best;
}

std::optional<double> QtEdgeFinder::before(double rPosition) const
{
    // An edge exactly at the position counts as before it and not as after: with edges at 10 and
    // 20, position 10 gives 10 here and 20 from after().
    const auto it = std::upper_bound(m_vEdges.cbegin(), m_vEdges.cend(), rPosition);
    if (it == m_vEdges.cbegin())
        return std::nullopt;
    return *(it - 1);
}

std::optional<double> QtEdgeFinder::after(double rPosition) const
{
    const auto it = std::upper_bound(m_vEdges.cbegin(), m_vEdges.cend(), rPosition);
    if (it == m_vEdges.cend())
        return std::nullopt;
    return *it;
}
