// SPDX-License-Identifier: MIT
#pragma once

#include "display/sound/Sound.h"

// A sound that only counts its beeps, for a Platform under test:
//   CountingSound sound;
//   display::Platform platform{sound};
struct CountingSound : display::Sound
{
    void beep() override { ++beeps; }
    int beeps = 0;
};
