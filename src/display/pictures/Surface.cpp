// SPDX-License-Identifier: MIT
#include "display/pictures/Surface.h"

#include "display/core/DisplayError.h"
#include "display/core/Units.h"
#include "display/pictures/BandedPaint.h"

#include <QList>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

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

// One row of an 8-bit picture through its colour table, `Rop` combining
// it with the row below.
template<RasterOp Rop>
void lookUpRow(const uchar *src, QRgb *dst, std::size_t width, const QRgb *colours)
{
    for (std::size_t x = 0; x < width; ++x) {
        if constexpr (Rop == RasterOp::SrcAnd)
            dst[x] &= colours[src[x]];
        else
            dst[x] = colours[src[x]];
    }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The same, eight pixels at a time where the processor looks up eight
// table entries in one instruction (AVX2's gather): every frame of play
// turns a hundred rows of the background this way, and the lookups were
// most of the play window's own work.
template<RasterOp Rop>
[[gnu::target("avx2")]] void gatherRow(const uchar *src, QRgb *dst, std::size_t width, const QRgb *colours)
{
    const auto *table = reinterpret_cast<const int *>(colours);
    std::size_t x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i indices = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(src + x)));
        __m256i pixels = _mm256_i32gather_epi32(table, indices, 4);
        auto *at = reinterpret_cast<__m256i *>(dst + x);
        if constexpr (Rop == RasterOp::SrcAnd)
            pixels = _mm256_and_si256(pixels, _mm256_loadu_si256(at));
        _mm256_storeu_si256(at, pixels);
    }
    lookUpRow<Rop>(src + x, dst + x, width - x, colours);
}

template<RasterOp Rop>
auto rowLookUp()
{
    return __builtin_cpu_supports("avx2") ? gatherRow<Rop> : lookUpRow<Rop>;
}
#else
template<RasterOp Rop>
auto rowLookUp()
{
    return lookUpRow<Rop>;
}
#endif

void copyIndexedRows(const QImage &picture, QPoint from, QImage &target, const QRect &to, RasterOp rop)
{
    // Every index a row may hold has a colour: one the table lacks is black,
    // as a picture shows it.
    const QList<QRgb> table = picture.colorTable();
    const auto known = static_cast<std::size_t>(std::min<qsizetype>(table.size(), 256));
    std::array<QRgb, 256> colours;
    std::memcpy(colours.data(), table.constData(), known * sizeof(QRgb));
    std::fill(colours.begin() + static_cast<std::ptrdiff_t>(known), colours.end(), 0xff000000U);
    const auto lookUp = rop == RasterOp::SrcAnd ? rowLookUp<RasterOp::SrcAnd>() : rowLookUp<RasterOp::SrcCopy>();
    // The rows' addresses from their first: scanLine() would look again
    // at every row whether the buffer is shared.
    const uchar *src = picture.constScanLine(from.y()) + from.x();
    uchar *dst = target.scanLine(to.y()) + to.x() * static_cast<int>(sizeof(QRgb));
    const qsizetype srcStride = picture.bytesPerLine();
    const qsizetype dstStride = target.bytesPerLine();
    const auto width = static_cast<std::size_t>(to.width());
    for (int row = 0; row < to.height(); ++row) {
        lookUp(src, reinterpret_cast<QRgb *>(dst), width, colours.data());
        src += srcStride;
        dst += dstStride;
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

// More paintings than this, and a buffer costs less than drawing them all
// again at every paint.
constexpr std::size_t MostPaintings = 64;

// The surface is shown in bands of at most this many pixels, small enough
// to be made on the heap, where each band reuses the last one's memory.
constexpr int ShownBandPixels = 8192;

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
        m_paintings.clear();
        return;
    }
    if (size == m_size)
        return;
    m_size = size;
    if (m_pixels.isNull()) {
        // What lies beyond the new size is gone, as it would be from a
        // buffer cut to it.
        const QRect kept(QPoint(0, 0), size);
        for (Painting &painting : m_paintings) {
            const QRect inside = painting.to.intersected(kept);
            painting.from += inside.topLeft() - painting.to.topLeft();
            painting.to = inside;
        }
        std::erase_if(m_paintings, [](const Painting &painting) { return painting.to.isEmpty(); });
        return;
    }
    // A new buffer shows the background as a fresh surface would, with
    // what was drawn so far kept on top of it.
    QImage grown = composed();
    copyCorner(m_pixels, grown);
    m_pixels = grown;
}

