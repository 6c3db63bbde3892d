// SPDX-License-Identifier: MIT
#include "Messages.h"

#include "DisplayLoss.h"
#include "WindowSystem.h"
#include "display/DisplayError.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace app {

namespace {

// The one Messages object Qt's handler forwards to, and the lock every
// message is taken under. The lock guards the pointer too: a message on
// another thread must not reach an object that is being destroyed.
std::mutex handling;
Messages *current = nullptr;

constexpr std::size_t KeptPlatformNotes = 8;

} // namespace

Messages::Messages(std::string prefix)
    : m_prefix(std::move(prefix))
    , m_qtWanted(qtMessagesWanted())
{
    {
        const std::lock_guard lock(handling);
        current = this;
    }
    m_previous = qInstallMessageHandler(&Messages::handle);
}

Messages::~Messages()
{
    qInstallMessageHandler(m_previous);
    const std::lock_guard lock(handling);
    current = nullptr;
}

void Messages::setSink(std::function<void(const std::string &)> sink)
{
    // The old sink is destroyed outside the lock: what it owns may say
    // something as it goes.
    std::function<void(const std::string &)> old = std::move(sink);
    const std::lock_guard lock(handling);
    m_sink.swap(old);
}

void Messages::setDisplayLossHandler(std::function<void(const QString &)> handler)
{
    std::function<void(const QString &)> old = std::move(handler);
    const std::lock_guard lock(handling);
    m_displayLost.swap(old);
}

bool Messages::qtMessagesWanted()
{
    return qEnvironmentVariableIntValue("HOPSEL_QT_MESSAGES") == 1;
}

void Messages::writeLine(const std::string &text) const
{
    const std::string line = m_prefix + text + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void Messages::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A copy of the display-loss handler, called outside the lock: it
    // waits for the event loop's thread, which may log meanwhile.
    std::function<void(const QString &)> lost;
    {
        const std::lock_guard lock(handling);
        if (current && current->m_displayLost && DisplayLoss::saysLost(type, message))
            lost = current->m_displayLost;
    }
    if (lost)
        lost(message);
    // Qt sends a message said inside this handler (by a sink, say) to its
    // own default output instead, so the lock is never taken twice.
    const std::lock_guard lock(handling);
    if (current)
        current->take(type, context, message);
}

void Messages::take(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const char *category = context.category ? context.category : "";
    if (std::strcmp(category, display::lcFailure().categoryName()) == 0 && type != QtFatalMsg) {
        const std::string report = message.toStdString();
        if (m_sink)
            m_sink(report);
        else
            writeLine(report);
        return;
    }
    if (std::strncmp(category, "qt.qpa", 6) == 0) {
        if (m_platformNotes.size() == KeptPlatformNotes)
            m_platformNotes.erase(m_platformNotes.begin());
        m_platformNotes.push_back(message.toStdString());
    }
    if (type == QtFatalMsg)
        endOnFatal(message);
    if (m_qtWanted && m_previous)
        m_previous(type, context, message);
}

void Messages::endOnFatal(const QString &message) const
{
    std::fflush(stdout);
    const std::string first = message.section('\n', 0, 0).toStdString();
    // Qt gives up while it makes the application object only when no
    // window system starts; then say why in words a player can act on.
    // Any other fatal message goes out as Qt's own first line.
    if (QCoreApplication::startingUp())
        writeLine(WindowSystem::explainFailure(m_platformNotes, first));
    else
        writeLine(first);
    // No destructor runs: the program is in the middle of Qt's start-up or
    // past saving (it keeps nothing to save), and Qt would abort next.
    std::_Exit(1);
}

} // namespace app
