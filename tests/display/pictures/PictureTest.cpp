// SPDX-License-Identifier: MIT
#include "display/pictures/Picture.h"
#include "display/pictures/Surface.h"

#include "support/CaseNames.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

using display::Picture;
using display::RasterOp;

// Each k below 343 gets its own colour, because (k % 7, k / 7 % 7, k / 49) never repeats there;
// for example k = 50 gives qRgb(36, 0, 41).
QRgb tableColour(int k)
{
    return qRgb(k % 7 * 36, k / 7 % 7 * 36, k / 49 * 40 + 1);
}

// A picture of exactly `colours` different colours, one a pixel from the
// top left, the rest of its pixels the first colour again.
QImage pictureWithColours(int colours, QImage::Format format = QImage::Format_RGB32)
{
    // 32 x 16 gives 512 pixels, so up to 511 extra colours fit; colour k sits at (k % 32, k / 32),
    // so k = 257 lands at (1, 8).
    QImage image(32, 16, format);
    image.fill(tableColour(0));
    for (int k = 1; k < colours; ++k)
        image.setPixel(k % 32, k / 32, tableColour(k));
    return image;
}

QImage eightBitPicture(bool opaque)
{
    QImage image(3, 2, QImage::Format_Indexed8);
    // Entry 0 is opaque or fully transparent and entry 2 is half transparent, so the kept picture
    // has to drop alpha that the table carries.
    image.setColorTable({qRgba(10, 20, 30, opaque ? 255 : 0), qRgb(200, 100, 0), qRgba(0, 0, 0, 128)});
    const uchar indices[2][3] = {{0, 1, 2}, {2, 1, 0}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, indices[y][x]);
    }
    return image;
}

// What a picture is made from, and the form it is kept in.
struct PictureFormCase
{
    const char *name;
    std::function<QImage()> image;
    QImage::Format kept;
};

class PictureFormTest : public ::testing::TestWithParam<PictureFormCase>
{
};

// Whatever the form, every pixel is the source's colour, opaque.
TEST_P(PictureFormTest, KeptInTheLeastMemoryWithTheSamePixels)
{
    // Each case builds its source once, so the picture and the pixel loop below compare the same
    // image.
    const QImage source = GetParam().image();
    const Picture picture(source);
    EXPECT_EQ(picture.image().format(), GetParam().kept);
    ASSERT_EQ(picture.image().size(), source.size());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x)
            ASSERT_EQ(picture.image().pixel(x, y), source.pixel(x, y) | 0xff000000U) << "at " << x << ", " << y;
    }
}

// Up to 256 distinct colours are kept as 8-bit whatever the source format, 24-bit and ARGB
// included; 257 colours fall back to RGB32.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureFormTest,
    ::testing::Values(PictureFormCase{"FewColours", [] { return pictureWithColours(7); }, QImage::Format_Indexed8},
                      PictureFormCase{"AsManyColoursAsATableHolds", [] { return pictureWithColours(256); }, QImage::Format_Indexed8},
                      PictureFormCase{"OneColourMore", [] { return pictureWithColours(257); }, QImage::Format_RGB32},
                      PictureFormCase{"TwentyFourBit", [] { return pictureWithColours(7, QImage::Format_RGB888); },
                               QImage::Format_Indexed8},
                      PictureFormCase{"EightBitOpaque", [] { return eightBitPicture(true); }, QImage::Format_Indexed8},
                      PictureFormCase{"EightBitWithAlphaInItsTable", [] { return eightBitPicture(false); },
                               QImage::Format_Indexed8},
                      PictureFormCase{"WithAnAlphaChannel", [] { return pictureWithColours(5, QImage::Format_ARGB32); },
                               QImage::Format_Indexed8}),
    casenames::byName);

TEST(PictureForm, NullStaysNull)
{
    EXPECT_TRUE(Picture(QImage()).isNull());
}

// Both forms paint their own pixels, copied and ANDed onto the surface.
struct FormPaintCase
{
    const char *name;
    int colours;
    RasterOp rop;
};

class PictureFormPaintTest : public ::testing::TestWithParam<FormPaintCase>
{
};

