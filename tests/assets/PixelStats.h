// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <ostream>

// Small measurements over decoded pictures and their stored bytes, shared by
// the picture and sprite rule tests.
namespace pixelstats {

inline bool isPureWhite(QRgb c)
{
    return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255;
}

// All three channels above 204: too light for anything but the surround.
inline bool isNearWhite(QRgb c)
{
    return qRed(c) > 204 && qGreen(c) > 204 && qBlue(c) > 204;
}

inline double luminance(QRgb c)
{
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

inline double whiteShare(const QImage &image, QRect area = {})
{
    const QRect r = area.isNull() ? image.rect() : area & image.rect();
    long white = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isPureWhite(image.pixel(x, y)))
                ++white;
    return static_cast<double>(white) / (static_cast<double>(r.width()) * r.height());
}

// Drawn on purpose, not white or the palest tint of a wash behind it.
inline bool isInk(QRgb c)
{
    return std::min({qRed(c), qGreen(c), qBlue(c)}) < 225;
}

// The bounding box of the ink in `area`.
inline QRect inkBounds(const QImage &image, QRect area)
{
    QRect box;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

inline QByteArray resourceBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline std::uint32_t littleEndian(const QByteArray &bytes, int at, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
    return v;
}

// What a Windows bitmap's headers say about its pixels.
struct BitmapHeader
{
    int bitsPerPixel = 0;
    int compression = -1; // 0 none, 1 RLE8, 3 channel masks
    bool topDown = false; // rows stored from the top (a negative height)

    bool operator==(const BitmapHeader &) const = default;
};

// A bitmap whose rows lie as an 8-bit QImage's do, which the game shows
// where they lie: 8 bits a pixel, uncompressed, rows from the top.
inline constexpr BitmapHeader PlainTopDownIndexed{8, 0, true};

inline void PrintTo(const BitmapHeader &header, std::ostream *out)
{
    *out << header.bitsPerPixel << " bits a pixel, compression " << header.compression
         << (header.topDown ? ", rows from the top" : ", rows from the bottom");
}

inline BitmapHeader bitmapHeader(const QByteArray &bytes)
{
    if (bytes.size() < 54 || !bytes.startsWith("BM"))
        return {};
    return {static_cast<int>(littleEndian(bytes, 28, 2)), static_cast<int>(littleEndian(bytes, 30, 4)),
            static_cast<std::int32_t>(littleEndian(bytes, 22, 4)) < 0};
}

} // namespace pixelstats
