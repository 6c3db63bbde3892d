#pragma once

#include <QByteArray>
#include <QImage>

// Encoders for the file formats the game's pictures are stored in. Each one
// writes the same bytes for the same pixels, so the committed pictures can be
// regenerated exactly. All of them keep pixels opaque except the icon, whose
// mask is taken from the alpha channel.
namespace assetgen {

// An 8-bit bitmap, run-length encoded (BI_RLE8), with a 256-entry palette
// made from the picture's own colours. The picture must use at most 256.
QByteArray encodeRle8Bmp(const QImage &image);

// A 24-bit uncompressed bitmap.
QByteArray encodeRgb24Bmp(const QImage &image);

// A GIF with a full 256-entry colour table and no transparent entry. The
// picture must use at most 256 colours.
QByteArray encodeGif(const QImage &image);

// An icon file holding the given images (each at most 256 square), stored as
// 4 bits per pixel over a 16-colour palette with an AND mask: a pixel whose
// alpha is 0 is transparent, every other pixel opaque. All opaque colours of
// one image must fit in 16.
QByteArray encodeIco(const QList<QImage> &images);

// A baseline JPEG at the given quality.
QByteArray encodeJpeg(const QImage &image, int quality);

} // namespace assetgen
