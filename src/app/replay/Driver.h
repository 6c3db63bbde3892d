// SPDX-License-Identifier: MIT
#pragma once

#include "app/game/Game.h"
#include "app/script/Command.h"
#include "app/script/ScriptReader.h"
#include "app/script/StateLine.h"
#include "app/script/StateWatch.h"
#include "play/SharedState.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace menu {
class Window;
}
namespace play {
class Level;
}

namespace replay {

// The game driven by a script instead of a player and a clock.
//
// The driver holds the game as the program does (app::Game) with the
// timers stopped, so time passes only when a `tick` line fires a timer. start() shows the menu as
// the program starts; then each line of the script is read and carried out
// in turn by runLine(), or all of standard input by run(); the play-back
// of a recording hands it commands it has read, each when it is due, by
// runCommand(). Keys take the path a real key takes: a Qt key event to the
// focused control, through the display layer's key translation to the
// window's handlers.
//
// State lines go to `out`, errors to `err` as "error: line N: ...". A line
// in error changes nothing. Once the program has ended (Quit, or the menu
// window closed) `state` prints "ended" and every other command is ignored.
//
// Failures the game goes on after (a picture that cannot be decoded) come
// in through report() and become error lines of the line that caused them.
// An exception that leaves a handler comes in through the platform's
// failure sink (from the door where its event entered the game), through
// fail() (from the event guard, the last resort) or is caught around the
// command: it is an error line too, and the game ends there, as the
// program does.
class Driver
{
public:
    Driver(std::ostream &out, std::ostream &err);
    ~Driver();
    Driver(const Driver &) = delete;
    Driver &operator=(const Driver &) = delete;

    // Loads and shows the menu window. Raises app::StartError when it
    // cannot be shown.
    void start();

    // Carries out one script line; false when the line is in error.
    bool runLine(long lineNumber, std::string_view line);
    // Carries out a line as the script reader gives it; false when it is in
    // error.
    bool runLine(const ScriptLine &line);
    // Carries out a command read from line `lineNumber`; false when it is
    // in error.
    bool runCommand(long lineNumber, const Command &command);
    // Runs every line of `in`; the exit status: 1 if any line was in
    // error, else 0.
    int run(std::istream &in);

    // A failure the game reported and went on after.
    void report(const std::string &text);
    // An error that left one of the game's handlers: the game ends.
    void fail(const std::string &line);

    bool ended() const { return m_ended; }
    StateLine state() const;

    const menu::Window &window() const { return m_game.window(); }
    play::Level *level() const;
    // The game's mShared, which the driver holds as the program's start-up
    // does. A test may put there what the game's rules never would, to see
    // how the driver meets the failure that follows.
    play::SharedState &shared() { return m_game.shared(); }

private:
    // Why a command cannot be carried out now; empty when it was.
    std::string execute(const Command &command);
    std::string pressKey(const Command &command);
    std::string tick(TimerName timer, int count);
    std::string click(Control control);
    std::string screenshot(WindowName window, const std::string &path);
    void settle();
    bool playOpen() const;
    // Writes the error lines for line `lineNumber`; false if there were any.
    bool reportErrors(long lineNumber, const std::string &problem);

    std::ostream &m_out;
    std::ostream &m_err;
    app::Game m_game;
    bool m_ended = false; // set by the platform's end handler
    std::vector<std::string> m_reports; // since the last line
    std::string m_failure;              // what ended the game, until it is shown
    bool m_failed = false;
    StateWatch m_watch;
};

} // namespace replay
