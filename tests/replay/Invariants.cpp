// SPDX-License-Identifier: MIT
#include "Invariants.h"

#include "AssetPaths.h"
#include "Driver.h"
#include "play/Level.h"

#include <sstream>

namespace replay {

namespace {

// The extra 1e-9 lets a stamina that reached 1.1 through floating-point sums pass the strict
// less-than test.
constexpr double StaminaCeiling = 1.1 + 1e-9;
constexpr double StaminaFloor = -6;
constexpr double SpriteBox = 50;
constexpr double CursorTop = 176;
constexpr double CursorStep = 70;

bool isChosenSet(double set)
{
    return set == 0 || set == 2 || set == 3 || set == 4;
}

} // namespace

std::string Invariants::check(const Driver &driver, const Command &command, bool ran)
{
    // An ended game has no play state, so nothing is reported.
    if (driver.ended())
        return {};
    return check(driver.state(), command, ran);
}

std::string Invariants::check(const StateLine &s, const Command &command, bool ran)
{
    std::ostringstream broken;
    const auto rule = [&](bool holds, const std::string &text) {
        if (!holds)
            broken << text << " (state: " << s.format() << ")\n";
    };
    // Once any checked state has the play window open, the frame-step rule holds for every later
    // call on this object, even if that window is closed again.
    if (s.playOpen)
        m_playLoaded = true;

    rule(isChosenSet(s.xAnimSet), "xAnimSet is not 0, 2, 3 or 4");
    rule(s.xStamina >= StaminaFloor && s.xStamina < StaminaCeiling, "xStamina is outside -6 .. 1.1");
    if (m_playLoaded)
        rule(s.xFrameStep == 1 || s.xFrameStep == -1, "xFrameStep is not +1 or -1");

    const bool ticked = ran && command.kind == Command::Kind::Tick;
    // Only sets 0, 2, 3 and 4 are used as an index into SpriteSetCounts.
    if (ticked && isChosenSet(s.xAnimSet)) {
        const int count = assets::SpriteSetCounts[static_cast<int>(s.xAnimSet)];
        rule(s.xFrame >= 1 && s.xFrame <= count, "xFrame is outside 1..Count of its set after a redraw");
    }
    if (ticked && command.timer == TimerName::Instant) {
        rule(s.xPosY >= 0, "xPosY is below 0 after a physics tick");
        // A playfield narrower than 50 would give a negative upper bound, so the x rule is
        // skipped.
        if (s.scaleWidth >= SpriteBox)
            rule(s.xPosX >= 0 && s.xPosX <= s.scaleWidth - SpriteBox,
                 "xPosX is outside 0 .. ScaleWidth - 50 after a physics tick");
    }

    rule(s.xMenuSelect >= 0 && s.xMenuSelect <= 3, "xMenuSelect is outside 0..3");
    // An exact comparison; for example, xMenuSelect 2 needs a cursor top of 176 + 140 = 316.
    rule(s.cursorTop == CursorTop + CursorStep * s.xMenuSelect, "the cursor is not at 176 + 70 * xMenuSelect");
    return broken.str();
}

} // namespace replay
