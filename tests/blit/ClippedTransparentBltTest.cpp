// SPDX-License-Identifier: MIT
// ClippedTransparentBlt on memory surfaces: the one cut per axis, far edge
// first, clipping switched off by a zero size, and the overflow checks.
// Every case runs along both axes.
#include "blit/DirectDraw.h"
#include "blit/OverflowError.h"
#include "blit/SpriteLines.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>
#include <tuple>

using spritelines::Axis;

namespace {

using casenames::PrintTo;

using spritelines::destLength;
using spritelines::Magenta;
using spritelines::Max;
using spritelines::Min;

struct ClipCase
{
    const char *name;
    int destPos;
    int width;
    int srcPos;
    int clip;
    bool succeeds;        // whether TransparentBlt reports success
    const char *expected; // what the destination line shows, see SpriteLines.h
};

// A blank destination and a numbered source laid out along one axis.
class LineSurfaces
{
public:
    explicit LineSurfaces(Axis axis)
        : m_axis(axis)
    {
    }

    // The case along the tested axis; across it the rectangle covers the
    // surface exactly and is never cut.
    int blit(int destPos, int width, int srcPos, int clip)
    {
        if (m_axis == Axis::Horizontal)
            return m_draw.ClippedTransparentBlt(m_dest, destPos, 0, width, spritelines::crossSize,
                                                m_src, srcPos, 0, Magenta, clip, spritelines::crossSize);
        return m_draw.ClippedTransparentBlt(m_dest, 0, destPos, spritelines::crossSize, width, m_src,
                                            0, srcPos, Magenta, spritelines::crossSize, clip);
    }
    std::string shown() const { return spritelines::describeLine(*m_surfaces.contexts.image(m_dest), m_axis); }

private:
    static constexpr int spriteLength = 140;

    Axis m_axis;
    SurfacePool m_surfaces;
    blit::DirectDraw m_draw{m_surfaces.contexts};
    int m_dest = spritelines::blankSurface(m_surfaces, spritelines::lineSize(m_axis, destLength));
    int m_src = spritelines::numberedSurface(m_surfaces, spritelines::lineSize(m_axis, spriteLength));
};

class ClippedTransparentBltCase : public ::testing::TestWithParam<std::tuple<ClipCase, Axis>>
{
protected:
    const ClipCase &clipCase() const { return std::get<0>(GetParam()); }
    LineSurfaces m_line{std::get<1>(GetParam())};
};

class ClippedTransparentBltAxis : public ::testing::TestWithParam<Axis>
{
protected:
    LineSurfaces m_line{GetParam()};
};

const auto bothAxes = ::testing::Values(Axis::Horizontal, Axis::Vertical);

} // namespace

