// SPDX-License-Identifier: MIT
#pragma once

#include "app/startup/GuardedApplication.h"
#include "app/startup/Messages.h"

#include <string>

namespace app {

// While it lives, what goes wrong in the game reaches `target` instead of
// standard error: the game's own reports (target.report(line)) and an
// exception that the application's last-resort guard caught
// (target.fail(line)). A handler's failure is caught earlier, at the door
// where its event entered the game, and goes to the failure sink of the
// game's platform, which the target sets itself. The scripted driver is
// such a target: it says them all in its own words, in order with the
// script.
// Made after the target and so gone before it: what the target says while
// it is taken down goes to standard error again.
class FailureRoute
{
public:
    template<typename Target>
    FailureRoute(Messages &messages, GuardedApplication &application, Target &target)
        : m_messages(messages)
        , m_application(application)
    {
        m_messages.setSink([&target](const std::string &report) { target.report(report); });
        m_application.setFailureHandler([&target](const std::string &line) { target.fail(line); });
    }

    ~FailureRoute()
    {
        m_messages.setSink({});
        m_application.setFailureHandler({});
    }

    FailureRoute(const FailureRoute &) = delete;
    FailureRoute &operator=(const FailureRoute &) = delete;

private:
    Messages &m_messages;
    GuardedApplication &m_application;
};

} // namespace app
