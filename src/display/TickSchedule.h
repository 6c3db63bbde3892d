#pragma once

namespace display {

// When a repeating timer is due, on a clock that only ticks every 1/64 s.
//
// The game was written for a desktop whose timers cannot fire more often
// than its clock interrupt, 64 times a second. The physics timer asks for
// 1 ms and every speed in the game is "per tick", so the game's pace rests
// on that 15.625 ms floor: a true 1 ms timer would run it about fifteen
// times too fast. We keep the floor on purpose.
//
// Due times are kept on an exact grid from the start, so 15.625 ms comes
// out right on average though Qt counts whole milliseconds. A handler that
// overruns does not cause a burst of catch-up events: like the old
// desktop, a late timer fires once and the grid moves on from there.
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
