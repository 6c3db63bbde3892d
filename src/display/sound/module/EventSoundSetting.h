// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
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
//
// The setting is read once, when the object is made, and then followed:
// the desktop announces each change (GSettings' changed signal, xfconf's
// PropertyChanged and PropertyRemoved on the bus, xfconf's own start), and
// follow() takes the changes announced since its last call without asking
// anyone again. The announcements wait in a main context of the object's
// own, so it needs no event loop; it may be made and used on any thread,
// one thread at a time.
class EventSoundSetting
{
public:
    // currentDesktops: XDG_CURRENT_DESKTOP, a colon-separated list.
    explicit EventSoundSetting(std::string_view currentDesktops);
    ~EventSoundSetting();
    EventSoundSetting(const EventSoundSetting &) = delete;
    EventSoundSetting &operator=(const EventSoundSetting &) = delete;

    // Takes the changes the desktop has announced since the last call.
    void follow();

    bool enabled() const;
    // Empty: the sound library's default theme.
    const std::string &theme() const;

    // The setting as last heard, where the desktop keeps it and how its
    // changes arrive (EventSoundSetting.cpp).
    struct Source;

private:
    std::unique_ptr<Source> m_source;
};

} // namespace display
