// SPDX-License-Identifier: MIT
#pragma once

#include "display/sound/DesktopSound.h"

namespace app {

// The desktop's sound with its beeps counted: the state line, which a
// recording ends with and the scripted driver prints, shows how many there
// were. It rings as the game's own sound would (nothing on Qt's offscreen
// platform, the bell on a desktop).
class BeepCounter : public display::Sound
{
public:
    void beep() override;
    int beeps() const { return m_beeps; }

private:
    display::DesktopSound m_desktop;
    int m_beeps = 0;
};

} // namespace app
