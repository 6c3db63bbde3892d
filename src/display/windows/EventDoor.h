// SPDX-License-Identifier: MIT
#pragma once

#include "display/windows/EventObserver.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace display {

class ProgramEnd;

// An event as a failure names it: which event, of which timer or control
// (none: of the window itself). The window is the one it enters.
struct EventName
{
    const char *event; // "KeyDown", "Timer", "Resize", "Unload", "Paint", ...
    std::string source = {};
};

// The one door where events enter the game. Every function Qt calls into
// the game (a widget's event, a timer's timeout), and every event a script
// or a test raises (Timer::fire), comes through enter(), which
//   1. asks whether the window's handlers may run: the window is loaded and
//      not unloading, and the game has not ended nor failed;
//   2. tells the observer what happened;
//   3. runs the handler, and catches whatever it throws.
// A caught failure is said once, on the failure sink, as one
// line such as "the Timer event of OneSec in Level failed: ...", and ends
// the game. Nothing the game throws unwinds through a Qt frame: the
// functions Qt calls are noexcept, so a path that misses the door stops at
// once where it is.
//
// The game ends when the last of the game's frames on the stack is left,
// never in the middle of one: a handler that raised an event inside
// another (showing a window sends it a Resize) goes on to its end with its
// controls still there, while the door lets no further handler run. A
// Form's own work that sends events to Qt (loading, showing, resizing)
// holds a NestingGuard for the same reason.
class EventDoor
{
public:
    explicit EventDoor(ProgramEnd &programEnd);
    EventDoor(const EventDoor &) = delete;
    EventDoor &operator=(const EventDoor &) = delete;

    enum class Outcome { Refused, Handled, Failed };

    // `tell(observer)` and `handler()`, when the window's handlers may run.
    // The window is the Form the event enters; the door asks it only
    // whether its handlers run and what it is called.
    template<typename Window, typename Tell, typename Handler>
    Outcome enter(const Window &form, const EventName &name, Tell &&tell, Handler &&handler) noexcept
    {
        if (!mayRun(form.handlersRun()))
            return Outcome::Refused;
        const NestingGuard guard(*this);
        try {
            if (EventObserver *observer = currentObserver())
                tell(*observer);
            handler();
            return Outcome::Handled;
        } catch (const std::exception &error) {
            fail(form.name(), name, error.what());
        } catch (...) {
            fail(form.name(), name, "an unknown exception");
        }
        return Outcome::Failed;
    }

    // A handler no observer hears of.
    template<typename Window, typename Handler>
    Outcome enter(const Window &form, const EventName &name, Handler &&handler) noexcept
    {
        return enter(form, name, [](EventObserver &) {}, std::forward<Handler>(handler));
    }

    // Whether handlers of the game may run at all: the game has neither
    // ended nor failed.
    bool open() const;
    // Whether the game is inside its own code now (a Frame lives): its
    // state may be half-way through an event.
    bool busy() const { return m_depth > 0; }

    // Who sees the events that enter the game; nullptr: nobody.
    void setObserver(EventObserver *observer) { m_observer = observer; }
    EventObserver *observer() const { return m_observer; }

    // Where a handler's failure is said, one line naming the event and the
    // error, just before the game ends. Without a sink the line goes to
    // lcFailure as a critical message.
    using FailureSink = std::function<void(const std::string &line)>;
    void setFailureSink(FailureSink sink) { m_failureSink = std::move(sink); }
    const FailureSink &failureSink() const { return m_failureSink; }

    // While a NestingGuard lives, the game is inside its own code; a
    // failure ends the game only once the outermost guard is left.
    class NestingGuard
    {
    public:
        explicit NestingGuard(EventDoor &door) noexcept;
        ~NestingGuard();
        NestingGuard(const NestingGuard &) = delete;
        NestingGuard &operator=(const NestingGuard &) = delete;

    private:
        EventDoor &m_door;
    };

private:
    bool mayRun(bool handlersRun) const;
    EventObserver *currentObserver() const { return m_observer; }
    void fail(const std::string &window, const EventName &name, const char *error) noexcept;

    ProgramEnd &m_programEnd;
    EventObserver *m_observer = nullptr;
    FailureSink m_failureSink;
    int m_depth = 0;
    bool m_failed = false;
};

} // namespace display
