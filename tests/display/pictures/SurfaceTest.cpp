// SPDX-License-Identifier: MIT
// The picture surface's pixels without any window: which part a paint
// says it changed, and how the buffer keeps its drawing as it grows.
#include "display/pictures/Surface.h"
#include "support/CaseNames.h"
#include "support/PixelGrid.h"

#include <QColor>
#include <QRect>
#include <gtest/gtest.h>
#include <vector>

using pixelgrid::Grid;

namespace {

using casenames::PrintTo;

const QColor cyan(0, 255, 255); // the background colour: shows where no picture is

// A 4 x 3 surface on a white background, with the damage it tells.
struct Watched
{
    Watched()
        : surface(pixelgrid::pictureFromGrid(pixelgrid::filled(4, 3, 'W')), cyan)
    {
        surface.resize(QSize(4, 3));
        surface.setDamageHandler([this](const QRect &rect) { damage.push_back(rect); });
    }

    display::Surface surface;
    std::vector<QRect> damage;
};

struct PaintCase
{
    const char *name;
    float x1, y1;
    display::PaintArea area;
    bool changed;
    std::vector<QRect> damage; // in buffer pixels
    Grid shown;
};

class SurfaceDamage : public ::testing::TestWithParam<PaintCase>
{
};

TEST_P(SurfaceDamage, TellsJustThePartThatChanged)
{
    const PaintCase &c = GetParam();
    Watched w;
    const bool changed = w.surface.paintPicture(pixelgrid::pictureFromGrid({"RG", "BK"}), c.x1, c.y1, c.area);
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(w.damage, c.damage);
    EXPECT_EQ(pixelgrid::gridFromImage(w.surface.pixels()), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Paints, SurfaceDamage,
    ::testing::Values(PaintCase{"Inside", 1, 1, {}, true, {QRect(1, 1, 2, 2)}, {"WWWW", "WRGW", "WBKW"}},
                      PaintCase{"CutAtTheTopLeft", -1, -1, {}, true, {QRect(0, 0, 1, 1)}, {"KWWW", "WWWW", "WWWW"}},
                      PaintCase{"CutAtTheBottomRight", 3, 2, {}, true, {QRect(3, 2, 1, 1)}, {"WWWW", "WWWW", "WWWR"}},
                      PaintCase{"Outside", 4, 0, {}, false, {}, {"WWWW", "WWWW", "WWWW"}},
                      PaintCase{"EmptySource", 0, 0, {.width2 = 0}, false, {}, {"WWWW", "WWWW", "WWWW"}},
                      // Beyond the picture the background colour stands in.
                      PaintCase{"SourceBeyondThePicture",
                                0,
                                0,
                                {.x2 = 1, .y2 = 0, .width2 = 2, .height2 = 1},
                                true,
                                {QRect(0, 0, 2, 1)},
                                {"GcWW", "WWWW", "WWWW"}}),
    casenames::byName);

TEST(Surface, DrawingDirectlyIsShownWhereItWasSaidToChange)
{
    Watched w;
    w.surface.pixels().setPixelColor(2, 1, Qt::black);
    w.surface.changed(QRect(2, 1, 1, 1));
    EXPECT_EQ(w.damage, std::vector<QRect>{QRect(2, 1, 1, 1)});
    EXPECT_EQ(pixelgrid::gridFromImage(w.surface.pixels()), (Grid{"WWWW", "WWKW", "WWWW"}));
}

TEST(Surface, GrowingKeepsTheDrawingAndShrinkingToNothingKeepsNone)
{
    Watched w;
    w.surface.paintPicture(pixelgrid::pictureFromGrid({"K"}), 3, 2);
    w.damage.clear();

    w.surface.resize(QSize(6, 4));
    EXPECT_EQ(pixelgrid::gridFromImage(w.surface.pixels()), (Grid{"WWWWcc", "WWWWcc", "WWWKcc", "cccccc"}));
    EXPECT_TRUE(w.damage.empty()) << "whoever resizes repaints it all";

    w.surface.resize(QSize(6, 0));
    EXPECT_TRUE(w.surface.pixels().isNull());
    EXPECT_FALSE(w.surface.paintPicture(pixelgrid::pictureFromGrid({"K"}), 0, 0)) << "nothing to paint on";

    w.surface.resize(QSize(2, 2));
    EXPECT_EQ(pixelgrid::gridFromImage(w.surface.pixels()), (Grid{"WW", "WW"})) << "the drawing went with the size";
}

TEST(Surface, SizedAgainBeforeFirstUseStartsFreshAtItsLastSize)
{
    // As a window is sized once at its design size and again when shown.
    display::Surface surface(pixelgrid::pictureFromGrid(pixelgrid::filled(4, 3, 'W')), cyan);
    surface.resize(QSize(2, 2));
    surface.resize(QSize(6, 4));
    EXPECT_EQ(surface.size(), QSize(6, 4));
    EXPECT_EQ(pixelgrid::gridFromImage(surface.pixels()), (Grid{"WWWWcc", "WWWWcc", "WWWWcc", "cccccc"}));

    surface.resize(QSize(3, 1));
    EXPECT_EQ(pixelgrid::gridFromImage(surface.pixels()), (Grid{"WWW"}));
}

} // namespace
