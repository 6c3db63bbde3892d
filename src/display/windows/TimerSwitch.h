// SPDX-License-Identifier: MIT
#pragma once

namespace display {

// Whether the windows' timers run by themselves. Normally they raise their
// events by themselves; switched off, they raise none, and only
// Timer::fire() makes time pass, so a test or a script decides when it does.
class TimerSwitch
{
public:
    void setTimersRunBySelf(bool bySelf) { m_timersRunBySelf = bySelf; }
    bool timersRunBySelf() const { return m_timersRunBySelf; }

private:
    bool m_timersRunBySelf = true;
};

} // namespace display