TEST_P(PictureFormPaintTest, PaintsItsOwnPixels)
{
    const QImage source = pictureWithColours(GetParam().colours);
    const QColor back(0x5a, 0xf0, 0x3c);
    // The surface starts from a null picture, so after resizing every pixel is the background,
    // which the check beside the picture relies on.
    display::Surface surface(Picture(), back);
    surface.resize(QSize(40, 20));
    // With only the rop given, the area defaults to the whole picture; at (3, 2) its 32 x 16
    // pixels fit inside the 40 x 20 surface.
    surface.paintPicture(Picture(source), 3, 2, {.rop = GetParam().rop});
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            // SrcAnd combines the bits of both colours: back 0xff5af03c ANDed with 0xff000001
            // gives 0xff000000.
            const QRgb expected =
                GetParam().rop == RasterOp::SrcAnd ? (back.rgb() & source.pixel(x, y)) : source.pixel(x, y);
            ASSERT_EQ(surface.pixels().pixel(x + 3, y + 2), expected) << "at " << x << ", " << y;
        }
    }
    EXPECT_EQ(surface.pixels().pixel(2, 2), back.rgb()) << "beside the picture";
}

// 7 colours keep the picture 8-bit and 300 force 32-bit, by the form cases above, so each form is
// painted both ways.
INSTANTIATE_TEST_SUITE_P(Cases, PictureFormPaintTest,
                         ::testing::Values(FormPaintCase{"EightBitCopied", 7, RasterOp::SrcCopy},
                                           FormPaintCase{"EightBitAnded", 7, RasterOp::SrcAnd},
                                           FormPaintCase{"ThirtyTwoBitCopied", 300, RasterOp::SrcCopy},
                                           FormPaintCase{"ThirtyTwoBitAnded", 300, RasterOp::SrcAnd}),
                         casenames::byName);

// An 8-bit picture's part starting at any column and of any width: its
// pixels go through the colour table in groups of eight where the
// processor can, and one by one for the rest of a row.
struct EightBitPartCase
{
    const char *name;
    int left;
    int width;
    RasterOp rop;
};

class EightBitPartTest : public ::testing::TestWithParam<EightBitPartCase>
{
};

TEST_P(EightBitPartTest, EveryPixelThroughTheTable)
{
    // 256 colours is the most an 8-bit table holds, so the picture stays 8-bit while every pixel
    // of the first rows has its own table entry.
    const QImage source = pictureWithColours(256);
    const Picture picture(source);
    ASSERT_EQ(picture.image().format(), QImage::Format_Indexed8);
    const QColor back(0x5a, 0xf0, 0x3c);
    display::Surface surface(Picture(), back);
    surface.resize(QSize(40, 20));
    const auto [name, left, width, rop] = GetParam();
    // Source columns left to left + width of rows 0 to 8 land with their corner at (1, 1), so
    // source (left + x, y) should appear at (x + 1, y + 1).
    surface.paintPicture(picture, 1, 1,
                         {.x2 = static_cast<float>(left), .y2 = 0, .width2 = static_cast<float>(width),
                          .height2 = 9, .rop = rop});
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb own = source.pixel(left + x, y);
            ASSERT_EQ(surface.pixels().pixel(x + 1, y + 1), rop == RasterOp::SrcAnd ? (back.rgb() & own) : own)
                << "at " << x << ", " << y;
        }
    }
    // The column just past the part must still be background, which catches a group of eight that
    // writes beyond the requested width.
    EXPECT_EQ(surface.pixels().pixel(width + 1, 1), back.rgb()) << "right of the part";
}

// Widths 32, 27, 9 and 7 from columns 0, 3, 5 and 6 give whole groups only, groups with three left
// over, one group plus one, and no full group.
INSTANTIATE_TEST_SUITE_P(Cases, EightBitPartTest,
                         ::testing::Values(EightBitPartCase{"WholeRowsCopied", 0, 32, RasterOp::SrcCopy},
                                           EightBitPartCase{"WholeRowsAnded", 0, 32, RasterOp::SrcAnd},
                                           EightBitPartCase{"GroupsAndThreeCopied", 3, 27, RasterOp::SrcCopy},
                                           EightBitPartCase{"GroupsAndThreeAnded", 3, 27, RasterOp::SrcAnd},
                                           EightBitPartCase{"OneGroupAndOneCopied", 5, 9, RasterOp::SrcCopy},
                                           EightBitPartCase{"LessThanAGroupAnded", 6, 7, RasterOp::SrcAnd}),
                         casenames::byName);

} // namespace
