// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace display {

// Why no window can open, in words a player can act on. The game asks
// before it starts Qt, which would otherwise end in an abort.
class WindowSystem
{
public:
    // A display problem that is clear from the environment alone (no
    // QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY), as one line; empty when
    // a window system may be there.
    static std::optional<std::string> missingDisplay();

    // One line for Qt's fatal failure to start any platform plugin, from
    // Qt's notes that came before it (qt.qpa.*) and its fatal message.
    static std::string explainFailure(const std::vector<std::string> &platformNotes, const std::string &fatal);
};

} // namespace display
