// SPDX-License-Identifier: MIT
#pragma once

namespace display {

// The clock that drives the windows' timers. Normally timers raise their
// events by themselves; stopped, they raise none, and only Timer::fire()
// makes time pass, so a test or a script decides when it does.
class Clock
{
public:
    void setTimersRunBySelf(bool bySelf) { m_timersRunBySelf = bySelf; }
    bool timersRunBySelf() const { return m_timersRunBySelf; }

private:
    bool m_timersRunBySelf = true;
};

} // namespace display
