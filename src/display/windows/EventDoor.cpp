// SPDX-License-Identifier: MIT
#include "EventDoor.h"

#include "DisplayError.h"
#include "Form.h"
#include "Platform.h"

namespace display {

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
    std::string line = "the " + std::string(name.event) + " event of ";
    if (!name.source.empty())
        line += name.source + " in ";
    line += form.name() + " failed: " + error;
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
