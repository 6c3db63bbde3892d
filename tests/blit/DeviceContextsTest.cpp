// SPDX-License-Identifier: MIT
// Surfaces by handle and TransparentBlt between them, on their own: the
// colour key, clipping at the destination, copies within one surface, and
// the requests that fail.
#include "blit/SpriteLines.h"
#include "support/CaseNames.h"
#include "support/SurfaceFixture.h"
#include "support/SurfacePool.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>
#include <algorithm>

using blit::DeviceContexts;
using pixelgrid::Grid;
using casenames::PrintTo;

namespace {

using spritelines::Magenta;

// Reads a surface back as a grid of letters. It dereferences the registry's image with no null
// check, so every caller here passes a handle that registry has issued.
Grid shown(const DeviceContexts &contexts, int handle)
{
    return pixelgrid::gridFromImage(*contexts.image(handle));
}

} // namespace

TEST(DeviceContexts, SurfacesGetDistinctNonzeroHandlesAndKeepThem)
{
    SurfacePool surfaces;
    const int first = surfaces.add(QSize(3, 2));
    const int second = surfaces.add(QSize(1, 1));
    EXPECT_NE(first, 0);
    EXPECT_NE(second, 0);
    EXPECT_NE(first, second);
    // Handle 0 is never issued and has no image. The zero-handle cases of UnknownHandleGivesZero
    // rely on this.
    EXPECT_EQ(surfaces.contexts.image(0), nullptr);

    SurfaceFixture f({"RG"});
    // Attaching the same picture surface a second time returns the handle it already has rather
    // than registering it again.
    const int picture = surfaces.contexts.attach(*f.surface);
    EXPECT_EQ(surfaces.contexts.attach(*f.surface), picture);
    EXPECT_EQ(shown(surfaces.contexts, picture), (Grid{"RG"}));
}

TEST(TransparentBlt, CopiesTheSourceRectangleOntoTheDestination)
{
    SurfacePool surfaces;
    DeviceContexts &contexts = surfaces.contexts;
    const int dest = spritelines::gridSurface(surfaces, pixelgrid::filled(4, 3, 'W'));
    const int src = spritelines::gridSurface(surfaces, {"RGBY", "Kdgc"});
    // Worked example: the 2 x 2 source rectangle at (2, 0) holds B, Y over g, c. Placed at (1, 1)
    // on the 4 x 3 white surface, it fills columns 1-2 of rows 1-2. The source has no magenta, so
    // all four pixels land.
    EXPECT_NE(contexts.TransparentBlt(dest, 1, 1, 2, 2, src, 2, 0, Magenta), 0);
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
    SurfacePool surfaces;
    const int dest = spritelines::gridSurface(surfaces, {"WWWW"});
    const int src = spritelines::gridSurface(surfaces, {"RBMR"});
    // The source RBMR is copied over WWWW, and source pixels equal to the key leave the W. With
    // the Red key 0x0000FF, both R pixels stay W, giving WBMW. Magenta is then drawn like any
    // other colour.
    EXPECT_NE(surfaces.contexts.TransparentBlt(dest, 0, 0, 4, 1, src, 0, 0, GetParam().key), 0);
    EXPECT_EQ(shown(surfaces.contexts, dest), GetParam().expected);
}

// TopByteIgnored gives 0xFFFF00FF and still matches magenta exactly as 0xFF00FF does, so only the
// low 24 bits take part. NoColourOfTheSource matches nothing, so the whole source lands.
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
    SurfacePool surfaces;
    const int dest = spritelines::gridSurface(surfaces, pixelgrid::filled(3, 3, 'W'));
    const int src = spritelines::gridSurface(surfaces, {"RGB", "Ydc", "KgR"});
    // Off the surface in part or in whole is still a successful copy.
    EXPECT_NE(surfaces.contexts.TransparentBlt(dest, GetParam().x, GetParam().y, 3, 3, src, 0, 0, Magenta), 0);
    // OverTopLeft at (-1, -2) leaves only source row 2, columns 1-2 (g, R), landing at row 0,
    // columns 0-1. OverBottomRight at (2, 1) leaves source column 0, rows 0-1 (R, Y), landing in
    // column 2.
    EXPECT_EQ(shown(surfaces.contexts, dest), GetParam().expected);
}

