// SPDX-License-Identifier: MIT
#pragma once

#include "app/script/Command.h"

namespace replay {

// When each event of a recording is due, in ms from the start of the
// play-back: the timer events come on their timer's own grid (1/64 s for
// Instant, 100 ms for OneSec, counted from the start), every other command
// right after the one before it, so the order holds. Events are given one
// at a time, a tick of one event each.
class PlayBackClock
{
public:
    double due(const Command &event) const;
    // `event` has been played: the next is due after it.
    void advance(const Command &event);

private:
    long m_instantEvents = 0;
    long m_oneSecEvents = 0;
    double m_lastDue = 0;
};

} // namespace replay
