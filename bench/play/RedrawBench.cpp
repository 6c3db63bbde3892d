// What a frame of play costs on the real play window, against repainting the
// whole playfield from its background (the baseline), which is what the
// sprite redraw avoids by repairing only the sprite's old square.
#include "display/Platform.h"
#include "display/PictureBox.h"
#include "display/Timer.h"
#include "play/Level.h"
#include "play/SharedState.h"

#include <benchmark/benchmark.h>

namespace {

// The play window opened as the menu opens it, with time stopped so only
// the benchmark makes ticks happen.
struct OpenLevel
{
    OpenLevel()
    {
        platform.setTimersRunBySelf(false);
        level.show();
    }

    display::PictureBox &field() { return *level.Picture1(); }

    display::Platform platform;
    play::SharedState mShared;
    play::Level level{platform, mShared, {}};
};

void BM_Redraw_Baseline(benchmark::State &state)
{
    OpenLevel open;
    display::PictureBox &field = open.field();
    for (auto _ : state)
        field.paintPicture(field.picture(), 0, 0);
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
        open.level.RedrawSprite();
    }
}

// Nothing changed: a look-up and four comparisons, no painting.
void BM_Redraw_Unchanged(benchmark::State &state)
{
    OpenLevel open;
    open.level.RedrawSprite();
    for (auto _ : state)
        open.level.RedrawSprite();
}

// A whole physics tick while the character runs along the floor: the
// physics, the caption and a redraw that repairs and draws.
void BM_Redraw_PhysicsTickRunning(benchmark::State &state)
{
    OpenLevel open;
    for (int i = 0; i < 100; ++i) // fall onto the floor
        open.level.Instant()->fire();
    for (auto _ : state) {
        open.level.state().xVelX = open.mShared.xPosX < 300 ? 3 : -3;
        open.level.Instant()->fire();
    }
}

// A physics tick while the character stands still: nothing to draw.
void BM_Redraw_PhysicsTickStanding(benchmark::State &state)
{
    OpenLevel open;
    for (int i = 0; i < 100; ++i)
        open.level.Instant()->fire();
    for (auto _ : state)
        open.level.Instant()->fire();
}

} // namespace

BENCHMARK(BM_Redraw_Baseline);
BENCHMARK(BM_Redraw_Moved);
BENCHMARK(BM_Redraw_Unchanged);
BENCHMARK(BM_Redraw_PhysicsTickRunning);
BENCHMARK(BM_Redraw_PhysicsTickStanding);
