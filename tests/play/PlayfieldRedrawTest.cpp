// SPDX-License-Identifier: MIT
// The sprite redraw on a real surface: what it repairs, what it records and
// how the frame combines with the background, read back pixel by pixel.
#include "play/PlayFixture.h"
#include "support/PaintCount.h"

#include <gtest/gtest.h>

using pixelgrid::Grid;

namespace {

// Set 0 has three one-pixel frames of different colours, so the picture on
// the surface tells which frame was drawn; set 1 holds a 2 x 2 frame.
display::ImageListArray lists(const Grid &bigFrame = {"KK", "KK"})
{
    auto onePixel = [](char c) { return pixelgrid::pictureFromGrid({std::string(1, c)}); };
    std::vector<display::ImageList> sets;
    sets.emplace_back(std::vector<display::Picture>{onePixel('R'), onePixel('G'), onePixel('B')});
    sets.emplace_back(std::vector<display::Picture>{pixelgrid::pictureFromGrid(bigFrame)});
    return display::ImageListArray(std::move(sets));
}

class Redraw : public ::testing::Test
{
protected:
    explicit Redraw(const Grid &background = pixelgrid::filled(6, 3, 'W'))
        : field(background)
    {
    }

    void place(double x, double y, double set, double frame)
    {
        mShared.xPosX = x;
        mShared.xPosY = y;
        mShared.xAnimSet = set;
        mShared.xFrame = frame;
    }
    void redraw() { play::redrawPlayfield(mShared, *field.surface, iList); }
    int paints() const { return painted.count(); }
    void scribble() // something on the playfield that only a repair removes
    {
        field.surface->paintPicture(pixelgrid::pictureFromGrid(pixelgrid::filled(6, 3, 'd')), 0, 0);
    }

    SurfaceFixture field;
    PaintCount painted{field.platform};
    display::ImageListArray iList = lists();
    play::SharedState mShared;
};

TEST_F(Redraw, FirstCallRepairsTheCornerThenDrawsAndRecords)
{
    scribble();
    place(2, 1, 1, 1);
    redraw();
    EXPECT_EQ(field.shown(), (Grid{
                                 "WWWWWW",
                                 "WWKKWW",
                                 "WWKKWW",
                             }));
    EXPECT_EQ(mShared.xLastX, 2);
    EXPECT_EQ(mShared.xLastY, 1);
    EXPECT_EQ(mShared.xLastSet, 1);
    EXPECT_EQ(mShared.xLastFrame, 1);
}

TEST_F(Redraw, NothingChangedPaintsNothing)
{
    place(2, 1, 1, 1);
    redraw();
    const int before = paints();
    redraw();
    EXPECT_EQ(paints(), before);
}

TEST_F(Redraw, OverlappingMoveRepairsTheOldPlaceBeforeDrawing)
{
    place(1, 0, 1, 1);
    redraw();
    mShared.xPosX = 2;
    redraw();
    EXPECT_EQ(field.shown(), (Grid{
                                 "WWKKWW",
                                 "WWKKWW",
                                 "WWWWWW",
                             }));
}

TEST_F(Redraw, MoveOfLessThanAPixelCountsAsAChange)
{
    place(2, 1, 1, 1);
    redraw();
    const int before = paints();
    mShared.xPosX = 2.3;
    redraw();
    EXPECT_EQ(paints(), before + 2) << "repair and draw";
    EXPECT_EQ(mShared.xLastX, 2.3) << "recorded as stored, not rounded";
}

TEST_F(Redraw, FrameBeyondTheSetIsLoweredAndStaysLowered)
{
    place(0, 0, 0, 5); // set 0 has three frames
    redraw();
    EXPECT_EQ(mShared.xFrame, 3);
    EXPECT_EQ(mShared.xLastFrame, 3);
    EXPECT_EQ(field.shown()[0][0], 'B') << "the third frame is drawn";
}

TEST_F(Redraw, ChangeOfFrameAloneRedrawsInPlace)
{
    place(4, 2, 0, 1);
    redraw();
    EXPECT_EQ(field.shown()[2][4], 'R');
    mShared.xFrame = 2;
    redraw();
    EXPECT_EQ(field.shown()[2][4], 'G');
}

TEST_F(Redraw, SetWithoutAnImageListStillRepairsAndRecords)
{
    place(1, 1, 1, 1);
    redraw();
    scribble();
    const int before = paints();
    place(3, 0, 7, 1);
    redraw();
    EXPECT_EQ(paints(), before + 1) << "the repair, no draw";
    EXPECT_EQ(field.shown(), (Grid{"dddddd", "dWWWWW", "dWWWWW"})) << "repaired from (1, 1) on";
    EXPECT_EQ(mShared.xLastSet, 7);
    EXPECT_EQ(mShared.xLastX, 3);
}

TEST_F(Redraw, FrameOutsideTheSetSkipsOnlyTheDraw)
{
    place(2, 1, 0, 0);
    redraw();
    EXPECT_EQ(field.shown(), pixelgrid::filled(6, 3, 'W'));
    EXPECT_EQ(mShared.xLastFrame, 0);
    EXPECT_EQ(mShared.xLastX, 2);
}

TEST_F(Redraw, StateEqualToTheRecordDrawsNothingOnAFreshPlayfield)
{
    // As after reopening the play window at the place of the last redraw.
    place(2, 1, 1, 1);
    mShared.xLastX = 2;
    mShared.xLastY = 1;
    mShared.xLastSet = 1;
    mShared.xLastFrame = 1;
    redraw();
    EXPECT_EQ(paints(), 0);
    EXPECT_EQ(field.shown(), pixelgrid::filled(6, 3, 'W'));
}

class RedrawOverColours : public Redraw
{
protected:
    RedrawOverColours()
        : Redraw(Grid{
            "RRRRGGGG",
            "RRRRGGGG",
            "BBBBWWWW",
            "BBBBWWWW",
        })
    {
        iList = lists({
            "YY",
            "YM",
        });
    }
};

TEST_F(RedrawOverColours, FrameIsAndedOntoTheBackgroundNotColourKeyed)
{
    // Yellow over red or green leaves them as they are; yellow over blue
    // ANDs to black; magenta over white stays magenta.
    place(3, 1, 1, 1);
    redraw();
    EXPECT_EQ(field.shown(), (Grid{
                                 "RRRRGGGG",
                                 "RRRRGGGG",
                                 "BBBKMWWW",
                                 "BBBBWWWW",
                             }));
}

TEST_F(RedrawOverColours, WhiteFramePixelsLeaveTheBackgroundUnchanged)
{
    iList = lists({"WW", "WW"});
    place(3, 1, 1, 1);
    redraw();
    EXPECT_EQ(field.shown(), (Grid{
                                 "RRRRGGGG",
                                 "RRRRGGGG",
                                 "BBBBWWWW",
                                 "BBBBWWWW",
                             }));
}

} // namespace
