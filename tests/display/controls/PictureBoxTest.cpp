// SPDX-License-Identifier: MIT
// The picture surface's sizes and its persistent buffer.
#include "display/core/DisplayError.h"
#include "support/SurfaceFixture.h"

#include <QWidget>
#include <functional>
#include <ostream>
#include <string>

using pixelgrid::Grid;

TEST(PictureBox, ScaleSizeIsTheOuterSizeLessTheBorder)
{
    SurfaceFixture plain(pixelgrid::filled(6, 4, 'W'));
    EXPECT_FLOAT_EQ(plain.surface->scaleWidth(), 6);
    EXPECT_FLOAT_EQ(plain.surface->scaleHeight(), 4);

    SurfaceFixture bordered(pixelgrid::filled(6, 4, 'W'), true);
    EXPECT_FLOAT_EQ(bordered.surface->width(), 8 * 15);
    EXPECT_FLOAT_EQ(bordered.surface->scaleWidth(), 6);
    EXPECT_FLOAT_EQ(bordered.surface->scaleHeight(), 4);
}

TEST(PictureBox, SizeIsSetInTwipsAndRoundedToWholePixels)
{
    SurfaceFixture f(pixelgrid::filled(6, 4, 'W'));
    f.surface->setWidth(5285);  // 352.33 pixels
    f.surface->setHeight(5295); // 353 pixels
    EXPECT_FLOAT_EQ(f.surface->scaleWidth(), 352);
    EXPECT_FLOAT_EQ(f.surface->scaleHeight(), 353);
    EXPECT_FLOAT_EQ(f.surface->width(), 352 * 15);
}

TEST(PictureBox, NegativeSizeIsRefusedAndChangesNothing)
{
    SurfaceFixture f(pixelgrid::filled(6, 4, 'W'));
    const auto refusal = [](const std::function<void()> &resize) {
        try {
            resize();
        } catch (const display::DisplayError &error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(refusal([&] { f.surface->setWidth(-15); }), "a picture surface cannot be -15 twips wide");
    EXPECT_EQ(refusal([&] { f.surface->setHeight(-0.5f); }), "a picture surface cannot be -0.5 twips high");
    EXPECT_FLOAT_EQ(f.surface->scaleWidth(), 6);
    EXPECT_FLOAT_EQ(f.surface->scaleHeight(), 4);
    f.surface->setWidth(0);
    EXPECT_FLOAT_EQ(f.surface->scaleWidth(), 0);
}

// A surface with no room inside in one dimension keeps its size in the
// other: the physics still needs the playfield's width when the window is
// too low for any height.
struct InnerSizeCase
{
    const char *name;
    bool singleBorder;
    float widthTwips, heightTwips;
    float scaleWidth, scaleHeight;
};

void PrintTo(const InnerSizeCase &c, std::ostream *os)
{
    *os << c.name;
}

class PictureBoxInnerSize : public ::testing::TestWithParam<InnerSizeCase>
{
};

TEST_P(PictureBoxInnerSize, EachScaleSizeFollowsItsOwnDimension)
{
    const InnerSizeCase &c = GetParam();
    SurfaceFixture f(pixelgrid::filled(6, 4, 'W'), c.singleBorder);
    f.surface->setWidth(c.widthTwips);
    f.surface->setHeight(c.heightTwips);
    EXPECT_FLOAT_EQ(f.surface->scaleWidth(), c.scaleWidth);
    EXPECT_FLOAT_EQ(f.surface->scaleHeight(), c.scaleHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PictureBoxInnerSize,
    ::testing::Values(InnerSizeCase{"NoHeight", false, 60 * 15, 0, 60, 0},
                      InnerSizeCase{"NoWidth", false, 0, 30 * 15, 0, 30},
                      // 16 twips is one pixel: all border, nothing inside
                      InnerSizeCase{"BorderOnlyHigh", true, 62 * 15, 16, 60, 0},
                      InnerSizeCase{"BorderOnlyWide", true, 15, 32 * 15, 0, 30},
                      InnerSizeCase{"NothingAtAll", true, 0, 0, 0, 0}),
    ::testing::PrintToStringParamName());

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
    f.surface->paintPicture(pixelgrid::pictureFromGrid({"K"}), 1, 1);
    f.surface->setWidth(4 * 15);
    f.surface->setHeight(3 * 15);
    // Cyan is the surface's background colour, beyond the 2 x 2 picture.
    EXPECT_EQ(f.shown(), (Grid{"WWcc", "WKcc", "cccc"}));
    // The picture itself is unchanged by drawing.
    EXPECT_EQ(pixelgrid::gridFromImage(f.surface->picture().image()), (Grid{"WW", "WW"}));
}

TEST(PictureBox, ScaleSizeFollowsASizeSetWhileTheWindowIsHidden)
{
    // A window's first Resize comes before it is shown; the playfield's
    // scale size must follow at once, not when it is shown.
    SurfaceFixture f(pixelgrid::filled(6, 4, 'W'));
    f.form.widget()->hide();
    f.surface->setWidth(10 * 15);
    f.surface->setHeight(3 * 15);
    EXPECT_FLOAT_EQ(f.surface->scaleWidth(), 10);
    EXPECT_FLOAT_EQ(f.surface->scaleHeight(), 3);
}

TEST(PictureBox, ScreenRepaintsAChangedPartInItsOwnPlace)
{
    SurfaceFixture f(pixelgrid::filled(6, 4, 'W'), true);
    f.surface->paintPicture(pixelgrid::pictureFromGrid({"R"}), 4, 2);
    // What the screen shows when only the changed pixel is repainted: the
    // surface widget draws the buffer's pixel at (4, 2) inside its border.
    QWidget *screen = f.form.widget()->childAt(1, 1);
    ASSERT_NE(screen, nullptr);
    QImage shown(screen->size(), QImage::Format_RGB32);
    shown.fill(Qt::cyan);
    // render() puts the region's corner at the given offset: the same place.
    screen->render(&shown, QPoint(5, 3), QRegion(5, 3, 1, 1), QWidget::RenderFlags());
    EXPECT_EQ(pixelgrid::gridFromImage(shown), (Grid{
                                                   "cccccccc",
                                                   "cccccccc",
                                                   "cccccccc",
                                                   "cccccRcc",
                                                   "cccccccc",
                                                   "cccccccc",
                                                   }));
}
