// SPDX-License-Identifier: MIT
// Surfaces by handle and TransparentBlt between them, on their own: the
// colour key, clipping at the destination, copies within one surface, and
// the requests that fail.
#include "CaseNames.h"
#include "SpriteLines.h"
#include "SurfaceFixture.h"
#include "blit/DeviceContexts.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

using blit::DeviceContexts;
using pixelgrid::Grid;
using casenames::PrintTo;

namespace {

constexpr int Magenta = 0xFF00FF; // 0x00BBGGRR

Grid shown(const DeviceContexts &contexts, int handle)
{
    return pixelgrid::gridFromImage(*contexts.image(handle));
}

} // namespace

TEST(DeviceContexts, MemorySurfacesGetDistinctNonzeroHandlesAndStartBlack)
{
    DeviceContexts contexts;
    const int first = contexts.createMemorySurface(3, 2);
    const int second = contexts.createMemorySurface(1, 1);
    EXPECT_NE(first, 0);
    EXPECT_NE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(shown(contexts, first), pixelgrid::filled(3, 2, 'K'));
}

TEST(DeviceContexts, NonPositiveSizeMakesNoSurface)
{
    DeviceContexts contexts;
    EXPECT_EQ(contexts.createMemorySurface(0, 5), 0);
    EXPECT_EQ(contexts.createMemorySurface(5, -1), 0);
    EXPECT_EQ(contexts.image(0), nullptr);
}

TEST(DeviceContexts, ReleasedHandleNamesNothing)
{
    DeviceContexts contexts;
    const int handle = contexts.createMemorySurface(2, 2);
    EXPECT_TRUE(contexts.release(handle));
    EXPECT_EQ(contexts.image(handle), nullptr);
    EXPECT_FALSE(contexts.release(handle));
    // A later surface does not take the released handle over.
    EXPECT_NE(contexts.createMemorySurface(2, 2), handle);
}

TEST(TransparentBlt, CopiesTheSourceRectangleOntoTheDestinationRectangle)
{
    DeviceContexts contexts;
    const int dest = contexts.createMemorySurface(4, 3);
    contexts.image(dest)->fill(Qt::white);
    const int src = spritelines::gridSurface(contexts, {"RGBY", "Kdgc"});
    EXPECT_NE(contexts.TransparentBlt(dest, 1, 1, 2, 2, src, 2, 0, 2, 2, Magenta), 0);
    EXPECT_EQ(shown(contexts, dest), (Grid{
                                         "WWWW",
                                         "WBYW",
                                         "WgcW",
                                     }));
}

// The key is 0x00BBGGRR: red is its low byte.
struct KeyCase
{
    const char *name;
    int key;
    Grid expected;
};

