// SPDX-License-Identifier: MIT
#pragma once

#include <bitset>
#include <cstddef>

namespace display {

// What a player does on a pad, as the game cares about it: the d-pad, the
// left stick pushed one way (past its dead zone), and four buttons named
// as on the common layout (A at the bottom, B at the right).
enum class PadInput {
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    StickUp,
    StickDown,
    StickLeft,
    StickRight,
    A,
    B,
    Start,
    Back,
    Count
};

inline constexpr std::size_t PadInputCount = static_cast<std::size_t>(PadInput::Count);

// The inputs held at one moment, on one pad or on all of them.
using PadInputs = std::bitset<PadInputCount>;

inline constexpr std::size_t padBit(PadInput input)
{
    return static_cast<std::size_t>(input);
}

} // namespace display
