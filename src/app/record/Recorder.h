// SPDX-License-Identifier: MIT
#pragma once

#include "app/record/LineSink.h"
#include "app/script/Command.h"
#include "app/script/StateWatch.h"
#include "display/windows/EventObserver.h"

#include <QObject>
#include <functional>
#include <optional>
#include <string>

namespace app {
class Game;
}
namespace menu {
class Window;
}

namespace record {

// Writes a session as a script for hopsel-replay while it is played.
//
// The recorder watches the events that enter the game (the platform's
// EventObserver) and writes one line for each, in the order the game
// handled them: key-downs, timer events, the play window's client size,
// focus moved by a click, closed windows. A run of events of one timer
// with nothing in between becomes one line, `tick instant 37`.
//
// begin() writes the opening comment. The lines are written out at every
// OneSec event and after every event of the menu window, so a session
// that is killed leaves every line up to at most a tenth of a second of
// play before it. finish() ends the script with the game's last state
// line, as a comment and as a `state` command whose replay prints it: a
// key or close that ended the game is written only once it is known not
// to, so that `state` can come before it.
//
// Two ends come from outside the game. A signal ends it as closing the
// menu window does, after note() has said which signal in a comment; the
// display going away ends it without the game's own end: finishLost()
// writes every line recorded so far, a comment that says what happened
// and, when no event of the game was half-way through, the closing state
// line, which the game's state gives without any display.
//
// A write that fails stops the recording; `warn` says so once, and the
// game goes on. One that fails in finish() is only said as what failed.
class Recorder : public display::EventObserver
{
public:
    Recorder(LineSink &sink, const app::Game &game, std::function<void(const std::string &)> warn);
    ~Recorder() override;

    // The opening comment: which game wrote it, and when.
    void begin(const std::string &version, const std::string &when);
    // The closing state line; then nothing more is written.
    void finish();
    // A comment between two events, e.g. what ends the game.
    void note(const std::string &comment);
    // The display went away (`why`, a comment): the end without the
    // game's own. With `stateKnown` false the game was inside an event,
    // and the closing state line is left out.
    void finishLost(const std::string &why, bool stateKnown);

    void keyDown(const display::Form &form, const display::PictureBox *control, int keyCode, int shift) override;
    void timerEvent(const display::Form &form, const display::Timer &timer) override;
    void resized(const display::Form &form, QSize clientSize) override;
    void focusClicked(const display::Form &form, const display::PictureBox &control) override;
    void closed(const display::Form &form) override;
    // Counted for the closing state line; no line of its own.
    void painted(const display::Form &form, const display::PictureBox &control) override;

private:
    struct TickRun
    {
        replay::TimerName timer;
        int count;
    };

    bool isMenu(const display::Form &form) const;
    bool isPlay(const display::Form &form) const;
    // An event is about to be handled: what came before is settled.
    void nextEvent();
    // A line of the menu window, held until its event has been handled.
    void holdMenuLine(std::string line);
    void releaseHeld();
    void writeRun();
    // The last state as a comment, then the `state` command whose replay
    // prints it.
    void writeClosingState(const std::string &stateComment);
    void write(const std::string &line);
    void flush();
    std::string stateNow();

    LineSink &m_sink;
    const app::Game &m_game;
    const menu::Window &m_window;
    std::function<void(const std::string &)> m_warn;
    replay::StateWatch m_watch;
    std::optional<TickRun> m_run;
    std::optional<std::string> m_held;
    std::string m_stateBeforeHeld;
    std::optional<QSize> m_playSize; // the client size last written
    QObject m_context;               // for the deferred release of a held line
    bool m_stopped = false;
    bool m_finished = false;
};

} // namespace record
