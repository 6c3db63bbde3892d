// SPDX-License-Identifier: MIT
#pragma once

#include "play/LevelState.h"
#include "play/SharedState.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace replay {

struct ParsedState;

// What a `state` command prints: the twelve numbers of the play state and
// what the player can see of both windows, on one line of name=value pairs
// in a fixed order, so two runs can be compared line by line.
//
// The twelve numbers are the play state's own structs, mShared's eight and
// the play window's four, so they are declared once, in play/. The order,
// the names and the way each value is written are the table
// StateLineFields below: format() writes the line from it and parse()
// reads one back with it.
struct StateLine : play::SharedState, play::LevelState
{
    std::string caption; // the play window's; empty while it is not open
    int xMenuSelect = 0;
    double cursorTop = 0; // pixels
    bool menuMinimized = false;
    bool playOpen = false;
    enum class Focus { None, Picture1, pBar } focus = Focus::None;
    double scaleWidth = 0; // the playfield's, pixels
    double scaleHeight = 0;
    int beeps = 0;
    int paints = 0;

    std::string format() const;
    // Reads a line that format() wrote. Every field must be there, in its
    // place, with a value of its kind; anything else is an error that names
    // the field and what was found.
    static ParsedState parse(std::string_view line);
    // The text of one field's value as format() writes it; nothing for a
    // name that is not on the line.
    std::optional<std::string> value(std::string_view name) const;
};

// How a field's value is written: a number (shortest decimal or whole), a
// text with blanks of its own in brackets, or one of a few words.
struct Bracketed
{
    std::string StateLine::*member;
};
struct Switch // the first word for false
{
    bool StateLine::*member;
    std::string_view no, yes;
};
struct FocusWord // none, Picture1 or pBar
{
    StateLine::Focus StateLine::*member;
};

struct StateLineField
{
    std::string_view name;
    std::variant<double StateLine::*, int StateLine::*, Bracketed, Switch, FocusWord> value;
};

// The line, field by field, in its order.
inline constexpr std::array<StateLineField, 22> StateLineFields{{
    {"xPosX", &StateLine::xPosX},
    {"xPosY", &StateLine::xPosY},
    {"xLastX", &StateLine::xLastX},
    {"xLastY", &StateLine::xLastY},
    {"xLastSet", &StateLine::xLastSet},
    {"xLastFrame", &StateLine::xLastFrame},
    {"xFrame", &StateLine::xFrame},
    {"xAnimSet", &StateLine::xAnimSet},
    {"xVelY", &StateLine::xVelY},
    {"xVelX", &StateLine::xVelX},
    {"xFrameStep", &StateLine::xFrameStep},
    {"xStamina", &StateLine::xStamina},
    {"caption", Bracketed{&StateLine::caption}},
    {"xMenuSelect", &StateLine::xMenuSelect},
    {"cursorTop", &StateLine::cursorTop},
    {"menu", Switch{&StateLine::menuMinimized, "normal", "minimized"}},
    {"play", Switch{&StateLine::playOpen, "closed", "open"}},
    {"focus", FocusWord{&StateLine::focus}},
    {"ScaleWidth", &StateLine::scaleWidth},
    {"ScaleHeight", &StateLine::scaleHeight},
    {"beeps", &StateLine::beeps},
    {"paints", &StateLine::paints},
}};

// A line read back: the state, or why the line is not a state line.
struct ParsedState
{
    std::optional<StateLine> state;
    std::string error;
};

// The shortest decimal that reads back as the same double: 0.1 stays
// "0.1", 0.30000000000000004 keeps all its digits, whole numbers have no
// point, and a negative zero keeps its sign.
std::string shortestDecimal(double value);

} // namespace replay
