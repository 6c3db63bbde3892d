// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// Why no window can open, in words a player can act on. The game asks
// before it starts Qt, which would otherwise end in an abort, and again
// when Qt could start no window system. The words come from what the
// player set (QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY) and from the
// window systems this Qt has, never from the wording of Qt's messages,
// which changes between its versions.
class WindowSystem
{
public:
    // A display problem that is clear from the environment alone (no
    // QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY), as one line; empty when
    // a window system may be there.
    static std::optional<std::string> missingDisplay();

    // One line for Qt's failure to start any window system. When nothing
    // the player set explains it, Qt's own last note about its platform
    // plugins goes into the line unchanged, or else the first line of
    // Qt's fatal message (`fatal`).
    static std::string explainFailure(const std::vector<std::string> &platformNotes, const std::string &fatal);

    // The names of the window systems (Qt's platform plugins) this Qt can
    // start, sorted: what QT_QPA_PLATFORM may name.
    static std::vector<std::string> available();
};

} // namespace app
