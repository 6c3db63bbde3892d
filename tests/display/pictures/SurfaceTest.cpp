// SPDX-License-Identifier: MIT
// The picture surface's pixels without any window: which part a paint
// says it changed, how the buffer keeps its drawing as it grows, and that
// what it shows from its paintings alone is what a whole buffer holds.
#include "display/pictures/Surface.h"
#include "support/CaseNames.h"
#include "support/PixelGrid.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <functional>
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

// What a surface shows of `part` with its corner at `at`, on a screen of
// magenta.
Grid onScreen(const display::Surface &surface, const QRect &part, QPoint at, QSize screen)
{
    QImage shown(screen, QImage::Format_RGB32);
    shown.fill(QColor(255, 0, 255));
    QPainter painter(&shown);
    surface.show(painter, at, part);
    painter.end();
    return pixelgrid::gridFromImage(shown);
}

// A 5 x 4 surface over a 4 x 3 picture, so cyan shows beyond it.
display::Surface patterned()
{
    display::Surface surface(pixelgrid::pictureFromGrid({"RGBW", "WWWW", "gggg"}), cyan);
    surface.resize(QSize(5, 4));
    return surface;
}

// The game's way of moving a sprite: the picture brought back where the
// sprite was, then the sprite ANDed in at its new place.
void moveSprite(display::Surface &surface, QPoint from, QPoint to)
{
    surface.paintPicture(surface.picture(), float(from.x()), float(from.y()),
                         {.x2 = float(from.x()), .y2 = float(from.y()), .width2 = 2, .height2 = 2});
    surface.paintPicture(pixelgrid::pictureFromGrid({"KW", "WK"}), float(to.x()), float(to.y()),
                         {.rop = display::RasterOp::SrcAnd});
}

struct ShownCase
{
    const char *name;
    std::function<void(display::Surface &)> paint;
    Grid shown;
};

class SurfaceShown : public ::testing::TestWithParam<ShownCase>
{
};

// Shown straight from its paintings or from a whole buffer made of them,
// a surface looks the same.
TEST_P(SurfaceShown, FromItsPaintingsAsFromAWholeBuffer)
{
    const ShownCase &c = GetParam();
    display::Surface kept = patterned();
    c.paint(kept);
    display::Surface buffered = patterned();
    c.paint(buffered);
    EXPECT_EQ(pixelgrid::gridFromImage(buffered.pixels()), c.shown) << "the whole buffer";
    EXPECT_EQ(onScreen(kept, QRect(0, 0, 5, 4), QPoint(0, 0), QSize(5, 4)), c.shown) << "from the paintings";
    // A part cut by the surface's edges lands where it belongs, either way.
    const QRect part(-1, 1, 3, 5);
    EXPECT_EQ(onScreen(kept, part, QPoint(2, 0), QSize(6, 5)), onScreen(buffered, part, QPoint(2, 0), QSize(6, 5)));
}

INSTANTIATE_TEST_SUITE_P(
    Paintings, SurfaceShown,
    ::testing::Values(
        ShownCase{"Untouched", [](display::Surface &) {}, {"RGBWc", "WWWWc", "ggggc", "ccccc"}},
        ShownCase{"SpriteMovedAcross",
                  [](display::Surface &s) {
                      QPoint at(0, 0);
                      for (const QPoint next : {QPoint(1, 0), QPoint(2, 1), QPoint(3, 2), QPoint(2, 1)}) {
                          moveSprite(s, at, next);
                          at = next;
                      }
                  },
                  {"RGBWc", "WWKWc", "gggKc", "ccccc"}},
        // The picture brought back over part of a painting: the rest of
        // the painting stays.
        ShownCase{"PictureBackOverPartOfAPainting",
                  [](display::Surface &s) {
                      s.paintPicture(pixelgrid::pictureFromGrid({"KK", "KK"}), 1, 0);
                      s.paintPicture(s.picture(), 2, 1, {.x2 = 2, .y2 = 1, .width2 = 2, .height2 = 2});
                  },
                  {"RKKWc", "WKWWc", "ggggc", "ccccc"}},
        // Brought back beyond the picture, the surface shows its colour.
        ShownCase{"SpriteAtTheCorner", [](display::Surface &s) { moveSprite(s, QPoint(3, 2), QPoint(3, 2)); },
                  {"RGBWc", "WWWWc", "gggKc", "ccccK"}},
        // So many paintings that a buffer is made from them half way.
        ShownCase{"ManyPaintings",
                  [](display::Surface &s) {
                      for (int i = 0; i < 150; ++i)
                          s.paintPicture(pixelgrid::pictureFromGrid({"W"}), float(i % 5), float(i / 5 % 4),
                                         {.rop = display::RasterOp::SrcAnd});
                      s.paintPicture(pixelgrid::pictureFromGrid({"K"}), 1, 1, {.rop = display::RasterOp::SrcAnd});
                  },
                  {"RGBWc", "WKWWc", "ggggc", "ccccc"}},
        // What lay beyond a smaller size is gone when it grows again.
        ShownCase{"ShrunkAndGrown",
                  [](display::Surface &s) {
                      s.paintPicture(pixelgrid::pictureFromGrid({"KK", "KK"}), 2, 1);
                      s.resize(QSize(3, 2));
                      s.resize(QSize(5, 4));
                  },
                  {"RGBWc", "WWKWc", "ggggc", "ccccc"}}),
    casenames::byName);

} // namespace
