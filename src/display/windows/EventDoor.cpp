// SPDX-License-Identifier: MIT
#include "display/windows/EventDoor.h"

#include "display/core/DisplayError.h"
#include "display/windows/ProgramEnd.h"

namespace display {

EventDoor::EventDoor(ProgramEnd &programEnd)
    : m_programEnd(programEnd)
{
}

bool EventDoor::open() const
{
    return !m_failed && !m_programEnd.ended();
}

bool EventDoor::mayRun(bool handlersRun) const
{
    return open() && handlersRun;
}

void EventDoor::fail(const std::string &window, const EventName &name, const char *error) noexcept
{
    if (m_failed)
        return;
    m_failed = true;
    std::string line = "the " + std::string(name.event) + " event of ";
    if (!name.source.empty())
        line += name.source + " in ";
    line += window + " failed: " + error;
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
    if (--m_door.m_depth == 0 && m_door.m_failed)
        m_door.m_programEnd.endProgram();
}

} // namespace display
