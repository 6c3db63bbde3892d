// SPDX-License-Identifier: MIT
#pragma once

#include "display/sound/Sound.h"

#include <memory>

namespace display {

class Bell;

// The beep as the desktop gives it: its bell (Bell). A run without a screen
// (Qt's offscreen and minimal platforms: the tests, the scripted driver)
// has no one to hear it and rings nothing.
class DesktopSound : public Sound
{
public:
    DesktopSound();
    ~DesktopSound() override;
    DesktopSound(const DesktopSound &) = delete;
    DesktopSound &operator=(const DesktopSound &) = delete;

    void beep() override;

private:
    std::unique_ptr<Bell> m_bell;
};

} // namespace display
