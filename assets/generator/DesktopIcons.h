// SPDX-License-Identifier: MIT
#pragma once

#include "AssetFiles.h"

#include <QImage>

#include <vector>

// The program icon for desktop menus and launchers: PNGs in the hicolor icon
// theme's layout, every size a whole-number enlargement of a drawing made for
// a small size, so the pixel art stays crisp. Paths are relative to the
// assets folder: "icons/hicolor/<n>x<n>/apps/<id>.png".
namespace assetgen {

// The name desktop entries and the metainfo refer to the icon by.
inline constexpr char DesktopIconName[] = "io.github.hopsel.Hopsel";

// How one theme size is made: drawn at `drawnAt` pixels, then each pixel
// repeated `factor` times in both directions.
struct DesktopIconSize
{
    int size;
    int drawnAt;
    int factor;
};

// 16, 24 and 32 are drawn for their size; 48 is the 24 doubled, 64, 128 and
// 256 the 32 enlarged two, four and eight times.
inline constexpr DesktopIconSize DesktopIconSizes[] = {
    {16, 16, 1}, {24, 24, 1}, {32, 32, 1}, {48, 24, 2}, {64, 32, 2}, {128, 32, 4}, {256, 32, 8}};

// Each pixel of `image` becomes a `factor` x `factor` block of the same
// colour: no pixel of the result is a blend.
QImage enlargeByWholeFactor(const QImage &image, int factor);

std::vector<AssetFile> renderDesktopIcons();

} // namespace assetgen
