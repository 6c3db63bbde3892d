// SPDX-License-Identifier: MIT
#pragma once

#include "display/pads/PadInput.h"

#include <array>
#include <optional>
#include <vector>

namespace display {

// How a held key repeats: the wait before the first repeat and the time
// between repeats, in milliseconds. Half a second is what the common
// desktops wait; 30 repeats a second, what they repeat at.
struct RepeatTiming
{
    double delayMs = 500.0;
    double intervalMs = 1000.0 / 30.0;
};

// A key-down that is due: the input, and whether it is a repeat.
struct PadPress
{
    PadInput input;
    bool repeat;

    bool operator==(const PadPress &) const = default;
};

// Held pad input repeats as a held key does: a key-down at once, then
// after the delay one each interval, each input on its own, until it is
// let go. Every key-down counts in the game (each adds speed), so a pad
// read late gives one repeat and goes on from there, never a burst; so
// too a timing of nothing repeats once at every update.
class PadRepeat
{
public:
    explicit PadRepeat(RepeatTiming timing);

    // The key-downs due at `nowMs` with `held` the inputs held now, in the
    // order of PadInput. Inputs no longer held are forgotten at once.
    std::vector<PadPress> update(const PadInputs &held, double nowMs);

private:
    RepeatTiming m_timing;
    std::array<std::optional<double>, PadInputCount> m_due{}; // the next repeat of each held input
};

} // namespace display
