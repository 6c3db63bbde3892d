// SPDX-License-Identifier: MIT
#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <string>

namespace app {

class Messages;

// Ctrl+C in the terminal (SIGINT), a logout (SIGTERM, SIGHUP) and a
// terminal that closes (SIGHUP) end the program as the player would, not
// half-way through its work:
//   1. the signal's handler only notes the signal and writes its number to
//      a pipe; nothing else is safe inside a handler;
//   2. the pipe wakes the event loop (a QSocketNotifier), where the signal
//      is said in one line, "ended by SIGINT (Ctrl+C)", and `onSignal`
//      ends the program the way closing the menu window does;
//   3. once that end is done and main() is about to return, finishBySignal()
//      gives the signal its default action back and raises it again, so
//      the shell sees the program ended by it (status 128 + N) and a
//      script that runs the game in a loop stops at Ctrl+C.
// A second signal while the program ends ends it at once, by that signal,
// inside the handler: whatever the end had not done stays undone.
//
// A signal handler reaches only what is static, so the pipe and the signal
// taken are: one EndSignals at a time, made once the application object
// is there. Its end gives the signals their default action back.
class EndSignals
{
public:
    explicit EndSignals(const Messages &messages);
    ~EndSignals();
    EndSignals(const EndSignals &) = delete;
    EndSignals &operator=(const EndSignals &) = delete;

    // What ends the program when a signal came, called on the event loop
    // with the signal's number. A signal that came while there was none
    // waits for it: set, the handler runs from the loop's next round.
    void setHandler(std::function<void(int signal)> onSignal);

    // The signal that ends the program; 0 while none came.
    static int received();
    // What the line says for `signal`, e.g. "ended by SIGTERM (asked to
    // end, as at logout)".
    static std::string describe(int signal);

    // When a signal came: says it if the loop did not, and ends the
    // program by it. Returns only when no signal came.
    void finishBySignal();

private:
    void take();
    void say(int signal);

    const Messages &m_messages;
    std::function<void(int)> m_onSignal;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_said = false;
};

} // namespace app
