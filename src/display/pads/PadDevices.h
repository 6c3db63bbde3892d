// SPDX-License-Identifier: MIT
#pragma once

#include "display/pads/PadInput.h"

#include <memory>
#include <vector>

namespace display {

// The pads plugged in, through SDL's game-controller part, which knows the
// common pads by its mapping database and a player's own mappings by
// SDL_GAMECONTROLLERCONFIG and SDL_GAMECONTROLLERCONFIG_FILE. Only that
// part of SDL is started: no video, no signal handlers of its own, and
// nothing of its log reaches the terminal. Where it cannot start (no SDL
// library, no device access, no udev) there are simply no pads.
//
// SDL is loaded here, not linked: the library and the score of others it
// needs (sound, Wayland, X11 extensions) would otherwise be loaded before
// the game's first window, and be paid for by every start.
class PadDevices
{
public:
    PadDevices();
    ~PadDevices();
    PadDevices(const PadDevices &) = delete;
    PadDevices &operator=(const PadDevices &) = delete;

    bool started() const { return m_sdl != nullptr; }

    // Takes in what happened since the last read (pads plugged in or
    // pulled out, buttons, sticks) and gives the inputs held on any pad:
    // with two pads, either plays. A pad pulled out holds nothing.
    PadInputs read();

    int count() const;

private:
    struct Pad;
    struct Sdl;
    void open(int deviceIndex);
    void close(int instanceId);
    PadInputs held(Pad &pad) const;

    std::unique_ptr<Sdl> m_sdl; // nullptr: SDL could not be loaded or started
    std::vector<Pad> m_pads;
};

} // namespace display