// FarOutAtTheEndsOfTheRange puts x at the largest int and y at the smallest. The copy must still
// succeed and draw nothing, so the bounds arithmetic may not wrap the rectangle back onto the
// surface.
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
    SurfacePool surfaces;
    DeviceContexts &contexts = surfaces.contexts;
    const int surface = spritelines::gridSurface(surfaces, {"RGBYK"});
    // One step right, then one step left: a copy done pixel by pixel in
    // place would smear the first source pixel over the row in one of them.
    EXPECT_NE(contexts.TransparentBlt(surface, 1, 0, 3, 1, surface, 0, 0, Magenta), 0);
    // The first copy reads RGB from columns 0-2 and writes it to 1-3, giving RRGBK. The second
    // reads RGBK from columns 1-4 and writes it to 0-3, giving RGBKK.
    EXPECT_EQ(shown(contexts, surface), (Grid{"RRGBK"}));
    EXPECT_NE(contexts.TransparentBlt(surface, 0, 0, 4, 1, surface, 1, 0, Magenta), 0);
    EXPECT_EQ(shown(contexts, surface), (Grid{"RGBKK"}));
}

// Each request that fails returns 0 and leaves the destination untouched.
struct FailureCase
{
    const char *name;
    int destX, destY, width, height;
    int srcX, srcY;
};

class TransparentBltFailure : public ::testing::TestWithParam<FailureCase>
{
};

// Unlike the destination, which may hang off its surface in TransparentBltPlace, the source
// rectangle must lie wholly inside the 2 x 2 source.
TEST_P(TransparentBltFailure, ReturnsZeroAndDrawsNothing)
{
    const FailureCase &c = GetParam();
    SurfacePool surfaces;
    const int dest = spritelines::gridSurface(surfaces, pixelgrid::filled(4, 4, 'W'));
    const int src = spritelines::gridSurface(surfaces, {"RG", "BY"});
    EXPECT_EQ(surfaces.contexts.TransparentBlt(dest, c.destX, c.destY, c.width, c.height, src, c.srcX, c.srcY,
                                               Magenta),
              0);
    EXPECT_EQ(shown(surfaces.contexts, dest), pixelgrid::filled(4, 4, 'W'));
}

// NegativeWidth places destX 3 and srcX 1 so that a width-2 rectangle running back from them would
// fit both surfaces, yet it still fails. SourcePastItsRightEdge reaches column 2 of a two-column
// source. SourceBeyondTheRange starts the source at the largest int.
INSTANTIATE_TEST_SUITE_P(
    Requests, TransparentBltFailure,
    ::testing::Values(FailureCase{"ZeroWidth", 0, 0, 0, 2, 0, 0},
                      FailureCase{"ZeroHeight", 0, 0, 2, 0, 0, 0},
                      FailureCase{"NegativeWidth", 3, 0, -2, 2, 1, 0},
                      FailureCase{"NegativeHeight", 0, 3, 2, -2, 0, 1},
                      FailureCase{"MostNegativeSize", 0, 0, -2147483647 - 1, -2147483647 - 1, 0, 0},
                      FailureCase{"SourcePastItsRightEdge", 0, 0, 2, 2, 1, 0},
                      FailureCase{"SourcePastItsBottomEdge", 0, 0, 2, 2, 0, 1},
                      FailureCase{"SourceBeforeItsLeftEdge", 0, 0, 2, 2, -1, 0},
                      FailureCase{"SourceBeyondTheRange", 0, 0, 2, 2, 2147483647, 0}),
    casenames::byName);

TEST(TransparentBlt, UnknownHandleGivesZero)
{
    SurfacePool surfaces;
    DeviceContexts &contexts = surfaces.contexts;
    const int dest = spritelines::gridSurface(surfaces, pixelgrid::filled(2, 2, 'W'));
    const int src = spritelines::gridSurface(surfaces, {"RG", "BY"});
    // This is one above every handle issued so far; the null image checked further down confirms
    // that nothing is registered under it.
    const int neverGiven = std::max(dest, src) + 1;

    EXPECT_EQ(contexts.TransparentBlt(dest, 0, 0, 2, 2, 0, 0, 0, Magenta), 0);
    EXPECT_EQ(contexts.TransparentBlt(dest, 0, 0, 2, 2, neverGiven, 0, 0, Magenta), 0);
    // Negative handles are refused just like 0 and unissued ones.
    EXPECT_EQ(contexts.TransparentBlt(dest, 0, 0, 2, 2, -7, 0, 0, Magenta), 0);
    EXPECT_EQ(shown(contexts, dest), pixelgrid::filled(2, 2, 'W'));
    EXPECT_EQ(contexts.TransparentBlt(0, 0, 0, 2, 2, src, 0, 0, Magenta), 0);
    EXPECT_EQ(contexts.TransparentBlt(neverGiven, 0, 0, 2, 2, src, 0, 0, Magenta), 0);
    EXPECT_EQ(contexts.image(neverGiven), nullptr);
    // Handles of one registry mean nothing to another.
    DeviceContexts other;
    // The new registry has nothing registered, so neither handle from the pool is known to it.
    EXPECT_EQ(other.TransparentBlt(dest, 0, 0, 2, 2, src, 0, 0, Magenta), 0);
}

