// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <functional>
#include <string>

namespace app {

// The application object of the game and of the scripted driver: Qt's,
// with a last-resort guard around every event. The game's own handlers
// never need it: their events enter through display::EventDoor, which
// catches what they throw before it reaches a Qt frame, says it on the
// platform's failure sink and ends the game. What the guard still sees is
// an exception from the programs' own objects that Qt calls (the
// recorder's and the play-back's timers), already thrown through Qt's
// frames, which skip their clean-up on the way. It calls the failure
// handler once with one line naming the event and the error, e.g.
//   "the Timer event of a QTimer failed: ...";
// the handler ends the program with a non-zero status. Later exceptions,
// while the program ends, are dropped: the first one is the cause.
class GuardedApplication : public QApplication
{
public:
    GuardedApplication(int &argc, char **argv);

    // Without a handler the guard writes the line to standard error and
    // ends the event loop with status 1.
    void setFailureHandler(std::function<void(const std::string &)> handler) { m_onFailure = std::move(handler); }
    bool failed() const { return m_failed; }

    bool notify(QObject *receiver, QEvent *event) override;

private:
    // The line the guard reports for `error` thrown while `receiver` took
    // an event of type `type`.
    static std::string describe(int type, const QObject *receiver, const std::string &error);
    void fail(const std::string &line);

    std::function<void(const std::string &)> m_onFailure;
    bool m_failed = false;
};

} // namespace app
