// SPDX-License-Identifier: MIT
// The sound module's entry (BellRinger.h): the one symbol it shows.
#include "display/sound/module/CanberraRinger.h"

#include <exception>
#include <memory>

extern "C" __attribute__((visibility("default"))) display::BellRinger *
hopsel_make_bell_ringer(const display::RingerSettings &settings) noexcept
{
    try {
        // Owned by the caller from here on (loadBellRinger).
        return std::make_unique<display::CanberraRinger>(settings).release();
    } catch (const std::exception &) {
        return nullptr;
    }
}
