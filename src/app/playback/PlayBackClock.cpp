// SPDX-License-Identifier: MIT
#include "app/playback/PlayBackClock.h"

#include "display/windows/TickSchedule.h"

#include <algorithm>

namespace replay {

namespace {

const double InstantPeriod = display::TickSchedule(1).period();
const double OneSecPeriod = display::TickSchedule(100).period();

bool isInstant(const Command &event)
{
    return event.timer == TimerName::Instant;
}

} // namespace

double PlayBackClock::due(const Command &event) const
{
    // A non-tick command takes no slot on either grid: it is due as soon as the event before it,
    // so its order among its neighbours holds.
    if (event.kind != Command::Kind::Tick)
        return m_lastDue;
    // The next slot on the event's own grid, counted from the start: after three Instant ticks,
    // the fourth is due at 4 × InstantPeriod.
    const double grid = isInstant(event) ? static_cast<double>(m_instantEvents + 1) * InstantPeriod
                                         : static_cast<double>(m_oneSecEvents + 1) * OneSecPeriod;
    // A slot earlier than the last due time waits for it, so due times never go backwards between
    // the two interleaved grids.
    return std::max(m_lastDue, grid);
}

void PlayBackClock::advance(const Command &event)
{
    m_lastDue = due(event);
    if (event.kind != Command::Kind::Tick)
        return;
    if (isInstant(event))
        ++m_instantEvents;
    else
        ++m_oneSecEvents;
}

} // namespace replay
