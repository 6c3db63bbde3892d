// SPDX-License-Identifier: MIT
#pragma once

namespace display {

// When a repeating timer is due, on a grid of 1/64 s.
//
// Every speed in the game is per tick, and the game is tuned for 64 physics
// ticks a second. The physics timer asks for 1 ms, "as often as there is a
// tick", and no interval is shorter than 1/64 s, 15.625 ms: a timer that
// really fired every millisecond would run the game about fifteen times too
// fast, and at a pace that depended on the machine.
//
// Due times are kept on an exact grid from the start, so 15.625 ms comes
// out right on average though Qt counts whole milliseconds. A handler that
// overruns does not cause a burst of catch-up events: a late timer fires
// once and the grid moves on from there, so a slow moment slows the game
// down for that moment instead of making the character jump ahead.
class TickSchedule
{
public:
    static constexpr double Granularity = 1000.0 / 64.0; // ms

    explicit TickSchedule(int intervalMs);

    // The interval the timer really has, in ms.
    double period() const { return m_period; }

    // The time of the next event, in ms since the start.
    double nextDue() const { return m_nextDue; }

    // Notes that the event due now fired at `nowMs` and moves to the next.
    void fired(double nowMs);

    // How long to wait, in whole ms, from `nowMs` until the next event.
    int delayFrom(double nowMs) const;

private:
    double m_period;
    double m_nextDue;
};

} // namespace display
