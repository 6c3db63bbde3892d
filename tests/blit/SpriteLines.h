// SPDX-License-Identifier: MIT
#pragma once

#include "support/CaseNames.h"
#include "support/PixelGrid.h"
#include "support/SurfacePool.h"

#include <QImage>
#include <limits>
#include <ostream>
#include <string>

// Surfaces for the blitter's tests, made in a SurfacePool.
//
// A numbered sprite has a colour of its own for every pixel: red is the
// source column, green the source row and blue 0x80 marks it as sprite, so
// a test reads back which source pixel landed where. The sprite is never
// magenta, the blitter's transparent colour. Blank surfaces are dark blue.
//
// The tables run each case along either axis: a horizontal case lays the
// sprite out as `length` columns by 3 rows and reads destination row 1, a
// vertical case turns the same case on its side. describeLine() writes what
// a line shows as runs "destFirst-destLast:srcFirst-srcLast", so
// "0-19:10-29, 90-99:0-9" reads: destination pixels 0..19 show source
// pixels 10..29 and 90..99 show 0..9; an empty text means nothing landed.
namespace spritelines {

enum class Axis { Horizontal, Vertical };

// How test names and failure messages call an axis (see CaseNames.h).
inline const char *caseName(Axis axis)
{
    return axis == Axis::Horizontal ? "Horizontal" : "Vertical";
}
using casenames::PrintTo;

// Across the tested axis, every sprite and surface is this wide.
constexpr int crossSize = 3;
// The blitter's transparent colour, as its callers give it (0x00BBGGRR).
constexpr int Magenta = 0xFF00FF;
// The ends of int, where the blitter's sums overflow.
constexpr int Min = std::numeric_limits<int>::min();
constexpr int Max = std::numeric_limits<int>::max();
// The destination line is one pixel longer than the usual clip of 100, so
// a cut or a copy made by the clip shows apart from the surface's own edge.
constexpr int destLength = 101;
constexpr QRgb blank = qRgb(0, 0, 0x20);

inline QRgb numbered(int column, int row)
{
    return qRgb(column, row, 0x80);
}

// A surface `along` pixels along the axis and crossSize across it.
inline QSize lineSize(Axis axis, int along)
{
    return axis == Axis::Horizontal ? QSize(along, crossSize) : QSize(crossSize, along);
}

inline int numberedSurface(SurfacePool &surfaces, QSize size)
{
    QImage pixels(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            pixels.setPixel(x, y, numbered(x, y));
    return surfaces.add(pixels);
}

inline int blankSurface(SurfacePool &surfaces, QSize size)
{
    QImage pixels(size, QImage::Format_RGB32);
    pixels.fill(blank);
    return surfaces.add(pixels);
}

inline int gridSurface(SurfacePool &surfaces, const pixelgrid::Grid &grid)
{
    return surfaces.add(pixelgrid::imageFromGrid(grid));
}

// The runs of source pixels along the middle line of the surface. A pixel
// from another source line than the middle one, or of a colour no sprite
// has, shows as "?" so that it breaks any expected text.
inline std::string describeLine(const QImage &surface, Axis axis)
{
    const bool horizontal = axis == Axis::Horizontal;
    const int length = horizontal ? surface.width() : surface.height();
    std::string text;
    int runStart = -1; // destination position where the current run began
    int runSource = 0; // its first source position
    const auto closeRun = [&](int end) {
        if (runStart < 0)
            return;
        if (!text.empty())
            text += ", ";
        text += std::to_string(runStart) + "-" + std::to_string(end - 1) + ":"
                + std::to_string(runSource) + "-" + std::to_string(runSource + end - 1 - runStart);
        runStart = -1;
    };
    for (int pos = 0; pos < length; ++pos) {
        const QRgb pixel = horizontal ? surface.pixel(pos, 1) : surface.pixel(1, pos);
        if ((pixel & RGB_MASK) == (blank & RGB_MASK)) {
            closeRun(pos);
            continue;
        }
        const int along = horizontal ? qRed(pixel) : qGreen(pixel);
        const int across = horizontal ? qGreen(pixel) : qRed(pixel);
        if (qBlue(pixel) != 0x80 || across != 1) {
            closeRun(pos);
            if (!text.empty())
                text += ", ";
            text += std::to_string(pos) + ":?";
            continue;
        }
        if (runStart >= 0 && along != runSource + pos - runStart)
            closeRun(pos);
        if (runStart < 0) {
            runStart = pos;
            runSource = along;
        }
    }
    closeRun(length);
    return text;
}

} // namespace spritelines
