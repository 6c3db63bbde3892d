// The picture surface's sizes and its persistent buffer.
#include "SurfaceFixture.h"
#include "display/DisplayError.h"

using pixelgrid::Grid;

TEST(PictureBox, ScaleSizeIsTheOuterSizeLessTheBorder)
{
    SurfaceFixture plain(pixelgrid::filled(6, 4, 'W'));
    EXPECT_FLOAT_EQ(plain.surface->scaleWidth(), 6);
    EXPECT_FLOAT_EQ(plain.surface->scaleHeight(), 4);

    SurfaceFixture bordered(pixelgrid::filled(6, 4, 'W'), true);
    // An 8-pixel outer width around a 6-pixel inside leaves one pixel of border on each side, at
    // 15 twips per pixel: 8 * 15 = 120 twips.
    EXPECT_FLOAT_EQ(bordered.surface->width(), 8 * 15);
    EXPECT_FLOAT_EQ(bordered.surface->scaleWidth(), 6);
    EXPECT_FLOAT_EQ(bordered.surface->scaleHeight(), 4);
}

TEST(PictureBox, SizeIsSetInTwipsAndRoundedToWholePixels)
{
    SurfaceFixture f(pixelgrid::filled(6, 4, 'W'));
    // 5285 / 15 = 352.33 is rounded to 352, so the width reads back as 352 * 15 = 5280 twips, not
    // the 5285 that was set.
    f.surface->setWidth(5285);  // 352.33 pixels
    f.surface->setHeight(5295); // 353 pixels
    EXPECT_FLOAT_EQ(f.surface->scaleWidth(), 352);
    EXPECT_FLOAT_EQ(f.surface->scaleHeight(), 353);
    EXPECT_FLOAT_EQ(f.surface->width(), 352 * 15);
}

TEST(PictureBox, NegativeSizeIsRefusedAndChangesNothing)
{
    SurfaceFixture f(pixelgrid::filled(6, 4, 'W'));
    // A whole and a fractional negative are both refused, and the size stays 6 x 4 afterwards,
    // while a width of zero is accepted.
    EXPECT_THROW(f.surface->setWidth(-15), display::DisplayError);
    EXPECT_THROW(f.surface->setHeight(-0.5f), display::DisplayError);
    EXPECT_FLOAT_EQ(f.surface->scaleWidth(), 6);
    EXPECT_FLOAT_EQ(f.surface->scaleHeight(), 4);
    f.surface->setWidth(0);
    EXPECT_FLOAT_EQ(f.surface->scaleWidth(), 0);
}

TEST(PictureBox, BufferStartsAsTheBackgroundPicture)
{
    const Grid background = {"RGB", "KWd"};
    SurfaceFixture f(background);
    EXPECT_EQ(f.shown(), background);
    EXPECT_EQ(pixelgrid::gridFromImage(f.surface->picture().image()), background);
}

TEST(PictureBox, GrowingKeepsTheDrawingAndShowsBackgroundBeyondIt)
{
    SurfaceFixture f({"WW", "WW"});
    // The black pixel is drawn before the surface grows to 4 x 3, so the growth has to carry the
    // drawn buffer over rather than start again from the picture.
    f.surface->paintPicture(pixelgrid::pictureFromGrid({"K"}), 1, 1);
    f.surface->setWidth(4 * 15);
    f.surface->setHeight(3 * 15);
    // Cyan is the surface's background colour, beyond the 2 x 2 picture.
    EXPECT_EQ(f.shown(), (Grid{"WWcc", "WKcc", "cccc"}));
    // The picture itself is unchanged by drawing.
    EXPECT_EQ(pixelgrid::gridFromImage(f.surface->picture().image()), (Grid{"WW", "WW"}));
}
