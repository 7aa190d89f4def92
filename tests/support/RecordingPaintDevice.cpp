/*
 * Turns painting into a list of records that tests can query. QPainter takes its engine and
 * metrics from the device, then passes state changes and drawing calls to the engine, which
 * remembers the latest state and copies it into the record of each call. Records pile up in call
 * order, over several paints if need be, until clear() is called; the device's accessors read them
 * straight from the engine it owns.
 */
#include "support/RecordingPaintDevice.h"

#include <QPaintEngineState>
#include <QTextItem>

namespace {

constexpr int kDepth = 32;
constexpr int kColorCount = 1 << 24;
constexpr int kTenthMmPerInch = 254;
constexpr int kTenthsPerMm = 10;

class RecordingPaintEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating missing ones, so a transform, for
    // example, arrives in updateState() instead of being worked into the coordinates beforehand.
    RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QVector<PaintRecord> m_vRecords;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // QPainter flags the parts of the state that changed since the last update; a part without its
    // flag keeps the value remembered here.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
        if (state.state() & QPaintEngine::DirtyCompositionMode)
            m_eMode = state.compositionMode();
        if (state.state() & QPaintEngine::DirtyPen)
            m_cPen = state.pen().color();
        if (state.state() & QPaintEngine::DirtyFont)
            m_font = state.font();
    }

    // Keeps the target rectangle but neither the pixels nor the source rectangle.
    void drawImage(const QRectF &rect, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
        PaintRecord record = current(PaintRecord::Image);
        record.rect = rect;
        m_vRecords.append(record);
    }

    // Pixmaps count as Other, without a rectangle, so a search for Image records does not find
    // them.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override
    {
        m_vRecords.append(current(PaintRecord::Other));
    }

    void drawTextItem(const QPointF &ptPosition, const QTextItem &textItem) override
    {
        PaintRecord record = current(PaintRecord::Text);
        record.strText = textItem.text();
        record.ptPosition = ptPosition;
        m_vRecords.append(record);
    }

    // A call makes one record however many lines it brings. Integer lines end up here too, because
    // the base class converts them to QLineF.
    void drawLines(const QLineF *pLines, int nCount) override
    {
        PaintRecord record = current(PaintRecord::Lines);
        for (int i = 0; i < nCount; ++i)
            record.vLines.append(pLines[i]);
        m_vRecords.append(record);
    }

    void drawRects(const QRectF *, int) override { m_vRecords.append(current(PaintRecord::Other)); }
    void drawPath(const QPainterPath &) override { m_vRecords.append(current(PaintRecord::Other)); }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override
    {
        m_vRecords.append(current(PaintRecord::Other));
    }

private:
    // Copies the state by value, so later pen or transform changes leave earlier records as they
    // were.
    PaintRecord current(PaintRecord::Kind eKind) const
    {
        PaintRecord record;
        record.eKind = eKind;
        record.transform = m_transform;
        record.eMode = m_eMode;
        record.cPen = m_cPen;
        record.font = m_font;
        return record;
    }

    QTransform m_transform;
    QPainter::CompositionMode m_eMode = QPainter::CompositionMode_SourceOver;
    QColor m_cPen;
    QFont m_font;
};

RecordingPaintEngine *engineOf(const std::unique_ptr<QPaintEngine> &pEngine)
{
    // The cast holds because the device's constructor creates exactly this engine type and nothing
    // replaces it.
    return static_cast<RecordingPaintEngine *>(pEngine.get());
}

} // namespace

RecordingPaintDevice::RecordingPaintDevice(const QSize &size, int nDpiX, int nDpiY)
    : m_size(size), m_nDpiX(nDpiX), m_nDpiY(nDpiY),
      m_pEngine(std::make_unique<RecordingPaintEngine>())
{
}

RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine *RecordingPaintDevice::paintEngine() const
{
    return m_pEngine.get();
}

// Refers to the live list: further painting adds to it and clear() empties it, unlike the filtered
// overload, which returns copies.
const QVector<PaintRecord> &RecordingPaintDevice::records() const
{
    return engineOf(m_pEngine)->m_vRecords;
}

QVector<PaintRecord> RecordingPaintDevice::records(PaintRecord::Kind eKind) const
{
    QVector<PaintRecord> vRecords;
    for (const PaintRecord &record : records())
        if (record.eKind == eKind)
            vRecords.append(record);
    return vRecords;
}

QStringList RecordingPaintDevice::texts() const
{
    QStringList listTexts;
    for (const PaintRecord &record : records(PaintRecord::Text))
        listTexts.append(record.strText);
    return listTexts;
}

void RecordingPaintDevice::clear()
{
    // Drops the records alone; the transform, pen, mode and font remembered by the engine stay.
    engineOf(m_pEngine)->m_vRecords.clear();
}

int RecordingPaintDevice::metric(PaintDeviceMetric eMetric) const
{
    switch (eMetric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return m_nDpiX;
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return m_nDpiY;
    case PdmWidthMM:
        // Whole millimetres, rounded down: 100 pixels at 96 dpi give 100 * 254 / (96 * 10) = 26.
        // The resolution must not be 0.
        return m_size.width() * kTenthMmPerInch / (m_nDpiX * kTenthsPerMm);
    case PdmHeightMM:
        return m_size.height() * kTenthMmPerInch / (m_nDpiY * kTenthsPerMm);
    case PdmDepth:
        return kDepth;
    case PdmNumColors:
        return kColorCount;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(eMetric);
    }
}
