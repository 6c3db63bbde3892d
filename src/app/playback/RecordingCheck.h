// SPDX-License-Identifier: MIT
#pragma once

#include "app/script/ScriptReader.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace replay {

// What a first reading of a recording found.
struct RecordingCheck
{
    long commands = 0; // the commands the play-back carries out
    long errors = 0;   // lines that cannot be played
    long endLine = 0;  // the play-back stops after this line
};

// Reads a recording once, before any window opens, in memory that does
// not grow with the file. Every line that cannot be read gets an error
// line on `err` in the words of hopsel-replay ("error: line N: ..."); so
// does a line that writes files (`export`, `screenshot`), which no
// recording holds: a recording from someone else must not write where it
// likes.
//
// The play-back stops at the recording's closing `state` line: what
// follows it is the key or close that ended the game, and the play-back
// leaves the windows as the player last saw them. A recording cut short
// (the game was killed) plays to its last command.
RecordingCheck checkRecording(std::istream &in, std::ostream &err);

// Why a line read from a recording cannot be played; nothing when it can.
std::optional<std::string> refusal(const ScriptLine &line);

} // namespace replay
