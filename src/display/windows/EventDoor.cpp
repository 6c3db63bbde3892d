// SPDX-License-Identifier: MIT
#include "display/windows/EventDoor.h"

#include "display/core/DisplayError.h"
#include "display/core/Spoken.h"
#include "display/windows/ProgramEnd.h"

#include <QCoreApplication>

namespace display {

EventDoor::EventDoor(ProgramEnd &programEnd)
    : m_programEnd(programEnd)
{
}

bool EventDoor::open() const
{
    // Once a handler has failed, the door stays shut even before the program has ended, so outer
    // frames can finish without any further handler running.
    return !m_failed && !m_programEnd.ended();
}

bool EventDoor::mayRun(bool handlersRun) const
{
    return open() && handlersRun;
}

void EventDoor::fail(const std::string &window, const EventName &name, const char *error) noexcept
{
    // Only the first failure is said; a failure in an enclosing frame while the game winds down is
    // dropped.
    if (m_failed)
        return;
    m_failed = true;
    // An empty source means the event belongs to the window itself.
    const std::string line = name.source.empty()
        ? spoken(QCoreApplication::translate("EventDoor", "the %1 event of %2 failed: %3"), std::string(name.event),
                 window, std::string(error))
        : spoken(QCoreApplication::translate("EventDoor", "the %1 event of %2 in %3 failed: %4"),
                 std::string(name.event), name.source, window, std::string(error));
    if (m_failureSink)
        m_failureSink(line);
    else
        qCCritical(lcFailure).noquote() << QString::fromStdString(line);
}

EventDoor::NestingGuard::NestingGuard(EventDoor &door) noexcept
    : m_door(door)
{
    ++m_door.m_depth;
}

EventDoor::NestingGuard::~NestingGuard()
{
    // The program ends only when the outermost guard is left. For example, if a Resize fails
    // inside show(), leaving the inner guard takes the depth from 2 to 1 and does nothing; leaving
    // show()'s own guard takes it to 0 and ends the program.
    if (--m_door.m_depth == 0 && m_door.m_failed)
        m_door.m_programEnd.endProgram();
}

} // namespace display
