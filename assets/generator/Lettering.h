// SPDX-License-Identifier: MIT
#pragma once

#include "PixelShapes.h"

#include <QPainterPath>
#include <QRect>
#include <QString>

// Text as hard-edged pixel masks, cut from the outlines of a font file so the
// result depends on the font's shapes alone, not on the machine's hinting or
// font configuration.
namespace assetgen::lettering {

// The fonts the pictures use, all from Debian's fonts-dejavu-core.
QString fontFile(const char *name);

// The outline of `text` set in the font at `fontPath`, baseline at y = 0.
QPainterPath textPath(const QString &fontPath, const QString &text, double pixelSize = 100);

// The outline slanted and shaken a little, as if lettered by hand: each point
// moves by a slow wave along the line and a small ripple.
QPainterPath handLettered(const QPainterPath &path, double slant, double wave, double ripple);

// The outline scaled and moved so that its pixels cover exactly the rows and
// columns of `box`, rendered as a mask of `size`.
Mask fitToBox(const QPainterPath &path, QRect box, QSize size);

// `text` in the game's own small pixel font (the lower-case letters the subtitles use, comma and space),
// drawn at twice its size with its diagonals smoothed, its top-left corner
// at `at`. Ascenders stand 12 rows above the baseline, descenders reach 4
// rows below it: 16 rows in all. Returns an empty mask for a character the
// font lacks.
Mask pixelText(const QString &text, QPoint at, QSize size);

// The width in pixels `pixelText` takes for `text`.
int pixelTextWidth(const QString &text);

// `mask` grown by one pixel all round (the four side-on neighbours).
Mask grown(const Mask &mask);

// The bounding box of the set pixels.
QRect bounds(const Mask &mask);

} // namespace assetgen::lettering
