// SPDX-License-Identifier: MIT
#pragma once

class QImage;
class QPainter;
class QPoint;
class QRect;

namespace display {

// The most rows a band may have: Qt blends 96 rows or more on a pool of
// threads it starts for that.
inline constexpr int MostRowsInABand = 64;

// Draws the `source` part of `image` with its top-left corner at `target`,
// in bands of rows. Given a large picture at once, Qt converts or blends it
// on a pool of threads it starts for that, and turns an 8-bit picture into
// a whole 32-bit copy first: two threads and their memory for the rest of
// the game, and the copy at every paint, for drawing what one thread draws
// in a moment band by band.
void drawInBands(QPainter &painter, const QPoint &target, const QImage &image, const QRect &source);

} // namespace display
