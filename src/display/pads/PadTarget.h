// SPDX-License-Identifier: MIT
#pragma once

#include "display/pads/PadMapping.h"

#include <optional>

namespace display {

class Form;
class LoadedWindows;

// Where a pad's input goes: where a keyboard's would. The active window,
// when it is one of the game's loaded windows, gets it at its focused
// control (the window itself when no control has the focus) as the
// key-down a keyboard would send, so it enters the game through the same
// door, heard by the same observer. When no window of the game is active
// the pad does nothing.
class PadTarget
{
public:
    explicit PadTarget(const LoadedWindows &windows);

    // The role of the place the input would go to; none when no game
    // window is active.
    std::optional<PadRole> role() const;

    // Delivers the input's action; a repeat never closes a window, so a B
    // held a little long closes only the window it was pressed in.
    void deliver(PadInput input, bool repeat);

private:
    Form *activeForm() const;

    const LoadedWindows &m_windows;
};

} // namespace display
