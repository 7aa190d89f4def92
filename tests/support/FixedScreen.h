#pragma once

#include "platform/QtScreenGrab.h"
#include "platform/QtScreenSource.h"

#include <QImage>
#include <QRect>

#include <optional>

// A screen that shows a fixed picture of the whole desktop, from its origin:
// areas are cut out of it, and every screen's picture is all of it. A null
// picture stands for a platform that gives no screen content. The pointer
// is where the test puts it, else where the toolkit's cursor is (tests that
// move the cursor with QTest).
class FixedScreen : public QtScreenSource
{
public:
    explicit FixedScreen(const QImage &image = QImage()) : m_image(image) {}

    void setImage(const QImage &image) { m_image = image; }
    void setPointer(const QPoint &ptPointer) { m_optPointer = ptPointer; }

    QImage area(QScreen *, const QRect &rectArea) override
    {
        ++m_nAreas;
        return m_image.isNull() ? QImage() : m_image.copy(rectArea);
    }
    QImage picture(QScreen *) override
    {
        ++m_nPictures;
        return m_image;
    }
    QPoint pointer() const override { return m_optPointer.value_or(m_cursor.pointer()); }

    // How many times an area or a whole picture was read.
    int areas() const { return m_nAreas; }
    int pictures() const { return m_nPictures; }

private:
    QImage m_image;
    std::optional<QPoint> m_optPointer;
    QtScreenGrab m_cursor;
    int m_nAreas = 0;
    int m_nPictures = 0;
};
