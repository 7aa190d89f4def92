#pragma once

#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector>

#include <memory>

// One drawing call as a paint engine received it, with the painter state of
// that moment.
struct PaintRecord
{
    enum Kind
    {
        Image,
        Text,
        Lines,
        Other
    };

    Kind eKind = Other;
    QString strText;        // Text: what was drawn
    QPointF ptPosition;     // Text: baseline start, in painter coordinates
    QRectF rect;            // Image: target rectangle
    QVector<QLineF> vLines; // Lines: in painter coordinates
    QTransform transform;
    QPainter::CompositionMode eMode = QPainter::CompositionMode_SourceOver;
    QColor cPen;
    QFont font;

    // Where a point in painter coordinates lands on the device.
    QPointF map(const QPointF &pt) const { return transform.map(pt); }
};

// A paint device that records what is drawn on it instead of drawing it, so a
// test can read the texts, lines and images of a paint.
class RecordingPaintDevice : public QPaintDevice
{
public:
    RecordingPaintDevice(const QSize &size, int nDpiX, int nDpiY);
    ~RecordingPaintDevice() override;

    QPaintEngine *paintEngine() const override;
    const QVector<PaintRecord> &records() const;
    QVector<PaintRecord> records(PaintRecord::Kind eKind) const;
    QStringList texts() const;
    void clear();

protected:
    int metric(PaintDeviceMetric eMetric) const override;

private:
    QSize m_size;
    int m_nDpiX = 0;
    int m_nDpiY = 0;
    std::unique_ptr<QPaintEngine> m_pEngine;
};
