// SPDX-License-Identifier: MIT
// What a frame of play costs on the real play window, its painting on the
// (offscreen) screen included, against repainting the whole playfield from
// its background (the baseline), which is what the sprite redraw avoids by
// repairing only the sprite's old square. The playfield keeps no whole
// buffer, so the pixels are worked out when the window paints: a frame is
// the game's redraw and the paint that follows it.
//
// A second family sets the redraw of a change against the least it could
// cost: copying the same pixel bytes, the 100 x 100 repair square and the
// frame, row by row with memcpy into a whole buffer, and painting that
// square on the screen from it.
#include "app/replay/KeyStroke.h"
#include "display/controls/PictureBox.h"
#include "display/core/KeyCodes.h"
#include "display/pictures/ImageList.h"
#include "display/windows/Platform.h"
#include "display/windows/Timer.h"
#include "play/Level.h"
#include "play/PlayfieldRedraw.h"
#include "play/SharedState.h"
#include "support/CountingSound.h"

#include <QCoreApplication>
#include <QImage>
#include <QRect>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// The play window opened as the menu opens it, with time stopped so only
// the benchmark makes ticks happen.
struct OpenLevel
{
    OpenLevel()
    {
        platform.timerSwitch().setTimersRunBySelf(false);
        level.show();
    }

    display::PictureBox &field() { return *level.Picture1(); }
    // What the window's RedrawSprite does after each tick, and the paint
    // of what changed that follows it.
    void redraw()
    {
        play::redrawPlayfield(mShared, field(), *level.iList());
        paint();
    }
    // The window paints the parts said to have changed.
    static void paint() { QCoreApplication::processEvents(); }

    CountingSound sound;

    display::Platform platform{sound};
    play::SharedState mShared;
    play::Level level{platform, mShared, {}};
};

void BM_Redraw_Baseline(benchmark::State &state)
{
    OpenLevel open;
    display::PictureBox &field = open.field();
    for (auto _ : state) {
        field.paintPicture(field.picture(), 0, 0);
        open.paint();
    }
}

// The character moved: repair its old square, draw the frame.
void BM_Redraw_Moved(benchmark::State &state)
{
    OpenLevel open;
    open.mShared.xPosY = 200;
    double x = 100;
    for (auto _ : state) {
        x = x == 100 ? 101 : 100;
        open.mShared.xPosX = x;
        open.redraw();
    }
}

// Nothing changed: a look-up and four comparisons, no painting.
void BM_Redraw_Unchanged(benchmark::State &state)
{
    OpenLevel open;
    open.redraw();
    for (auto _ : state)
        open.redraw();
}

// A whole physics tick while the player holds an arrow key and the
// character runs along the floor: the key-down, the physics, the caption
// and a redraw that repairs and draws. The key turns at the middle, so the
// character runs to and fro and never stops at an edge.
void BM_Redraw_PhysicsTickRunning(benchmark::State &state)
{
    OpenLevel open;
    for (int i = 0; i < 100; ++i) // fall onto the floor
        open.level.Instant()->fire();
    const replay::KeyStroke right = *replay::KeyStroke::forCode(display::Key::Right, 0);
    const replay::KeyStroke left = *replay::KeyStroke::forCode(display::Key::Left, 0);
    for (auto _ : state) {
        (open.mShared.xPosX < 200 ? right : left).sendTo(open.level.widget());
        open.level.Instant()->fire();
        open.paint();
    }
}

// A physics tick while the character stands still: nothing to draw.
void BM_Redraw_PhysicsTickStanding(benchmark::State &state)
{
    OpenLevel open;
    for (int i = 0; i < 100; ++i)
        open.level.Instant()->fire();
    for (auto _ : state) {
        open.level.Instant()->fire();
        open.paint();
    }
}

// Copies a width x height block of `from` at `at` into `to` at `place`, row
// by row.
void copyBlock(const QImage &from, QPoint at, QImage &to, QPoint place, int width, int height)
{
    const auto bytes = static_cast<size_t>(width) * sizeof(QRgb);
    for (int row = 0; row < height; ++row)
        std::memcpy(to.scanLine(place.y() + row) + place.x() * static_cast<int>(sizeof(QRgb)),
                    from.constScanLine(at.y() + row) + at.x() * static_cast<int>(sizeof(QRgb)), bytes);
}

// The bytes a redraw with a change moves: the repair square from the
// background and the standing frame, into a whole buffer of the playfield,
// and the paint of that square from it.
void BM_ChangedPixels_Baseline(benchmark::State &state)
{
    OpenLevel open;
    QImage &buffer = open.field().buffer();
    const QImage &background = open.field().picture().image();
    const QImage &frame = (*open.level.iList())(0).item(1).image();
    const int y = 200;
    int x = 100;
    for (auto _ : state) {
        x = x == 100 ? 101 : 100;
        copyBlock(background, {x, y}, buffer, {x, y}, 100, 100);
        copyBlock(frame, {0, 0}, buffer, {x, y}, frame.width(), frame.height());
        open.field().bufferChanged(QRect(x, y, 100, 100));
        open.paint();
        benchmark::ClobberMemory();
    }
}

// The same change as the game makes it: the standing frame moved by a pixel.
void BM_ChangedPixels_Redraw(benchmark::State &state)
{
    BM_Redraw_Moved(state);
}

} // namespace

BENCHMARK(BM_ChangedPixels_Baseline);
BENCHMARK(BM_ChangedPixels_Redraw);
BENCHMARK(BM_Redraw_Baseline);
BENCHMARK(BM_Redraw_Moved);
BENCHMARK(BM_Redraw_Unchanged);
BENCHMARK(BM_Redraw_PhysicsTickRunning);
BENCHMARK(BM_Redraw_PhysicsTickStanding);
