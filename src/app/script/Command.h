// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace replay {

enum class WindowName { Menu, Play };
enum class TimerName { Instant, OneSec };
enum class Control { Picture1, pBar };

// The script's word for each window, timer and control: what parseLine()
// reads and what a recording writes, so the two cannot drift apart.
std::string_view scriptWord(WindowName window);
std::string_view scriptWord(TimerName timer);
std::string_view scriptWord(Control control);

// One line of a script, read but not yet carried out. Which fields count
// depends on the kind:
//   Key         window, keyCode, shift
//   Tick        timer, count (events in a row)
//   Resize      width, height (pixels, the play window's client area)
//   Close       window
//   Click       window (always Play), control
//   State       -
//   Export      path (a folder)
//   Screenshot  window, path (a PNG file)
struct Command
{
    enum class Kind { Key, Tick, Resize, Close, Click, State, Export, Screenshot };

    Kind kind = Kind::State;
    WindowName window = WindowName::Menu;
    int keyCode = 0;
    int shift = 0;
    TimerName timer = TimerName::Instant;
    int count = 1;
    Control control = Control::Picture1;
    int width = 0;
    int height = 0;
    std::string path = {};

    // Each kind of command, made as a script line would give it.
    static Command key(WindowName window, int keyCode, int shift = 0);
    static Command tick(TimerName timer, int count = 1);
    static Command resize(int width, int height);
    static Command close(WindowName window);
    static Command click(Control control);
    static Command state();
    static Command exportTo(std::string folder);
    static Command screenshot(WindowName window, std::string file);

    // The script line that gives this command: parseLine() reads it back as
    // the same command, and the recorder writes it.
    std::string line() const;

    bool operator==(const Command &) const = default;

    // Whether carrying it out needs the play window to be open.
    bool needsPlay() const;
    // Whether it writes files (export, screenshot): only a script of one's
    // own may do that, never a recording from someone else.
    bool writesFiles() const { return kind == Kind::Export || kind == Kind::Screenshot; }
};

// What reading one line gives: nothing to do (a blank line or a comment),
// a command, or the reason the line cannot be read.
struct Blank
{
};
struct SyntaxError
{
    std::string message;
    bool unknownCommand = false; // the first word names no command
};
using ParsedLine = std::variant<Blank, Command, SyntaxError>;

// Reads one script line. Words are separated by blanks and tabs; a line
// whose first word starts with '#' is a comment.
ParsedLine parseLine(std::string_view line);

// The largest client area `resize` accepts, in pixels each way: beyond it
// the playfield's drawing buffer would grow without bound.
inline constexpr int MaxResizePixels = 4000;

// The most timer events one `tick` line raises: half an hour of physics
// ticks. A recording splits longer runs over several lines.
inline constexpr int MaxTickRun = 115200;

} // namespace replay
