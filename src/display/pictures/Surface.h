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
#include <vector>

class QPainter;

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
// The surface holds no buffer of its own while it can do without one: it
// keeps the few paintings since its fresh state and draws the part shown
// from them. A painting that covers earlier ones replaces them, and one
// that brings back the picture where nothing else was drawn is no painting
// at all, so a sprite moving over the picture keeps one. A whole buffer is
// made when someone draws into it directly, or when too many paintings
// pile up, and kept from then on, at the size the surface has.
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

    // Draws the `part` of the surface (in its pixels) with its top-left
    // corner at `at`, as far as the surface reaches.
    void show(QPainter &painter, QPoint at, const QRect &part) const;

    // The buffer, for drawing into it directly; call changed() after. A
    // surface of no size has a null one. Asked for, a buffer is made and
    // kept.
    QImage &pixels() { return ensureBuffer(); }
    const QImage &pixels() const { return ensureBuffer(); }
    void changed(const QRect &rect);

    // Hears each changed part of the buffer, in buffer pixels.
    void setDamageHandler(std::function<void(const QRect &)> handler) { m_damaged = std::move(handler); }

private:
    // One painting kept instead of a buffer: the part of `source` from
    // `from` drawn into `to`, combined by `rop`.
    struct Painting
    {
        QImage source;
        QPoint from;
        QRect to;
        RasterOp rop;
    };

    // The buffer, made on first use from the paintings, which it replaces.
    QImage &ensureBuffer() const;
    // The surface's pixels from `origin` on, as many as `target` holds:
    // the background colour, the picture and the paintings over them.
    void compose(QImage &target, QPoint origin) const;
    // The whole surface so composed, at its size.
    QImage composed() const;
    void keep(Painting painting);
    bool bringsBackThePicture(const Painting &painting) const;

    Picture m_picture;
    QColor m_backColor;
    QSize m_size{0, 0};
    // Null until a whole buffer is needed; until then the paintings since
    // the fresh surface, in order, are what it shows.
    mutable QImage m_pixels;
    mutable std::vector<Painting> m_paintings;
    std::function<void(const QRect &)> m_damaged;
};

} // namespace display
