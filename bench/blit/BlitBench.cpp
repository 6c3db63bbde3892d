// SPDX-License-Identifier: MIT
// DrawSpriteAt of a 34 x 41 sprite on a 320 x 240 picture surface, against a
// plain QPainter copy of the same sprite (the baseline): inside the surface,
// at a corner where wrap-around adds two copies, and wholly clipped away.
#include "blit/DirectDraw.h"
#include "support/SurfacePool.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int SpriteWidth = 34;
constexpr int SpriteHeight = 41;
constexpr int SurfaceWidth = 320;
constexpr int SurfaceHeight = 240;

// A figure on magenta, so about half of the pixels are transparent.
QImage sprite()
{
    QImage pixels(SpriteWidth, SpriteHeight, QImage::Format_RGB32);
    pixels.fill(QColor(255, 0, 255));
    QPainter painter(&pixels);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 90, 160));
    painter.drawEllipse(2, 8, 30, 32);
    painter.setBrush(QColor(230, 200, 150));
    painter.drawEllipse(9, 0, 16, 14);
    return pixels;
}

QImage background()
{
    QImage pixels(SurfaceWidth, SurfaceHeight, QImage::Format_RGB32);
    pixels.fill(QColor(235, 235, 220));
    return pixels;
}

// The background surface and the sprite, by handle.
struct Scene
{
    SurfacePool surfaces;
    blit::DirectDraw draw{surfaces.contexts};
    int dest = surfaces.add(background());
    int src = surfaces.add(sprite());
};

void BM_Sprite_Baseline(benchmark::State &state)
{
    QImage surface = background();
    const QImage picture = sprite();
    for (auto _ : state) {
        QPainter painter(&surface);
        painter.drawImage(100, 80, picture);
        painter.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BM_Sprite_Baseline);

void drawAt(benchmark::State &state, int x, int y, std::int16_t wrap)
{
    Scene scene;
    for (auto _ : state) {
        scene.draw.DrawSpriteAt(scene.dest, scene.src, x, y, SpriteWidth, SpriteHeight,
                                SurfaceWidth, SurfaceHeight, wrap, blit::DirectDraw::AnchorCentre,
                                blit::DirectDraw::AnchorCentre);
        benchmark::DoNotOptimize(scene.surfaces.contexts.image(scene.dest)->constBits());
    }
}

// One draw, no copy.
void BM_Sprite_DrawSpriteAtInside(benchmark::State &state)
{
    drawAt(state, 117, 100, -1);
}
BENCHMARK(BM_Sprite_DrawSpriteAtInside);

// Out over the top left corner: a copy at the right, one at the bottom and
// the sprite in place, each cut to what shows.
void BM_Sprite_DrawSpriteAtCornerWrap(benchmark::State &state)
{
    drawAt(state, 0, 0, -1);
}
BENCHMARK(BM_Sprite_DrawSpriteAtCornerWrap);

// Far outside without wrap-around: clipped to nothing, so this measures the
// arithmetic and the calls alone.
void BM_Sprite_DrawSpriteAtFullyClipped(benchmark::State &state)
{
    drawAt(state, 1000, 1000, 0);
}
BENCHMARK(BM_Sprite_DrawSpriteAtFullyClipped);

} // namespace
