// SPDX-License-Identifier: MIT
// DrawSpriteAt on memory surfaces: the anchor, the wrap flag tested bit by
// bit, the copies along one axis each and their order, and what an overflow
// leaves behind. The line cases run along both axes.
#include "blit/DirectDraw.h"
#include "blit/OverflowError.h"
#include "blit/SpriteLines.h"
#include "support/CaseNames.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <tuple>

using blit::DirectDraw;
using pixelgrid::Grid;
using spritelines::Axis;
using casenames::PrintTo;

namespace {

using casenames::PrintTo;

using spritelines::destLength;
using spritelines::Max;
using spritelines::Min;
constexpr int Centre = DirectDraw::AnchorCentre;

struct SpriteCase
{
    const char *name;
    int pos;              // x or y of the anchor point
    int width;            // the sprite's length along the axis
    int clip;             // clipWidth or clipHeight
    std::int16_t wrap;
    int anchor;           // anchorX or anchorY
    const char *expected; // what the destination line shows, see SpriteLines.h
};

class DrawSpriteAtLine : public ::testing::TestWithParam<std::tuple<SpriteCase, Axis>>
{
protected:
    const SpriteCase &spriteCase() const { return std::get<0>(GetParam()); }
    Axis axis() const { return std::get<1>(GetParam()); }

    // The case along the tested axis. Across it the sprite sits at 0 and
    // fills the surface, so that axis never cuts nor copies.
    void draw(const SpriteCase &c)
    {
        const int cross = spritelines::crossSize;
        if (axis() == Axis::Horizontal)
            m_draw.DrawSpriteAt(m_dest, m_src, c.pos, 0, c.width, cross, c.clip, cross, c.wrap, c.anchor, 0);
        else
            m_draw.DrawSpriteAt(m_dest, m_src, 0, c.pos, cross, c.width, cross, c.clip, c.wrap, 0, c.anchor);
    }
    std::string shown() const { return spritelines::describeLine(*m_surfaces.contexts.image(m_dest), axis()); }

    static constexpr int spriteLength = 31;
    SurfacePool m_surfaces;
    DirectDraw m_draw{m_surfaces.contexts};
    int m_dest = spritelines::blankSurface(m_surfaces, spritelines::lineSize(axis(), destLength));
    int m_src = spritelines::numberedSurface(m_surfaces, spritelines::lineSize(axis(), spriteLength));
};

} // namespace

