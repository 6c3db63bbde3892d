// SPDX-License-Identifier: MIT
// The generator's own encoders: what they write decodes back to exactly the
// pixels they were given, including the cases small sprites never reach
// (long runs, odd literal stretches, odd row widths).
#include "ImageFiles.h"
#include "support/CaseNames.h"
#include "support/PixelGrid.h"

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
    ::testing::Values(EncoderCase{"Indexed8Tiny", assetgen::encodeIndexed8Bmp, pixelgrid::imageFromGrid(Tiny)},
                      EncoderCase{"Indexed8OddWidth", assetgen::encodeIndexed8Bmp, noise(301, 97, 255)},
                      EncoderCase{"PngTiny", assetgen::encodePng, pixelgrid::imageFromGrid(Tiny)},
                      // Far more colours than any palette holds.
                      EncoderCase{"PngFullColour", assetgen::encodePng, noise(321, 97, 256 * 256)}),
    casenames::byName);

TEST(Encoders, RefuseMoreColoursThanThePaletteHolds)
{
    const QImage tooMany = noise(64, 64, 256); // 256 noise colours plus white
    EXPECT_THROW(assetgen::encodeIndexed8Bmp(tooMany), std::runtime_error);
    EXPECT_THROW(assetgen::encodeIconBmp(noise(16, 16, 16)), std::runtime_error); // 16 plus white
}

// The icon keeps its colours where alpha is not 0 and is transparent where
// it is, whatever colour the transparent pixels had.
TEST(Encoders, IconBmpKeepsColoursAndTransparency)
{
    QImage image = pixelgrid::imageFromGrid(Tiny).convertToFormat(QImage::Format_ARGB32);
    QImage expected = image;
    for (int x = 0; x < image.width(); ++x) {
        image.setPixel(x, 0, qRgba(255, 0, 0, 0));
        expected.setPixel(x, 0, qRgba(0, 0, 0, 0));
    }
    image.setPixel(1, 1, qRgba(0, 0, 255, 128)); // half transparent counts as opaque
    expected.setPixel(1, 1, qRgb(0, 0, 255));
    const QImage decoded = decode(assetgen::encodeIconBmp(image));
    ASSERT_TRUE(decoded.hasAlphaChannel());
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), expected);
}

TEST(Encoders, SamePixelsGiveTheSameBytes)
{
    const QImage image = noise(40, 30, 200);
    EXPECT_EQ(assetgen::encodePng(image), assetgen::encodePng(image.copy()));
    EXPECT_EQ(assetgen::encodeIndexed8Bmp(image), assetgen::encodeIndexed8Bmp(image.copy()));
}

} // namespace
