// SPDX-License-Identifier: MIT
#pragma once

#include "EventObserver.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace display {

class Form;
class Platform;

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
//   2. tells the observer (Platform::observer) what happened;
//   3. runs the handler, and catches whatever it throws.
// A caught failure is said once, on the platform's failure sink, as one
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
// holds a Frame for the same reason.
class EventDoor
{
public:
    explicit EventDoor(Platform &platform);
    EventDoor(const EventDoor &) = delete;
    EventDoor &operator=(const EventDoor &) = delete;

    enum class Outcome { Refused, Handled, Failed };

    // `tell(observer)` and `handler()`, when the window's handlers may run.
    template<typename Tell, typename Handler>
    Outcome enter(const Form &form, const EventName &name, Tell &&tell, Handler &&handler) noexcept
    {
        if (!mayRun(form))
            return Outcome::Refused;
        const Frame frame(*this);
        try {
            if (EventObserver *observer = currentObserver())
                tell(*observer);
            handler();
            return Outcome::Handled;
        } catch (const std::exception &error) {
            fail(form, name, error.what());
        } catch (...) {
            fail(form, name, "an unknown exception");
        }
        return Outcome::Failed;
    }

    // A handler no observer hears of.
    template<typename Handler>
    Outcome enter(const Form &form, const EventName &name, Handler &&handler) noexcept
    {
        return enter(form, name, [](EventObserver &) {}, std::forward<Handler>(handler));
    }

    // Whether handlers of the game may run at all: the game has neither
    // ended nor failed.
    bool open() const;
    // Whether the game is inside its own code now (a Frame lives): its
    // state may be half-way through an event.
    bool busy() const { return m_depth > 0; }

    // While a Frame lives, the game is inside its own code; a failure ends
    // the game only once the outermost Frame is left.
    class Frame
    {
    public:
        explicit Frame(EventDoor &door) noexcept;
        ~Frame();
        Frame(const Frame &) = delete;
        Frame &operator=(const Frame &) = delete;

    private:
        EventDoor &m_door;
    };

private:
    bool mayRun(const Form &form) const;
    EventObserver *currentObserver() const;
    void fail(const Form &form, const EventName &name, const char *error) noexcept;

    Platform &m_platform;
    int m_depth = 0;
    bool m_failed = false;
};

} // namespace display
