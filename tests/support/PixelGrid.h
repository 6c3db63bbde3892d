// SPDX-License-Identifier: MIT
#pragma once

#include "display/pictures/Picture.h"

#include <QImage>
#include <map>
#include <string>
#include <vector>

// Tiny pictures written as ASCII grids, one character a pixel, so a test
// shows at a glance which pixel went where.
//   W white  K black  R red  G green  B blue  Y yellow  M magenta
//   g mid grey (0x808080)  d dark grey (0x404040)  c cyan
// Letters outside the table are errors; '?' in a read-back grid marks a
// colour the table does not know.
namespace pixelgrid {

using Grid = std::vector<std::string>;

inline const std::map<char, QRgb> &palette()
{
    static const std::map<char, QRgb> colours = {
        {'W', qRgb(255, 255, 255)}, {'K', qRgb(0, 0, 0)},       {'R', qRgb(255, 0, 0)},
        {'G', qRgb(0, 255, 0)},     {'B', qRgb(0, 0, 255)},     {'Y', qRgb(255, 255, 0)},
        {'M', qRgb(255, 0, 255)},   {'g', qRgb(128, 128, 128)}, {'d', qRgb(64, 64, 64)},
        {'c', qRgb(0, 255, 255)},
    };
    return colours;
}

inline QImage imageFromGrid(const Grid &grid)
{
    const int height = static_cast<int>(grid.size());
    const int width = height ? static_cast<int>(grid.front().size()) : 0;
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, palette().at(grid[static_cast<size_t>(y)][static_cast<size_t>(x)]));
    return image;
}

inline display::Picture pictureFromGrid(const Grid &grid)
{
    return display::Picture(imageFromGrid(grid));
}

inline char charFor(QRgb colour)
{
    for (const auto &[c, rgb] : palette()) {
        if ((rgb & 0xFFFFFF) == (colour & 0xFFFFFF))
            return c;
    }
    return '?';
}

inline Grid gridFromImage(const QImage &image)
{
    Grid grid;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x)
            row += charFor(image.pixel(x, y));
        grid.push_back(row);
    }
    return grid;
}

// A grid of `width` x `height` filled with one colour.
inline Grid filled(int width, int height, char c)
{
    return Grid(static_cast<size_t>(height), std::string(static_cast<size_t>(width), c));
}

} // namespace pixelgrid
