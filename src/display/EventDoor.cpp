// SPDX-License-Identifier: MIT
#include "EventDoor.h"

#include "DisplayError.h"
#include "Form.h"
#include "Platform.h"
#include "Spoken.h"

#include <QCoreApplication>

namespace display {

// Guards and reports the game's events: open() lets handlers run only before any failure and
// before the program's end, and mayRun() also needs the form's consent. fail() records the first
// failure and says it as one translated line, on the platform's failure sink or else the critical
// log. Frame counts nesting and ends the program when the outermost one is left after a failure.
EventDoor::EventDoor(Platform &platform)
    : m_platform(platform)
{
}

bool EventDoor::open() const
{
    return !m_failed && !m_platform.programEnd().ended();
}

bool EventDoor::mayRun(const Form &form) const
{
    return open() && form.handlersRun();
}

EventObserver *EventDoor::currentObserver() const
{
    return m_platform.observer();
}

void EventDoor::fail(const Form &form, const EventName &name, const char *error) noexcept
{
    if (m_failed)
        return;
    m_failed = true;
    // An empty source means the window's own event, so that wording leaves out the "in" part.
    const std::string line = name.source.empty()
        ? spoken(QCoreApplication::translate("EventDoor", "the %1 event of %2 failed: %3"), std::string(name.event),
                 form.name(), std::string(error))
        : spoken(QCoreApplication::translate("EventDoor", "the %1 event of %2 in %3 failed: %4"),
                 std::string(name.event), name.source, form.name(), std::string(error));
    if (const auto &sink = m_platform.failureSink())
        sink(line);
    else
        qCCritical(lcFailure).noquote() << QString::fromStdString(line);
}

EventDoor::Frame::Frame(EventDoor &door) noexcept
    : m_door(door)
{
    ++m_door.m_depth;
}

EventDoor::Frame::~Frame()
{
    if (--m_door.m_depth == 0 && m_door.m_failed)
        m_door.m_platform.programEnd().endProgram();
}

} // namespace display