TEST_P(ClippedTransparentBltCase, CutsOnceAtOneEdge)
{
    const ClipCase &c = clipCase();
    const int result = m_line.blit(c.destPos, c.width, c.srcPos, c.clip);
    EXPECT_EQ(result != 0, c.succeeds) << "result " << result;
    EXPECT_EQ(m_line.shown(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, ClippedTransparentBltCase,
    ::testing::Combine(
        ::testing::Values(
            ClipCase{"NearEdgeShiftsTheSource", -10, 30, 0, 100, true, "0-19:10-29"},
            ClipCase{"NearEdgeAddsToTheSourceStart", -10, 30, 5, 100, true, "0-19:15-34"},
            ClipCase{"FarEdge", 90, 30, 0, 100, true, "90-99:0-9"},
            ClipCase{"EndingAtTheFarEdgeIsNotCut", 70, 30, 0, 100, true, "70-99:0-29"},
            ClipCase{"Inside", 10, 30, 7, 100, true, "10-39:7-36"},
            ClipCase{"StartingAtTheFarEdgeDrawsNothing", 100, 30, 0, 100, false, ""},
            ClipCase{"PastTheFarEdgeDrawsNothing", 120, 30, 0, 100, false, ""},
            // Cut at 100 only; the surface leaves out what lies before 0.
            ClipCase{"OverhangingBothEdges", -10, 130, 0, 100, true, "0-99:10-109"},
            ClipCase{"ClipNarrowerThanTheSurface", 40, 30, 0, 50, true, "40-49:0-9"},
            ClipCase{"ClipOffBeforeZero", -10, 30, 0, 0, true, "0-19:10-29"},
            ClipCase{"ClipOffAtTheFarEdge", 90, 30, 0, 0, true, "90-100:0-10"},
            ClipCase{"ClipOffBeyondTheSurface", 120, 30, 0, 0, true, ""}),
        bothAxes),
    casenames::byName);

TEST_P(ClippedTransparentBltAxis, OverhangingBothEdgesLeavesTheSourceStartAlone)
{
    // Only the far cut is made, so srcX - destX is never worked out and
    // cannot overflow; the source rectangle lies beyond the source surface,
    // which the copy reports as a failure.
    int result = -1;
    EXPECT_NO_THROW(result = m_line.blit(-10, 130, Max - 5, 100));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m_line.shown(), "");
}

INSTANTIATE_TEST_SUITE_P(Axes, ClippedTransparentBltAxis, bothAxes,
                         casenames::byName);

// Each sum or difference of the clip, made to overflow.
class ClippedTransparentBltOverflow : public ClippedTransparentBltCase
{
};

TEST_P(ClippedTransparentBltOverflow, RaisesAndDrawsNothing)
{
    const ClipCase &c = clipCase();
    EXPECT_THROW(m_line.blit(c.destPos, c.width, c.srcPos, c.clip), blit::OverflowError);
    EXPECT_EQ(m_line.shown(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Overflows, ClippedTransparentBltOverflow,
    ::testing::Combine(::testing::Values(
                           // destX + width
                           ClipCase{"FarEdgeTest", Max - 10, 30, 0, 100, false, ""},
                           // clipWidth - destX
                           ClipCase{"FarEdgeCut", 10, 1, 0, Min, false, ""},
                           // srcX - destX
                           ClipCase{"NearEdgeSourceShift", -1, 10, Max, 100, false, ""},
                           ClipCase{"NearEdgeAtTheSmallestPosition", Min, 10, 0, 100, false, ""},
                           // Ending exactly at the far edge is no far cut, so
                           // the near cut is made.
                           ClipCase{"NearEdgeWhenEndingAtTheFarEdge", -10, 110, Max, 100, false, ""}),
                       bothAxes),
    casenames::byName);

TEST(ClippedTransparentBlt, UnknownHandleGivesZero)
{
    SurfacePool surfaces;
    blit::DirectDraw draw(surfaces.contexts);
    const int dest = spritelines::blankSurface(surfaces, QSize(4, 4));
    EXPECT_EQ(draw.ClippedTransparentBlt(dest, 0, 0, 2, 2, dest + 100, 0, 0, Magenta, 4, 4), 0);
    EXPECT_EQ(draw.ClippedTransparentBlt(0, 0, 0, 2, 2, dest, 0, 0, Magenta, 4, 4), 0);
}

TEST(ClippedTransparentBlt, KeyColourIsPassedOn)
{
    SurfacePool surfaces;
    blit::DirectDraw draw(surfaces.contexts);
    const int dest = spritelines::gridSurface(surfaces, {"WWWW"});
    const int src = spritelines::gridSurface(surfaces, {"RGBM"});
    // Green, 0x00BBGGRR, as the key; clipped at 3, so magenta never arrives.
    EXPECT_NE(draw.ClippedTransparentBlt(dest, 0, 0, 4, 1, src, 0, 0, 0x00FF00, 3, 1), 0);
    EXPECT_EQ(pixelgrid::gridFromImage(*surfaces.contexts.image(dest)), (pixelgrid::Grid{"RWBW"}));
}
