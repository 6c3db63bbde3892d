// SPDX-License-Identifier: MIT
#pragma once

#include "AssetPaths.h"
#include "display/pictures/ImageList.h"
#include "play/AnimationTick.h"
#include "play/KeyboardControl.h"
#include "play/LevelState.h"
#include "play/Physics.h"
#include "play/PlayfieldRedraw.h"
#include "play/SharedState.h"
#include "support/PlayExpectations.h"
#include "support/SurfaceFixture.h"

#include <iterator>
#include <vector>

// Five sprite sets of `counts` frames, each frame a small picture of its own.
inline display::ImageListArray spriteSets(const std::vector<int> &counts,
                                          const pixelgrid::Grid &frame = {"KK", "KK"})
{
    std::vector<display::ImageList> lists;
    for (int count : counts)
        lists.emplace_back(std::vector<display::Picture>(static_cast<size_t>(count),
                                                         pixelgrid::pictureFromGrid(frame)));
    return display::ImageListArray(std::move(lists));
}

// The play state on a white playfield of the given size, with the game's
// frame counts, driven tick by tick and key by key as the play window does.
class PlayFixture
{
public:
    explicit PlayFixture(int width = 300, int height = 200)
        : field(pixelgrid::filled(width, height, 'W'))
    {
    }

    void physicsTick()
    {
        play::physicsTick(mShared, level, *field.surface, field.form, caption, [this] { redraw(); });
    }
    void animationTick()
    {
        play::animationTick(mShared, level, iList, [this] { redraw(); });
    }
    void key(int keyCode) { play::keyboardControl(level, keyCode); }
    float floorTop() const { return field.surface->scaleHeight() - expected::SpriteBox; }

    SurfaceFixture field;
    play::SharedState mShared;
    play::LevelState level;
    play::StaminaCaption caption;
    display::ImageListArray iList =
        spriteSets({std::begin(assets::SpriteSetCounts), std::end(assets::SpriteSetCounts)});
    int redraws = 0;

private:
    void redraw()
    {
        ++redraws;
        play::redrawPlayfield(mShared, *field.surface, iList);
    }
};