TEST_P(DrawSpriteAtLine, DrawsTheSpriteAndItsWrapCopy)
{
    draw(spriteCase());
    EXPECT_EQ(shown(), spriteCase().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawSpriteAtLine,
    ::testing::Combine(
        ::testing::Values(
            SpriteCase{"LeftOverhangIsCompletedAtTheFarSide", -10, 30, 100, -1, 0, "0-19:10-29, 90-99:0-9"},
            SpriteCase{"EdgeAtTheFarEdgeIsCopiedToZero", 100, 30, 100, -1, 0, "0-29:0-29"},
            SpriteCase{"EdgeBeyondTheFarEdgeIsCopiedBack", 110, 30, 100, -1, 0, "10-39:0-29"},
            // Sticking out at the far side is cut, not completed at zero.
            SpriteCase{"EdgeInsideIsOnlyCut", 80, 30, 100, -1, 0, "80-99:0-19"},
            SpriteCase{"Inside", 20, 30, 100, -1, 0, "20-49:0-29"},
            SpriteCase{"WrapZeroNeverCopiesBeforeZero", -10, 30, 100, 0, 0, "0-19:10-29"},
            SpriteCase{"WrapZeroNeverCopiesFromTheFarEdge", 100, 30, 100, 0, 0, ""},
            SpriteCase{"WrapOneAndAnEvenSize", -10, 30, 100, 1, 0, "0-19:10-29"},
            SpriteCase{"WrapOneAndAnOddSize", -10, 30, 101, 1, 0, "0-19:10-29, 91-100:0-9"},
            SpriteCase{"WrapBitMatchingTheSize", -10, 30, 100, 4, 0, "0-19:10-29, 90-99:0-9"},
            // -32768 widened with its sign has bit 16 set, as 65536 does.
            SpriteCase{"WrapSignReachesPastSixteenBits", 65536, 30, 65536, -32768, 0, "0-29:0-29"},
            SpriteCase{"WrapLowBitsMissASizeAboveThem", 65536, 30, 65536, 0x7FFF, 0, ""},
            SpriteCase{"SizeZeroSwitchesClipAndWrapOff", -10, 30, 0, -1, 0, "0-19:10-29"},
            SpriteCase{"AnchorMovesTheEdgeBack", 15, 30, 100, -1, 5, "10-39:0-29"},
            SpriteCase{"AnchorPutsTheEdgeBeforeZero", 0, 30, 100, -1, 10, "0-19:10-29, 90-99:0-9"},
            SpriteCase{"NegativeAnchorMovesTheEdgeOn", 0, 30, 100, -1, -5, "5-34:0-29"},
            SpriteCase{"CentreOfAnOddWidthTruncates", 15, 31, 100, 0, Centre, "0-30:0-30"},
            SpriteCase{"CentreOfAnEvenWidth", 15, 30, 100, 0, Centre, "0-29:0-29"},
            SpriteCase{"CentreBeforeZeroWraps", 10, 31, 100, -1, Centre, "0-25:5-30, 95-99:0-4"}),
        ::testing::Values(Axis::Horizontal, Axis::Vertical)),
    casenames::byName);

// Each sum or difference made to overflow. Draws made before it stay: the
// last case's copy lands before the main draw overflows.
class DrawSpriteAtOverflow : public DrawSpriteAtLine
{
};

TEST_P(DrawSpriteAtOverflow, RaisesAndKeepsTheDrawsBeforeIt)
{
    EXPECT_THROW(draw(spriteCase()), blit::OverflowError);
    EXPECT_EQ(shown(), spriteCase().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Overflows, DrawSpriteAtOverflow,
    ::testing::Combine(
        ::testing::Values(
            // x - anchorX
            SpriteCase{"AnchorSubtraction", Min, 30, 100, -1, 1, ""},
            // x - width / 2
            SpriteCase{"CentreSubtraction", Min + 14, 31, 100, 0, Centre, ""},
            // x + clipWidth
            SpriteCase{"CopyToTheFarSide", -10, 30, Min, -1, 0, ""},
            // x - clipWidth
            SpriteCase{"CopyBackFromTheFarSide", 10, 30, Min, -1, 0, ""},
            // The copy at Min + Max = -1 is drawn; then the main draw's clip
            // works out srcX - destX = 0 - Min.
            SpriteCase{"MainDrawAfterTheCopy", Min, 30, Max, -1, 0, "0-28:1-29"}),
        ::testing::Values(Axis::Horizontal, Axis::Vertical)),
    casenames::byName);

// A 2 x 2 sprite near each corner of a 5 x 5 surface, wrapping on both
// axes: a copy shifted along each axis whose edge is out, none diagonally.
struct CornerCase
{
    const char *name;
    int x;
    int y;
    Grid expected;
};

class DrawSpriteAtCorner : public ::testing::TestWithParam<CornerCase>
{
};

TEST_P(DrawSpriteAtCorner, CopiesAlongEachAxisButNeverDiagonally)
{
    SurfacePool surfaces;
    DirectDraw draw(surfaces.contexts);
    const int dest = spritelines::gridSurface(surfaces, pixelgrid::filled(5, 5, 'W'));
    const int src = spritelines::gridSurface(surfaces, {"RG", "BY"});
    draw.DrawSpriteAt(dest, src, GetParam().x, GetParam().y, 2, 2, 5, 5, -1, 0, 0);
    EXPECT_EQ(pixelgrid::gridFromImage(*surfaces.contexts.image(dest)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, DrawSpriteAtCorner,
    ::testing::Values(
        // In place Y, copied right B, copied down G; a diagonal would put R
        // at the bottom right.
        CornerCase{"TopLeft", -1, -1, {"YWWWB", "WWWWW", "WWWWW", "WWWWW", "GWWWW"}},
        CornerCase{"BottomRight", 5, 5, pixelgrid::filled(5, 5, 'W')},
        CornerCase{"BottomLeft", -1, 5, {"GWWWW", "YWWWW", "WWWWW", "WWWWW", "WWWWW"}},
        CornerCase{"TopRight", 5, -1, {"BYWWW", "WWWWW", "WWWWW", "WWWWW", "WWWWW"}}),
    casenames::byName);

TEST(DrawSpriteAt, DrawsTheHorizontalCopyThenTheVerticalCopyThenInPlace)
{
    // A 3 x 3 sprite at (-1, -1) on a 2 x 2 surface: all three draws cover
    // the bottom right pixel, and magenta lets the earlier ones show.
    //   horizontal copy at (1, -1): Y at the top right, c at the bottom right
    //   vertical copy at (-1, 1):   G at the bottom left, B at the bottom right
    //   in place:                   R, K at the top; magenta below
    // A diagonal copy at (1, 1) would put d at the bottom right.
    SurfacePool surfaces;
    DirectDraw draw(surfaces.contexts);
    const int dest = spritelines::gridSurface(surfaces, pixelgrid::filled(2, 2, 'W'));
    const int src = spritelines::gridSurface(surfaces, {
                                                           "dGB",
                                                           "YRK",
                                                           "cMM",
                                                       });
    draw.DrawSpriteAt(dest, src, -1, -1, 3, 3, 2, 2, -1, 0, 0);
    EXPECT_EQ(pixelgrid::gridFromImage(*surfaces.contexts.image(dest)), (Grid{
                                                                   "RK",
                                                                   "GB",
                                                               }));
}

TEST(DrawSpriteAt, MagentaIsTransparent)
{
    SurfacePool surfaces;
    DirectDraw draw(surfaces.contexts);
    const int dest = spritelines::gridSurface(surfaces, pixelgrid::filled(3, 2, 'W'));
    const int src = spritelines::gridSurface(surfaces, {"MRM", "BMG"});
    draw.DrawSpriteAt(dest, src, 0, 0, 3, 2, 3, 2, 0, 0, 0);
    EXPECT_EQ(pixelgrid::gridFromImage(*surfaces.contexts.image(dest)), (Grid{"WRW", "BWG"}));
}

TEST(DrawSpriteAt, TakesTheSpriteFromTheSourceTopLeftOnly)
{
    SurfacePool surfaces;
    DirectDraw draw(surfaces.contexts);
    const int dest = spritelines::gridSurface(surfaces, pixelgrid::filled(3, 1, 'W'));
    const int src = spritelines::gridSurface(surfaces, {"RGBY", "KKKK"});
    draw.DrawSpriteAt(dest, src, 1, 0, 2, 1, 3, 1, -1, 0, 0);
    EXPECT_EQ(pixelgrid::gridFromImage(*surfaces.contexts.image(dest)), (Grid{"WRG"}));
}

TEST(DrawSpriteAt, FailedCopiesAreNotReported)
{
    SurfacePool surfaces;
    DirectDraw draw(surfaces.contexts);
    const int dest = spritelines::gridSurface(surfaces, pixelgrid::filled(3, 1, 'W'));
    // An unknown source: every draw fails, quietly.
    EXPECT_NO_THROW(draw.DrawSpriteAt(dest, dest + 100, -1, 0, 2, 1, 3, 1, -1, 0, 0));
    EXPECT_EQ(pixelgrid::gridFromImage(*surfaces.contexts.image(dest)), pixelgrid::filled(3, 1, 'W'));
}
