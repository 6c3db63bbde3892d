// SPDX-License-Identifier: MIT
#include "display/pads/PadRepeat.h"

namespace display {

PadRepeat::PadRepeat(RepeatTiming timing)
    : m_timing(timing)
{
}

std::vector<PadPress> PadRepeat::update(const PadInputs &held, double nowMs)
{
    std::vector<PadPress> due;
    // Inputs are visited by index, so the returned presses come in PadInput order.
    for (std::size_t i = 0; i < PadInputCount; ++i) {
        const auto input = static_cast<PadInput>(i);
        std::optional<double> &next = m_due[i];
        if (!held[i]) {
            next.reset();
            continue;
        }
        // On an input's first held update there is an immediate press, with the first repeat due
        // delayMs later.
        if (!next) {
            due.push_back({input, false});
            next = nowMs + m_timing.delayMs;
        } else if (nowMs >= *next) {
            due.push_back({input, true});
            *next += m_timing.intervalMs;
            // To catch up after a late read, take interval 33.3 with the repeat due at 1000 and
            // now at 1100. The next repeat would be 1033.3, still past, so it restarts at 1133.3,
            // giving a single repeat and no burst.
            if (*next <= nowMs)
                next = nowMs + m_timing.intervalMs;
        }
    }
    return due;
}

} // namespace display
