// SPDX-License-Identifier: MIT
// PaintPicture on a real surface: defaults, source rectangles, clipping,
// the background colour beyond the picture and the two raster operations,
// read back pixel by pixel.
#include "display/core/DisplayError.h"
#include "support/PaintCount.h"
#include "support/SurfaceFixture.h"

using display::RasterOp;
using pixelgrid::Grid;

namespace {

const Grid sprite = {
    "RG",
    "BK",
};

} // namespace

TEST(PaintPicture, DefaultsDrawTheWholePictureAtItsOwnSize)
{
    SurfaceFixture f(pixelgrid::filled(5, 4, 'W'));
    f.surface->paintPicture(pixelgrid::pictureFromGrid(sprite), 2, 1);
    EXPECT_EQ(f.shown(), (Grid{
                             "WWWWW",
                             "WWRGW",
                             "WWBKW",
                             "WWWWW",
                         }));
}

TEST(PaintPicture, SourceRectangleTakesPartOfThePicture)
{
    SurfaceFixture f(pixelgrid::filled(4, 3, 'W'));
    const auto picture = pixelgrid::pictureFromGrid({"RGBY", "KMgd"});
    // Columns 1..2 of row 1: "Mg".
    f.surface->paintPicture(picture, 0, 2, {.x2 = 1, .y2 = 1, .width2 = 2, .height2 = 1});
    EXPECT_EQ(f.shown(), (Grid{"WWWW", "WWWW", "MgWW"}));
}

TEST(PaintPicture, NothingIsDrawnOutsideTheSurface)
{
    SurfaceFixture f(pixelgrid::filled(3, 3, 'W'));
    const auto picture = pixelgrid::pictureFromGrid({"RGB", "KMg", "dYc"});
    f.surface->paintPicture(picture, -1, -1);
    f.surface->paintPicture(picture, 2, 2);
    EXPECT_EQ(f.shown(), (Grid{
                             "MgW",
                             "YcW",
                             "WWR",
                         }));
}

// A source rectangle inside the picture, cut by two edges of the surface:
// the part that lands on the surface keeps its place in the rectangle.
TEST(PaintPicture, SourceRectangleCutByTheEdgesKeepsItsPixelsInPlace)
{
    SurfaceFixture f(pixelgrid::filled(3, 2, 'W'));
    const auto picture = pixelgrid::pictureFromGrid({"RGBY", "KMgd"});
    // Columns 1..3 of both rows at (-1, 1): only "BY" of the first row shows.
    f.surface->paintPicture(picture, -1, 1,
                            {.x2 = 1.0f, .y2 = 0.0f, .width2 = 3.0f, .height2 = 2.0f, .rop = RasterOp::SrcAnd});
    EXPECT_EQ(f.shown(), (Grid{"WWW", "BYW"}));
}

TEST(PaintPicture, SrcAndCombinesEachChannelAndWhiteLeavesTheSurface)
{
    // Background: red, green, grey, white; the picture ANDs white, yellow,
    // cyan and black onto them.
    SurfaceFixture f({"RGgW"});
    f.surface->paintPicture(pixelgrid::pictureFromGrid({"WYcK"}), 0, 0, {.rop = RasterOp::SrcAnd});
    const QImage &buffer = f.surface->buffer();
    EXPECT_EQ(buffer.pixel(0, 0) & 0xFFFFFF, 0xFF0000u); // red & white
    EXPECT_EQ(buffer.pixel(1, 0) & 0xFFFFFF, 0x00FF00u); // green & yellow
    EXPECT_EQ(buffer.pixel(2, 0) & 0xFFFFFF, 0x008080u); // grey & cyan
    EXPECT_EQ(buffer.pixel(3, 0) & 0xFFFFFF, 0x000000u); // white & black
}

TEST(PaintPicture, SrcAndOfArbitraryChannelsIsTheBitwiseAnd)
{
    SurfaceFixture f({"W"});
    QImage background(1, 1, QImage::Format_RGB32);
    background.setPixel(0, 0, qRgb(0xF0, 0x5A, 0x3C));
    QImage frame(1, 1, QImage::Format_RGB32);
    frame.setPixel(0, 0, qRgb(0x3C, 0xFF, 0x99));
    f.surface->paintPicture(display::Picture(background), 0, 0);
    f.surface->paintPicture(display::Picture(frame), 0, 0, {.rop = RasterOp::SrcAnd});
    EXPECT_EQ(f.surface->buffer().pixel(0, 0) & 0xFFFFFF, 0x305A18u);
}

TEST(PaintPicture, SourceBeyondThePictureShowsTheBackgroundColour)
{
    // The fixture's background colour is cyan.
    SurfaceFixture f(pixelgrid::filled(4, 2, 'W'));
    const auto picture = pixelgrid::pictureFromGrid({"RG", "BK"});
    f.surface->paintPicture(picture, 0, 0, {.x2 = 0, .y2 = 0, .width2 = 4, .height2 = 2});
    EXPECT_EQ(f.shown(), (Grid{"RGcc", "BKcc"}));
}

// The play window's repair square near the left edge: beyond the picture
// and cut by the surface at once.
TEST(PaintPicture, SourceBeyondThePictureCutByTheSurfaceKeepsItsPlace)
{
    SurfaceFixture f(pixelgrid::filled(3, 2, 'W'));
    const auto picture = pixelgrid::pictureFromGrid({"RG", "BK"});
    f.surface->paintPicture(picture, -1, 0, {.x2 = 0, .y2 = 0, .width2 = 3, .height2 = 2, .rop = RasterOp::SrcAnd});
    EXPECT_EQ(f.shown(), (Grid{"GcW", "KcW"}));
}

TEST(PaintPicture, FractionalPlacesRoundToTheNearestPixelHalvesToEven)
{
    struct Case
    {
        float x;
        int column;
    };
    for (const Case c : {Case{0.4f, 0}, Case{0.6f, 1}, Case{1.5f, 2}, Case{2.5f, 2}}) {
        SurfaceFixture f(pixelgrid::filled(4, 1, 'W'));
        f.surface->paintPicture(pixelgrid::pictureFromGrid({"K"}), c.x, 0);
        std::string expected(4, 'W');
        expected[static_cast<size_t>(c.column)] = 'K';
        EXPECT_EQ(f.shown(), Grid{expected}) << "x = " << c.x;
    }
}

// The observer hears of each paint that changed the buffer, and of no other.
TEST(PaintPicture, CountsOnlyPaintsThatReachTheSurface)
{
    SurfaceFixture f(pixelgrid::filled(3, 3, 'W'));
    const PaintCount painted(f.platform);
    const auto picture = pixelgrid::pictureFromGrid(sprite);
    f.surface->paintPicture(picture, 0, 0);
    f.surface->paintPicture(picture, 10, 10);                           // entirely outside
    f.surface->paintPicture(picture, 0, 0, {.width2 = 0, .height2 = 2}); // empty source
    f.surface->paintPicture(picture, -1, -1);                           // partly inside
    EXPECT_EQ(painted.count(), 2);
}

TEST(PaintPicture, RefusesAMissingPicture)
{
    SurfaceFixture f(pixelgrid::filled(2, 2, 'W'));
    EXPECT_THROW(f.surface->paintPicture(display::Picture(), 0, 0), display::DisplayError);
}
