// SPDX-License-Identifier: MIT
#pragma once

#include <array>

// Numbers that the unit tests of the rules and windows and the replay
// scenarios both expect, written once: they are one behaviour seen from two
// sides, the rule on its own and the whole game through the scripted driver.
namespace expected {

// The play window's client area when it first opens, and the playfield in
// it: right of the 32-pixel strip, with a one-pixel border all round, so
// ScaleWidth x ScaleHeight is 474 x 377 inside.
inline constexpr int FirstClientWidth = 508;
inline constexpr int FirstClientHeight = 379;
inline constexpr int Strip = 32;
inline constexpr int Borders = 2;
inline constexpr int FirstScaleWidth = FirstClientWidth - Strip - Borders;
inline constexpr int FirstScaleHeight = FirstClientHeight - Borders;

// The character's box is 50 pixels square: it rests with its top on the
// floor at ScaleHeight - 50 and stops at the right wall at ScaleWidth - 50.
inline constexpr int SpriteBox = 50;

// The menu's cursor stands at 176 + 70 x the entry chosen.
inline constexpr int CursorTop = 176;
inline constexpr int CursorStep = 70;
constexpr int cursorTopAt(int entry)
{
    return CursorTop + CursorStep * entry;
}

// The first physics ticks after opening: the fall from the corner, pixel
// steps down, gravity adding 2 and the drag taking a tenth each tick.
inline constexpr std::array<double, 5> FirstFallSteps{2, 3.8, 5.42, 6.878, 8.1902};

// The standing jump from the floor: up by 10, 7, 4.3 and 1.87 pixels, rising
// (set 2), then falling (set 3) back to the floor.
inline constexpr std::array<double, 7> StandingJumpSteps{-10, -7, -4.3, -1.87, 0.317, 2.2853, 4.05677};
inline constexpr std::array<double, 7> StandingJumpSets{2, 2, 2, 2, 3, 3, 3};
inline constexpr double StandingJumpPeak = 23.17;

// One Right key runs the character for eleven physics ticks (1, 0.9, 0.81,
// ...) before the drag cuts the speed to 0.
inline constexpr int RunTicks = 11;

// Stamina recovers a tenth per animation tick while below 1: from 0 it tops
// out after eleven ticks just below 1.1.
inline constexpr int RecoveryTicks = 11;
inline constexpr double StaminaTop = 1.0999999999999999;

} // namespace expected