QImage Surface::composed() const
{
    QImage pixels(m_size, QImage::Format_RGB32);
    compose(pixels, QPoint(0, 0));
    return pixels;
}

void Surface::compose(QImage &target, QPoint origin) const
{
    const QRect area(origin, target.size());
    const QRect picture = m_picture.image().rect().intersected(area);
    // The colour shows only where the picture does not reach.
    if (picture != area)
        target.fill(m_backColor);
    if (!picture.isEmpty())
        copyRows(m_picture.image(), picture.topLeft(), target, picture.translated(-origin), RasterOp::SrcCopy);
    for (const Painting &painting : m_paintings) {
        const QRect part = painting.to.intersected(area);
        if (!part.isEmpty())
            copyRows(painting.source, painting.from + (part.topLeft() - painting.to.topLeft()), target,
                     part.translated(-origin), painting.rop);
    }
}

QImage &Surface::ensureBuffer() const
{
    if (m_pixels.isNull() && !m_size.isEmpty()) {
        m_pixels = composed();
        m_paintings.clear();
    }
    return m_pixels;
}

void Surface::show(QPainter &painter, QPoint at, const QRect &part) const
{
    const QRect shown = part.intersected(QRect(QPoint(0, 0), m_size));
    if (shown.isEmpty())
        return;
    at += shown.topLeft() - part.topLeft();
    if (!m_pixels.isNull()) {
        drawInBands(painter, at, m_pixels, shown);
        return;
    }
    const int rows = std::clamp(ShownBandPixels / shown.width(), 1, std::min(MostRowsInABand, shown.height()));
    QImage band(shown.width(), rows, QImage::Format_RGB32);
    for (int top = 0; top < shown.height(); top += rows) {
        compose(band, shown.topLeft() + QPoint(0, top));
        painter.drawImage(at + QPoint(0, top), band, QRect(0, 0, shown.width(), std::min(rows, shown.height() - top)));
    }
}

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
    Painting painting = picture.image().rect().contains(source)
        ? Painting{picture.image(), source.topLeft() + cut, reached, area.rop}
        : Painting{sourceBeyondPicture(picture, source, m_backColor), cut, reached, area.rop};
    if (m_pixels.isNull())
        keep(std::move(painting));
    else
        copyRows(painting.source, painting.from, m_pixels, painting.to, painting.rop);
    changed(reached);
    return true;
}

void Surface::keep(Painting painting)
{
    // What a copy covers whole no longer shows.
    if (painting.rop == RasterOp::SrcCopy)
        std::erase_if(m_paintings, [&](const Painting &earlier) { return painting.to.contains(earlier.to); });
    if (bringsBackThePicture(painting)
        && std::none_of(m_paintings.begin(), m_paintings.end(),
                        [&](const Painting &earlier) { return earlier.to.intersects(painting.to); }))
        return;
    m_paintings.push_back(std::move(painting));
    if (m_paintings.size() > MostPaintings)
        ensureBuffer();
}

// A copy of the surface's own picture to the place it starts at: where
// nothing else is drawn, that is what the surface shows already.
bool Surface::bringsBackThePicture(const Painting &painting) const
{
    return painting.rop == RasterOp::SrcCopy && painting.from == painting.to.topLeft()
        && painting.source.cacheKey() == m_picture.image().cacheKey();
}

void Surface::changed(const QRect &rect)
{
    if (m_damaged)
        m_damaged(rect);
}

} // namespace display
