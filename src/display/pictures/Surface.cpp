// SPDX-License-Identifier: MIT
#include "display/pictures/Surface.h"

#include "display/core/DisplayError.h"
#include "display/core/Units.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstring>

namespace display {

namespace {

// Copies the `to` rectangle of `target` from `picture` at `from`, combined
// by `rop`, straight into the rows: no painter, so a redraw costs little
// more than moving its pixels, and an 8-bit picture is never turned into a
// whole 32-bit copy. The target is RGB32, whose top byte is always 0xff,
// and so is every colour a picture gives (an 8-bit picture's through its
// table), so the bitwise AND of two pixels is the AND of each channel.
void copyRgbRows(const QImage &picture, QPoint from, QImage &target, const QRect &to, RasterOp rop)
{
    const auto width = static_cast<size_t>(to.width());
    for (int row = 0; row < to.height(); ++row) {
        const auto *src = reinterpret_cast<const QRgb *>(picture.constScanLine(from.y() + row)) + from.x();
        auto *dst = reinterpret_cast<QRgb *>(target.scanLine(to.y() + row)) + to.x();
        if (rop == RasterOp::SrcAnd) {
            for (size_t x = 0; x < width; ++x)
                dst[x] &= src[x];
        } else {
            std::memcpy(dst, src, width * sizeof(QRgb));
        }
    }
}

void copyIndexedRows(const QImage &picture, QPoint from, QImage &target, const QRect &to, RasterOp rop)
{
    // Every index a row may hold has a colour: one the table lacks is black,
    // as a picture shows it.
    std::array<QRgb, 256> colours;
    colours.fill(0xff000000U);
    const QList<QRgb> table = picture.colorTable();
    std::copy_n(table.cbegin(), std::min<qsizetype>(table.size(), 256), colours.begin());
    const auto width = static_cast<size_t>(to.width());
    for (int row = 0; row < to.height(); ++row) {
        const uchar *src = picture.constScanLine(from.y() + row) + from.x();
        auto *dst = reinterpret_cast<QRgb *>(target.scanLine(to.y() + row)) + to.x();
        if (rop == RasterOp::SrcAnd) {
            for (size_t x = 0; x < width; ++x)
                dst[x] &= colours[src[x]];
        } else {
            for (size_t x = 0; x < width; ++x)
                dst[x] = colours[src[x]];
        }
    }
}

void copyRows(const QImage &picture, QPoint from, QImage &target, const QRect &to, RasterOp rop)
{
    if (picture.format() == QImage::Format_Indexed8)
        copyIndexedRows(picture, from, target, to, rop);
    else
        copyRgbRows(picture, from, target, to, rop);
}

// The picture at the top-left corner of `target`, as far as both reach.
void copyCorner(const QImage &picture, QImage &target)
{
    const QRect both = picture.rect().intersected(target.rect());
    if (!both.isEmpty())
        copyRows(picture, QPoint(0, 0), target, both, RasterOp::SrcCopy);
}

// A buffer as a surface starts: the background colour, with the picture
// at its top-left corner.
QImage freshBuffer(QSize size, const Picture &picture, const QColor &backColor)
{
    QImage pixels(size, QImage::Format_RGB32);
    pixels.fill(backColor);
    copyCorner(picture.image(), pixels);
    return pixels;
}

} // namespace

Surface::Surface(const Picture &picture, const QColor &backColor)
    : m_picture(picture)
    , m_backColor(backColor)
{
}

void Surface::resize(QSize size)
{
    if (size.isEmpty()) {
        // Nothing to draw on; a surface of no size keeps no drawing.
        m_size = QSize(0, 0);
        m_pixels = QImage();
        return;
    }
    if (size == m_size)
        return;
    m_size = size;
    if (m_pixels.isNull())
        return; // made at this size when first used
    // A new buffer shows the background as a fresh surface would, with
    // what was drawn so far kept on top of it.
    QImage grown = freshBuffer(size, m_picture, m_backColor);
    copyCorner(m_pixels, grown);
    m_pixels = grown;
}

QImage &Surface::ensureBuffer() const
{
    if (m_pixels.isNull() && !m_size.isEmpty())
        m_pixels = freshBuffer(m_size, m_picture, m_backColor);
    return m_pixels;
}

namespace {

// The part of `picture` in a `source` rectangle that reaches beyond it, with
// the background colour standing in where there is no picture.
QImage sourceBeyondPicture(const Picture &picture, const QRect &source, const QColor &fill)
{
    const QRect inside = source.intersected(picture.image().rect());
    QImage part(source.size(), QImage::Format_RGB32);
    part.fill(fill);
    if (!inside.isEmpty())
        copyRows(picture.image(), inside.topLeft(), part, inside.translated(-source.topLeft()), RasterOp::SrcCopy);
    return part;
}

} // namespace

bool Surface::paintPicture(const Picture &picture, float x1, float y1, const PaintArea &area)
{
    if (picture.isNull())
        throw DisplayError("there is no picture to paint");
    const QRect source(roundToPixel(area.x2.value_or(0)), roundToPixel(area.y2.value_or(0)),
                       roundToPixel(area.width2.value_or(static_cast<float>(picture.width()))),
                       roundToPixel(area.height2.value_or(static_cast<float>(picture.height()))));
    if (source.width() <= 0 || source.height() <= 0)
        return false;
    const QRect target(QPoint(roundToPixel(x1), roundToPixel(y1)), source.size());
    const QRect reached = target.intersected(QRect(QPoint(0, 0), m_size));
    if (reached.isEmpty())
        return false;

    const QPoint cut = reached.topLeft() - target.topLeft();
    if (picture.image().rect().contains(source))
        copyRows(picture.image(), source.topLeft() + cut, ensureBuffer(), reached, area.rop);
    else
        copyRows(sourceBeyondPicture(picture, source, m_backColor), cut, ensureBuffer(), reached, area.rop);
    changed(reached);
    return true;
}

void Surface::changed(const QRect &rect)
{
    if (m_damaged)
        m_damaged(rect);
}

} // namespace display
