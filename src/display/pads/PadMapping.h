// SPDX-License-Identifier: MIT
#pragma once

#include "display/pads/PadInput.h"

namespace display {

// Where a pad's input lands decides what it means. A window that takes the
// keys itself is one to choose in: up and down move, A and Start confirm.
// A control that takes the keys is one to play on: left and right run, A
// or the d-pad's up jumps, and B or Back leaves the window as closing it
// would. The stick's up and down stay out of play, so that a run pushed a
// little off straight does not jump.
enum class PadRole { Choose, Play };

// A key-down with the game's key code, or closing the window; neither when
// the input means nothing there.
struct PadAction
{
    int keyCode = 0;
    bool closesWindow = false;

    bool none() const { return keyCode == 0 && !closesWindow; }
};

PadAction padAction(PadRole role, PadInput input);

} // namespace display
