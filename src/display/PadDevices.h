// SPDX-License-Identifier: MIT
#pragma once

#include "PadInput.h"

#include <vector>

namespace display {

// The pads plugged in, through SDL's game-controller part, which knows the
// common pads by its mapping database and a player's own mappings by
// SDL_GAMECONTROLLERCONFIG and SDL_GAMECONTROLLERCONFIG_FILE. Only that
// part of SDL is started: no video, no signal handlers of its own, and
// nothing of its log reaches the terminal. Where it cannot start (no
// device access, no udev) there are simply no pads.
class PadDevices
{
public:
    PadDevices();
    ~PadDevices();
    PadDevices(const PadDevices &) = delete;
    PadDevices &operator=(const PadDevices &) = delete;

    bool started() const { return m_started; }

    // Takes in what happened since the last read (pads plugged in or
    // pulled out, buttons, sticks) and gives the inputs held on any pad:
    // with two pads, either plays. A pad pulled out holds nothing.
    PadInputs read();

    int count() const;

private:
    struct Pad;
    void open(int deviceIndex);
    void close(int instanceId);
    static PadInputs held(Pad &pad);

    std::vector<Pad> m_pads;
    bool m_started = false;
};

} // namespace display
