// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>

// Encoders for the file formats of the pictures: bitmaps, which the game
// reads, and PNGs, which the desktop's icon themes take. Qt decodes both by
// itself without an image-format plugin. Each one writes the same bytes for
// the same pixels, so the committed pictures can be regenerated exactly.
// All of them keep pixels opaque except the icons', whose transparency is
// taken from the alpha channel.
namespace assetgen {

// An 8-bit uncompressed bitmap with a 256-entry palette made from the
// picture's own colours, its rows top-down. The picture must use at most
// 256. The game shows it where it lies, among its resources if stored
// uncompressed or in the bytes it unpacks to, with nothing decoded
// (display::Picture).
QByteArray encodeIndexed8Bmp(const QImage &image);

// A PNG: 24-bit colour for an opaque picture, a palette for an indexed one
// (with a transparency entry where the palette has one).
QByteArray encodePng(const QImage &image);

// An icon picture as a 32-bit bitmap with an alpha channel, of at most 16
// opaque colours: a pixel whose alpha is 0 is transparent (and black), every
// other pixel opaque, as an icon's mask has it. Its rows are top-down, so
// stored uncompressed the game shows it where it lies.
QByteArray encodeIconBmp(const QImage &image);

} // namespace assetgen