// Surfaces are RGB32; pixels that someone has put there in another format
// are refused rather than read as words they are not.
TEST(TransparentBlt, SurfaceInAnotherFormatIsRefused)
{
    SurfacePool surfaces;
    DeviceContexts &contexts = surfaces.contexts;
    const int dest = spritelines::gridSurface(surfaces, {"WW"});
    const int src = spritelines::gridSurface(surfaces, {"MR"});
    // The surface is registered in RGB32 and then swapped for an RGB16 image through the pointer
    // image() returns. It must be refused both as source and as destination.
    const int odd = surfaces.add(QSize(2, 1));
    *contexts.image(odd) = pixelgrid::imageFromGrid({"MR"}).convertToFormat(QImage::Format_RGB16);

    EXPECT_EQ(contexts.TransparentBlt(dest, 0, 0, 2, 1, odd, 0, 0, Magenta), 0);
    EXPECT_EQ(contexts.TransparentBlt(odd, 0, 0, 2, 1, src, 0, 0, Magenta), 0);
    EXPECT_EQ(shown(contexts, dest), (Grid{"WW"}));
    // The refused surface keeps its own pixels too, so nothing was written to it as a destination.
    EXPECT_EQ(shown(contexts, odd), (Grid{"MR"}));
}

namespace {

// Collects the areas a widget is asked to repaint.
class PaintRecorder : public QObject
{
public:
    // This is the union of every paint region the watched widget receives after the filter is
    // installed.
    QRegion painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // QObject's default filter returns false, so each event still reaches the widget and it
        // paints as usual.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

TEST(TransparentBlt, DrawingOnAPictureSurfaceRepaintsIt)
{
    SurfaceFixture f(pixelgrid::filled(6, 4, 'W'));
    SurfacePool surfaces;
    DeviceContexts &contexts = surfaces.contexts;
    const int picture = contexts.attach(*f.surface);
    ASSERT_NE(picture, 0);
    const int src = spritelines::gridSurface(surfaces, {"RG", "BM"});

    const QList<QWidget *> children = f.form.widget()->findChildren<QWidget *>();
    // The form holds exactly one child widget, the one that displays the attached surface.
    ASSERT_EQ(children.size(), 1);
    QWidget *shownSurface = children.front();
    // Events left over from showing the form are handled before the filter goes in, so painted
    // holds only what follows the copy.
    QApplication::processEvents();
    PaintRecorder recorder;
    shownSurface->installEventFilter(&recorder);

    // The source's bottom right pixel is magenta, so destination pixel (4, 2) stays W.
    EXPECT_NE(contexts.TransparentBlt(picture, 3, 1, 2, 2, src, 0, 0, Magenta), 0);
    EXPECT_EQ(f.shown(), (Grid{
                             "WWWWWW",
                             "WWWRGW",
                             "WWWBWW",
                             "WWWWWW",
                         }));
    // Paint events arrive through the event loop, so they are handled here before the region is
    // checked.
    QApplication::processEvents();
    EXPECT_TRUE(recorder.painted.contains(QRect(3, 1, 2, 2)));
    // What the window shows is the drawing.
    const QImage onScreen = shownSurface->grab().toImage();
    // grab() renders the widget as it paints. Only RGB is compared, with alpha masked off on both
    // sides.
    EXPECT_EQ(onScreen.pixel(3, 1) & RGB_MASK, qRgb(255, 0, 0) & RGB_MASK);
}

TEST(TransparentBlt, PictureSurfaceServesAsSource)
{
    SurfaceFixture f({"RGBY"});
    SurfacePool surfaces;
    DeviceContexts &contexts = surfaces.contexts;
    const int picture = contexts.attach(*f.surface);
    const int dest = spritelines::gridSurface(surfaces, pixelgrid::filled(2, 1, 'W'));
    // Reading from the attached picture at (2, 0) takes its B and Y.
    EXPECT_NE(contexts.TransparentBlt(dest, 0, 0, 2, 1, picture, 2, 0, Magenta), 0);
    EXPECT_EQ(shown(contexts, dest), (Grid{"BY"}));
}
