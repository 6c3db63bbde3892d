// SPDX-License-Identifier: MIT
#pragma once

#include "Figure.h"

#include <QSize>

#include <vector>

// The five sprite sets of the character: for every frame its pixel size, the
// pose drawn in it and how the figure sits in the frame. Sets 0 and 4 stand
// on the frame's bottom row; the airborne and hanging sets sit centred.
namespace assetgen {

struct SpriteFrame
{
    QSize size;
    Pose pose;
    Anchor anchor = Anchor::Centre;
};

using SpriteSet = std::vector<SpriteFrame>;

// Sets 0..4 in order: standing, seen from behind, rising, falling, running.
std::vector<SpriteSet> spriteSets();

} // namespace assetgen
