// SPDX-License-Identifier: MIT
#include "BandedPaint.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <algorithm>

namespace display {

namespace {

// Fewer pixels than Qt hands to its thread pool.
constexpr int BandPixels = 32768;

} // namespace

// Draws the source rectangle of image at target in horizontal bands of at most BandPixels pixels,
// at least one row each: a 1000-pixel-wide source gets 32 rows per band, so 100 rows go out as 32,
// 32, 32 and 4, each band shifted down by its own offset. Indexed8 bands are copied out before
// drawing; an empty source draws nothing.
void drawInBands(QPainter &painter, const QPoint &target, const QImage &image, const QRect &source)
{
    if (source.isEmpty())
        return;
    const int rows = std::max(1, BandPixels / source.width());
    for (int top = 0; top < source.height(); top += rows) {
        const QRect band(source.left(), source.top() + top, source.width(), std::min(rows, source.height() - top));
        const QPoint at = target + QPoint(0, top);
        if (image.format() == QImage::Format_Indexed8)
            painter.drawImage(at, image.copy(band));
        else
            painter.drawImage(at, image, band);
    }
}

} // namespace display
