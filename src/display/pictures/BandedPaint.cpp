// SPDX-License-Identifier: MIT
#include "display/pictures/BandedPaint.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <algorithm>

namespace display {

namespace {

// Less than Qt hands to its thread pool: it converts a picture of 128K
// pixels or more there (and blends 96 rows or more there, MostRowsInABand).
constexpr int BandPixels = 32768;

} // namespace

void drawInBands(QPainter &painter, const QPoint &target, const QImage &image, const QRect &source)
{
    if (source.isEmpty())
        return;
    const int rows = std::clamp(BandPixels / source.width(), 1, MostRowsInABand);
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
