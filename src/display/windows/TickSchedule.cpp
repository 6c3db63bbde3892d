// SPDX-License-Identifier: MIT
#include "display/windows/TickSchedule.h"

#include <algorithm>
#include <cmath>

namespace display {

TickSchedule::TickSchedule(int intervalMs)
    : m_period(std::max(static_cast<double>(intervalMs), Granularity))
    , m_nextDue(m_period)
{
}

void TickSchedule::fired(double nowMs)
{
    m_nextDue += m_period;
    if (m_nextDue <= nowMs) {
        // We fell behind: skip the events that were missed.
        const double missed = std::floor((nowMs - m_nextDue) / m_period) + 1;
        m_nextDue += missed * m_period;
    }
}

int TickSchedule::delayFrom(double nowMs) const
{
    return std::max(0, static_cast<int>(std::ceil(m_nextDue - nowMs)));
}

} // namespace display
