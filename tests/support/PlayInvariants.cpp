// SPDX-License-Identifier: MIT
#include "support/PlayInvariants.h"

#include "AssetPaths.h"
#include "support/PlayExpectations.h"

namespace invariants {

namespace {

// Just above 1.1, so the stamina's top of 1.0999999999999999 and any rounding error under 1e-9
// still pass.
constexpr double StaminaCeiling = 1.1 + 1e-9;
constexpr double StaminaFloor = -6;

// Only these sets may be current, and the check also keeps the lookup in SpriteSetCounts below to
// these indexes.
bool isChosenSet(double set)
{
    return set == 0 || set == 2 || set == 3 || set == 4;
}

} // namespace

std::string playBreaks(const play::SharedState &mShared, const play::LevelState &level, double scaleWidth,
                       After last, bool playLoaded)
{
    std::string broken;
    // Appends the text and a newline only when the rule fails, so the result is empty when all
    // hold.
    const auto rule = [&broken](bool holds, const char *text) {
        if (!holds)
            broken += std::string(text) + "\n";
    };
    rule(isChosenSet(mShared.xAnimSet), "xAnimSet is not 0, 2, 3 or 4");
    rule(level.xStamina >= StaminaFloor && level.xStamina < StaminaCeiling, "xStamina is outside -6 .. 1.1");
    // Until the play window has loaded, xFrameStep is not yet required to be +1 or -1.
    if (playLoaded)
        rule(level.xFrameStep == 1 || level.xFrameStep == -1, "xFrameStep is not +1 or -1");

    // xFrame is brought within its set's count only by a tick's redraw, so keys and closings are
    // not checked here.
    if (last != After::Other && isChosenSet(mShared.xAnimSet)) {
        const int count = assets::SpriteSetCounts[static_cast<int>(mShared.xAnimSet)];
        rule(mShared.xFrame >= 1 && mShared.xFrame <= count, "xFrame is outside 1..Count of its set after a redraw");
    }
    if (last == After::PhysicsTick) {
        rule(mShared.xPosY >= 0, "xPosY is below 0 after a physics tick");
        // A playfield narrower than the 50-pixel box has no room for it, so the x rule is skipped;
        // for example, ScaleWidth 474 allows xPosX from 0 to 424.
        if (scaleWidth >= expected::SpriteBox)
            rule(mShared.xPosX >= 0 && mShared.xPosX <= scaleWidth - expected::SpriteBox,
                 "xPosX is outside 0 .. ScaleWidth - 50 after a physics tick");
    }
    return broken;
}

} // namespace invariants
