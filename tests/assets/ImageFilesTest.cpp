// The generator's own encoders: what they write decodes back to exactly the
// pixels they were given, including the cases small sprites never reach (a
// full LZW table, long runs, odd literal stretches).
#include "CaseNames.h"
#include "ImageFiles.h"
#include "PixelGrid.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

using casenames::PrintTo;

QImage decode(const QByteArray &bytes, int index = 0)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    for (int i = 0; i < index; ++i)
        reader.jumpToNextImage();
    return reader.read();
}

bool samePixels(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Repeatable noise over `colours` distinct colours, with white runs mixed in
// so both run and literal stretches occur.
QImage noise(int width, int height, int colours)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::uint32_t state = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            const int c = static_cast<int>((state >> 16) % static_cast<std::uint32_t>(colours));
            const bool run = (x / 9 + y) % 4 == 0;
            image.setPixel(x, y, run ? qRgb(255, 255, 255) : qRgb(c, 255 - c, (c * 7) % 256));
        }
    return image;
}

struct EncoderCase
{
    const char *name;
    QByteArray (*encode)(const QImage &);
    QImage image;
};

class RoundTrip : public ::testing::TestWithParam<EncoderCase>
{
};

TEST_P(RoundTrip, DecodesToTheSamePixels)
{
    const EncoderCase &c = GetParam();
    const QImage decoded = decode(c.encode(c.image));
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.size(), c.image.size());
    EXPECT_TRUE(samePixels(decoded, c.image));
    EXPECT_FALSE(decoded.hasAlphaChannel());
}

const pixelgrid::Grid Tiny = {
    "WWWKKKW",
    "WRGBWWW",
    "KKKKKKK",
};

INSTANTIATE_TEST_SUITE_P(
    Encoders, RoundTrip,
    ::testing::Values(EncoderCase{"Rle8Tiny", assetgen::encodeRle8Bmp, pixelgrid::imageFromGrid(Tiny)},
                      EncoderCase{"Rle8Noise", assetgen::encodeRle8Bmp, noise(301, 97, 255)},
                      EncoderCase{"Rgb24OddWidth", assetgen::encodeRgb24Bmp, noise(19, 23, 250)},
                      EncoderCase{"GifTiny", assetgen::encodeGif, pixelgrid::imageFromGrid(Tiny)},
                      // Large and varied enough to fill the 4096-entry table
                      // several times over.
                      EncoderCase{"GifFullTable", assetgen::encodeGif, noise(320, 240, 255)}),
    casenames::byName);

TEST(Encoders, RefuseMoreColoursThanThePaletteHolds)
{
    const QImage tooMany = noise(64, 64, 256); // 256 noise colours plus white
    EXPECT_THROW(assetgen::encodeGif(tooMany), std::runtime_error);
    EXPECT_THROW(assetgen::encodeRle8Bmp(tooMany), std::runtime_error);
}

TEST(Encoders, IconKeepsBothImagesAndTheirMask)
{
    QImage big(32, 32, QImage::Format_ARGB32);
    big.fill(Qt::transparent);
    QImage small(16, 16, QImage::Format_ARGB32);
    small.fill(Qt::transparent);
    for (int i = 4; i < 12; ++i) {
        big.setPixel(i, i, qRgb(0, 0, 255));
        small.setPixel(i, 15 - i, qRgb(255, 255, 255));
    }
    const QByteArray bytes = assetgen::encodeIco({big, small});
    const QImage first = decode(bytes, 0);
    const QImage second = decode(bytes, 1);
    ASSERT_EQ(first.size(), QSize(32, 32));
    ASSERT_EQ(second.size(), QSize(16, 16));
    EXPECT_EQ(first.convertToFormat(QImage::Format_ARGB32), big);
    EXPECT_EQ(second.convertToFormat(QImage::Format_ARGB32), small);
}

TEST(Encoders, SamePixelsGiveTheSameBytes)
{
    const QImage image = noise(40, 30, 200);
    EXPECT_EQ(assetgen::encodeGif(image), assetgen::encodeGif(image.copy()));
    EXPECT_EQ(assetgen::encodeRle8Bmp(image), assetgen::encodeRle8Bmp(image.copy()));
}

} // namespace
