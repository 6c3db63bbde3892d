// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace display {

// The desktop's own word on event sounds: whether programs may play them,
// and the sound theme they come from. Read where each desktop keeps it:
//
//   MATE          GSettings org.mate.sound
//   Cinnamon      GSettings org.cinnamon.desktop.sound
//   Xfce          xfconf's channel xsettings, /Net/EnableEventSounds and
//                 /Net/SoundThemeName, asked over the session bus
//   any other     GSettings org.gnome.desktop.sound: GNOME's own, and the
//                 one GTK programs follow on every other desktop (sway,
//                 Budgie, KDE Plasma, which has no switch of its own for
//                 sounds outside its notifications)
//
// A setting that is missing (no such schema or key, no xfconf, a value of
// another type) leaves the default: sounds on, the theme the sound library
// picks. Reading never fails and never prints.
class EventSoundSetting
{
public:
    bool enabled = true;
    std::string theme; // empty: the sound library's default theme

    // currentDesktops: XDG_CURRENT_DESKTOP, a colon-separated list.
    static EventSoundSetting read(std::string_view currentDesktops);
};

} // namespace display