class TransparentBltKey : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(TransparentBltKey, SourcePixelsOfTheKeyLeaveTheDestination)
{
    DeviceContexts contexts;
    const int dest = spritelines::gridSurface(contexts, {"WWWW"});
    const int src = spritelines::gridSurface(contexts, {"RBMR"});
    EXPECT_NE(contexts.TransparentBlt(dest, 0, 0, 4, 1, src, 0, 0, 4, 1, GetParam().key), 0);
    EXPECT_EQ(shown(contexts, dest), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, TransparentBltKey,
                         ::testing::Values(KeyCase{"Magenta", 0xFF00FF, {"RBWR"}},
                                           KeyCase{"Red", 0x0000FF, {"WBMW"}},
                                           KeyCase{"Blue", 0xFF0000, {"RWMR"}},
                                           KeyCase{"TopByteIgnored", static_cast<int>(0xFFFF00FFu), {"RBWR"}},
                                           KeyCase{"NoColourOfTheSource", 0x00FF00, {"RBMR"}}),
                         casenames::byName);

struct PlaceCase
{
    const char *name;
    int x;
    int y;
    Grid expected;
};

class TransparentBltPlace : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(TransparentBltPlace, NothingIsDrawnOutsideTheDestination)
{
    DeviceContexts contexts;
    const int dest = spritelines::gridSurface(contexts, pixelgrid::filled(3, 3, 'W'));
    const int src = spritelines::gridSurface(contexts, {"RGB", "Ydc", "KgR"});
    // Off the surface in part or in whole is still a successful copy.
    EXPECT_NE(contexts.TransparentBlt(dest, GetParam().x, GetParam().y, 3, 3, src, 0, 0, 3, 3, Magenta), 0);
    EXPECT_EQ(shown(contexts, dest), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, TransparentBltPlace,
    ::testing::Values(PlaceCase{"OverTopLeft", -1, -2, {"gRW", "WWW", "WWW"}},
                      PlaceCase{"OverBottomRight", 2, 1, {"WWW", "WWR", "WWY"}},
                      PlaceCase{"OverLeftOnly", -2, 0, {"BWW", "cWW", "RWW"}},
                      PlaceCase{"WhollyLeft", -3, 0, pixelgrid::filled(3, 3, 'W')},
                      PlaceCase{"WhollyBelow", 0, 3, pixelgrid::filled(3, 3, 'W')},
                      PlaceCase{"FarOutAtTheEndsOfTheRange", 2147483647, -2147483647 - 1,
                                pixelgrid::filled(3, 3, 'W')}),
    casenames::byName);

TEST(TransparentBlt, OverlappingCopyWithinOneSurfaceReadsThePixelsAsTheyWere)
{
    DeviceContexts contexts;
    const int surface = spritelines::gridSurface(contexts, {"RGBYK"});
    // One step right, then one step left: a copy done pixel by pixel in
    // place would smear the first source pixel over the row in one of them.
    EXPECT_NE(contexts.TransparentBlt(surface, 1, 0, 3, 1, surface, 0, 0, 3, 1, Magenta), 0);
    EXPECT_EQ(shown(contexts, surface), (Grid{"RRGBK"}));
    EXPECT_NE(contexts.TransparentBlt(surface, 0, 0, 4, 1, surface, 1, 0, 4, 1, Magenta), 0);
    EXPECT_EQ(shown(contexts, surface), (Grid{"RGBKK"}));
}

TEST(TransparentBlt, DifferentSizesStretchToTheNearestPixel)
{
    DeviceContexts contexts;
    const int dest = spritelines::gridSurface(contexts, pixelgrid::filled(5, 2, 'W'));
    const int src = spritelines::gridSurface(contexts, {"RG", "BM"});
    EXPECT_NE(contexts.TransparentBlt(dest, 0, 0, 4, 2, src, 0, 0, 2, 2, Magenta), 0);
    EXPECT_EQ(shown(contexts, dest), (Grid{"RRGGW", "BBWWW"}));
}

// Each request that fails returns 0 and leaves the destination untouched.
struct FailureCase
{
    const char *name;
    int destX, destY, destWidth, destHeight;
    int srcX, srcY, srcWidth, srcHeight;
};

class TransparentBltFailure : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(TransparentBltFailure, ReturnsZeroAndDrawsNothing)
{
    const FailureCase &c = GetParam();
    DeviceContexts contexts;
    const int dest = spritelines::gridSurface(contexts, pixelgrid::filled(4, 4, 'W'));
    const int src = spritelines::gridSurface(contexts, {"RG", "BY"});
    EXPECT_EQ(contexts.TransparentBlt(dest, c.destX, c.destY, c.destWidth, c.destHeight, src,
                                      c.srcX, c.srcY, c.srcWidth, c.srcHeight, Magenta),
              0);
    EXPECT_EQ(shown(contexts, dest), pixelgrid::filled(4, 4, 'W'));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, TransparentBltFailure,
    ::testing::Values(FailureCase{"ZeroWidth", 0, 0, 0, 2, 0, 0, 0, 2},
                      FailureCase{"ZeroHeight", 0, 0, 2, 0, 0, 0, 2, 0},
                      FailureCase{"NegativeWidth", 3, 0, -2, 2, 1, 0, -2, 2},
                      FailureCase{"NegativeHeight", 0, 3, 2, -2, 0, 1, 2, -2},
                      FailureCase{"MostNegativeSize", 0, 0, -2147483647 - 1, -2147483647 - 1, 0, 0,
                                  -2147483647 - 1, -2147483647 - 1},
                      FailureCase{"SourceWidthZeroOnly", 0, 0, 2, 2, 0, 0, 0, 2},
                      FailureCase{"SourcePastItsRightEdge", 0, 0, 2, 2, 1, 0, 2, 2},
                      FailureCase{"SourcePastItsBottomEdge", 0, 0, 2, 2, 0, 1, 2, 2},
                      FailureCase{"SourceBeforeItsLeftEdge", 0, 0, 2, 2, -1, 0, 2, 2},
                      FailureCase{"SourceBeyondTheRange", 0, 0, 2, 2, 2147483647, 0, 2, 2}),
    casenames::byName);

TEST(TransparentBlt, UnknownHandleGivesZero)
{
    DeviceContexts contexts;
    const int dest = spritelines::gridSurface(contexts, pixelgrid::filled(2, 2, 'W'));
    const int src = spritelines::gridSurface(contexts, {"RG", "BY"});
    const int released = contexts.createMemorySurface(2, 2);
    contexts.release(released);

    EXPECT_EQ(contexts.TransparentBlt(dest, 0, 0, 2, 2, 0, 0, 0, 2, 2, Magenta), 0);
    EXPECT_EQ(contexts.TransparentBlt(dest, 0, 0, 2, 2, released, 0, 0, 2, 2, Magenta), 0);
    EXPECT_EQ(contexts.TransparentBlt(dest, 0, 0, 2, 2, -7, 0, 0, 2, 2, Magenta), 0);
    EXPECT_EQ(shown(contexts, dest), pixelgrid::filled(2, 2, 'W'));
    EXPECT_EQ(contexts.TransparentBlt(0, 0, 0, 2, 2, src, 0, 0, 2, 2, Magenta), 0);
    EXPECT_EQ(contexts.TransparentBlt(released, 0, 0, 2, 2, src, 0, 0, 2, 2, Magenta), 0);
    // Handles of one registry mean nothing to another.
    DeviceContexts other;
    EXPECT_EQ(other.TransparentBlt(dest, 0, 0, 2, 2, src, 0, 0, 2, 2, Magenta), 0);
}

TEST(TransparentBlt, SurfaceInAnotherFormatIsDrawnAsRgb)
{
    DeviceContexts contexts;
    const int dest = contexts.createMemorySurface(2, 1);
    *contexts.image(dest) = pixelgrid::imageFromGrid({"WW"}).convertToFormat(QImage::Format_RGB16);
    const int src = contexts.createMemorySurface(2, 1);
    *contexts.image(src) = pixelgrid::imageFromGrid({"MR"}).convertToFormat(QImage::Format_ARGB32);
    EXPECT_NE(contexts.TransparentBlt(dest, 0, 0, 2, 1, src, 0, 0, 2, 1, Magenta), 0);
    EXPECT_EQ(shown(contexts, dest), (Grid{"WR"}));
}

namespace {

// Collects the areas a widget is asked to repaint.
class PaintRecorder : public QObject
{
public:
    QRegion painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

TEST(TransparentBlt, DrawingOnAPictureSurfaceRepaintsIt)
{
    SurfaceFixture f(pixelgrid::filled(6, 4, 'W'));
    DeviceContexts contexts;
    const int picture = contexts.attach(*f.surface);
    ASSERT_NE(picture, 0);
    EXPECT_EQ(contexts.attach(*f.surface), picture);
    const int src = spritelines::gridSurface(contexts, {"RG", "BM"});

    const QList<QWidget *> children = f.form.widget()->findChildren<QWidget *>();
    ASSERT_EQ(children.size(), 1);
    QWidget *shownSurface = children.front();
    QApplication::processEvents();
    PaintRecorder recorder;
    shownSurface->installEventFilter(&recorder);

    EXPECT_NE(contexts.TransparentBlt(picture, 3, 1, 2, 2, src, 0, 0, 2, 2, Magenta), 0);
    EXPECT_EQ(f.shown(), (Grid{
                             "WWWWWW",
                             "WWWRGW",
                             "WWWBWW",
                             "WWWWWW",
                         }));
    QApplication::processEvents();
    EXPECT_TRUE(recorder.painted.contains(QRect(3, 1, 2, 2)));
    // What the window shows is the drawing.
    const QImage onScreen = shownSurface->grab().toImage();
    EXPECT_EQ(onScreen.pixel(3, 1) & RGB_MASK, qRgb(255, 0, 0) & RGB_MASK);
}

TEST(TransparentBlt, PictureSurfaceServesAsSource)
{
    SurfaceFixture f({"RGBY"});
    DeviceContexts contexts;
    const int picture = contexts.attach(*f.surface);
    const int dest = spritelines::gridSurface(contexts, pixelgrid::filled(2, 1, 'W'));
    EXPECT_NE(contexts.TransparentBlt(dest, 0, 0, 2, 1, picture, 2, 0, 2, 1, Magenta), 0);
    EXPECT_EQ(shown(contexts, dest), (Grid{"BY"}));
}

TEST(TransparentBlt, HandleOfAPictureSurfaceThatIsGoneNamesNothing)
{
    // The play window's playfield goes when the window closes; a handle kept
    // from before must fail, not draw into freed memory.
    SurfaceFixture f(pixelgrid::filled(4, 2, 'W'));
    DeviceContexts contexts;
    const int picture = contexts.attach(*f.surface);
    const int src = spritelines::gridSurface(contexts, {"RG"});
    f.surface.reset();

    EXPECT_EQ(contexts.TransparentBlt(picture, 0, 0, 2, 1, src, 0, 0, 2, 1, Magenta), 0);
    EXPECT_EQ(contexts.TransparentBlt(src, 0, 0, 2, 1, picture, 0, 0, 2, 1, Magenta), 0);
    EXPECT_EQ(contexts.image(picture), nullptr);

    // A new surface, wherever it lives, gets a handle of its own.
    display::PictureBoxSettings settings;
    settings.width = 4;
    settings.height = 2;
    f.surface = std::make_unique<display::PictureBox>(f.form, settings);
    const int fresh = contexts.attach(*f.surface);
    EXPECT_NE(fresh, 0);
    EXPECT_NE(fresh, picture);
    EXPECT_NE(contexts.TransparentBlt(fresh, 0, 0, 2, 1, src, 0, 0, 2, 1, Magenta), 0);
}
