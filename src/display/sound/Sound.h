// SPDX-License-Identifier: MIT
#pragma once

namespace display {

// The program's sound: the beep. The desktop's own is DesktopSound; whoever
// must know how often the game beeped (the scripted driver's state line, a
// test) gives the Platform a sound of its own that counts.
class Sound
{
public:
    virtual ~Sound() = default;
    // Returns at once.
    virtual void beep() = 0;
};

} // namespace display
