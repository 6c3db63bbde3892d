// SPDX-License-Identifier: MIT
#include "app/startup/EndSignals.h"

#include "app/startup/Messages.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace app {

namespace {

constexpr int Caught[] = {SIGINT, SIGTERM, SIGHUP};

// What the handler may touch: a lock-free atomic and a file descriptor.
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<int> taken{0};
int pipeEnds[2] = {-1, -1};

void setAction(int signal, void (*handler)(int))
{
    struct sigaction action{};
    action.sa_handler = handler;
    // The handler runs with all three held back, so two of them never run
    // it at once on one thread; SA_RESTART keeps Qt's system calls going.
    sigemptyset(&action.sa_mask);
    for (const int other : Caught)
        sigaddset(&action.sa_mask, other);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// Async-signal-safe only: atomics, write(), sigaction() and raise().
void onSignal(int signal)
{
    int first = 0;
    if (!taken.compare_exchange_strong(first, signal)) {
        // The program is already ending: this one ends it now. The signal
        // is held back until the handler returns, then acts as by default.
        setAction(signal, SIG_DFL);
        raise(signal);
        return;
    }
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

EndSignals::EndSignals(const Messages &messages)
    : m_messages(messages)
{
    taken = 0;
    // Without the pipe a signal ends the program as it always would.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { take(); });
    for (const int signal : Caught)
        setAction(signal, &onSignal);
}

EndSignals::~EndSignals()
{
    if (!m_notifier)
        return;
    for (const int signal : Caught)
        setAction(signal, SIG_DFL);
    m_notifier.reset();
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

int EndSignals::received()
{
    return taken.load();
}

std::string EndSignals::describe(int signal)
{
    switch (signal) {
    case SIGINT:
        return QT_TRANSLATE_NOOP("EndSignals", "ended by SIGINT (Ctrl+C)");
    case SIGTERM:
        return QT_TRANSLATE_NOOP("EndSignals", "ended by SIGTERM (asked to end, as at logout)");
    case SIGHUP:
        return QT_TRANSLATE_NOOP("EndSignals", "ended by SIGHUP (its terminal or session closed)");
    default:
        return "ended by signal " + std::to_string(signal);
    }
}

void EndSignals::setHandler(std::function<void(int)> onSignal)
{
    m_onSignal = std::move(onSignal);
    if (m_onSignal && m_notifier && received() != 0 && !m_said)
        QMetaObject::invokeMethod(m_notifier.get(), [this] { take(); }, Qt::QueuedConnection);
}

// Events may be processed before the program has its handler (the
// play-back's start settles its windows): a signal then waits.
void EndSignals::take()
{
    char bytes[8];
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    const int signal = received();
    if (signal == 0 || m_said || !m_onSignal)
        return;
    say(signal);
    m_onSignal(signal);
}

void EndSignals::say(int signal)
{
    m_said = true;
    // Said in the player's language; a recording notes describe()'s
    // English words.
    m_messages.writeLine(QCoreApplication::translate("EndSignals", describe(signal).c_str()).toStdString());
}

void EndSignals::finishBySignal()
{
    const int signal = received();
    if (signal == 0)
        return;
    if (!m_said)
        say(signal);
    std::fflush(stdout);
    std::fflush(stderr);
    setAction(signal, SIG_DFL);
    // The signal is not held back on this thread (the handler's mask ended
    // with it), so it acts at once.
    raise(signal);
    // Only if the signal did not end the program, as it would by default.
    std::_Exit(128 + signal);
}

} // namespace app
