// SPDX-License-Identifier: MIT
#pragma once

#include "display/pictures/Picture.h"
#include "display/pictures/RasterOp.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

namespace display {

// The optional arguments of PaintPicture, named at the call:
//   paintPicture(frame, x, y, {.rop = RasterOp::SrcAnd})
// Left out, (x2, y2) is (0, 0) and width2 x height2 the whole picture.
struct PaintArea
{
    std::optional<float> x2 = {}, y2 = {}; // the part of the picture drawn
    std::optional<float> width2 = {}, height2 = {};
    RasterOp rop = RasterOp::SrcCopy;
};

// The pixels of a picture surface, with no widget: a persistent buffer
// where everything painted stays until painted over. It starts as the
// background colour with the background picture at its top-left corner;
// the picture itself never changes. Whoever shows the surface hears of
// every changed part through the damage handler and repaints just that.
//
// The buffer is made when it is first drawn on or shown, at the size the
// surface has then: a window sized once more before it is shown never
// holds a buffer of its first size beside one of its second.
class Surface
{
public:
    Surface(const Picture &picture, const QColor &backColor);

    // The buffer's new size. What was drawn keeps its place at the top-left
    // corner and the background shows beyond it; a size with no room keeps
    // no drawing. No damage is told: whoever resizes repaints it all.
    void resize(QSize size);
    QSize size() const { return m_size; }

    const Picture &picture() const { return m_picture; }

    // PaintPicture: draws the rectangle (x2, y2, width2, height2) of the
    // picture at (x1, y1), at its own size, combined with the buffer by
    // `rop` (see PaintArea). Values are pixels, rounded to whole ones;
    // nothing is drawn outside the buffer. Where the source rectangle
    // reaches beyond the picture, the background colour stands in for it.
    // Raises DisplayError for a missing picture. True when pixels changed.
    bool paintPicture(const Picture &picture, float x1, float y1, const PaintArea &area = {});

    // The buffer, for drawing into it directly; call changed() after. A
    // surface of no size has a null one.
    QImage &pixels() { return ensureBuffer(); }
    const QImage &pixels() const { return ensureBuffer(); }
    void changed(const QRect &rect);

    // Hears each changed part of the buffer, in buffer pixels.
    void setDamageHandler(std::function<void(const QRect &)> handler) { m_damaged = std::move(handler); }

private:
    // The buffer, made on first use.
    QImage &ensureBuffer() const;

    Picture m_picture;
    QColor m_backColor;
    QSize m_size{0, 0};
    // Null until first used: until then the buffer's look follows from
    // the picture, the colour and the size alone.
    mutable QImage m_pixels;
    std::function<void(const QRect &)> m_damaged;
};

} // namespace display
