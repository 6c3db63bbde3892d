// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

namespace display {

// Who the bell rings for: the names the sound server shows beside the
// sound, and the desktop whose setting for event sounds counts.
struct RingerSettings
{
    std::string applicationName;
    std::string applicationId;
    std::string currentDesktops; // XDG_CURRENT_DESKTOP
};

enum class RingOutcome {
    Played,
    Silenced, // the desktop has switched event sounds off
    Unheard,  // no sound server, or it could not play the sound
};

// The ring itself, on the bell's thread: the desktop's setting, then the
// sound through the session's sound server. It lives in the sound module
// (libhopsel-sound.so), which the bell loads at its first ring: the sound
// library and GIO, with the dozen libraries they bring, are then loaded
// only by a game that beeps, and never before its first window.
class BellRinger
{
public:
    virtual ~BellRinger() = default;
    virtual RingOutcome ring() = 0;
};

// The module's one entry, a C function so that it is found by name: a new
// ringer, which the caller owns, or null when none can be made.
using MakeBellRinger = BellRinger *(*)(const RingerSettings &settings);
inline constexpr const char *MakeBellRingerSymbol = "hopsel_make_bell_ringer";
inline constexpr const char *SoundModuleFile = "libhopsel-sound.so";

// Loads the sound module (in the game's library folder beside the
// program, or else found through the program's library search path, as
// the build's tests find it) and makes a ringer; null when the module or its libraries are
// missing. The module stays loaded until the program ends: GLib leaves
// threads and thread-local data behind whose code lives in it.
std::unique_ptr<BellRinger> loadBellRinger(const RingerSettings &settings);

} // namespace display
