// SPDX-License-Identifier: MIT
#pragma once

#include "Command.h"

#include <array>
#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace replay {

// One line of a script that holds something: its number and what it says.
struct ScriptLine
{
    long number = 0;
    ParsedLine parsed; // a Command or a SyntaxError, never Blank
};

// Reads a script, or a recording, one line at a time, for hopsel-replay,
// the play-back and the fuzzer alike. Memory does not grow with the
// input: a line longer than MaxLineBytes is an error that names only its
// length, and the rest of it is read past, not kept.
//
// A recording's first line names the game that wrote it ("# hopsel 0.2.0
// recording, started ..."). A command this game does not know, in a
// recording of a newer version, is said to be from that version. A UTF-8
// byte-order mark at the very start, as some editors write one, is read
// past; anywhere else it is a character of the line like any other.
class ScriptReader
{
public:
    // The longest line read: room for a command and a file name of the
    // longest a path can be.
    static constexpr std::size_t MaxLineBytes = 4200;

    explicit ScriptReader(std::istream &in);

    // The next line that is not blank or a comment; nothing at the end.
    std::optional<ScriptLine> next();

private:
    bool readLine();
    void skipByteOrderMark();
    void noteVersion();
    SyntaxError explained(SyntaxError error) const;

    std::istream &m_in;
    std::array<char, 4096> m_chunk{};
    std::string m_line;           // at most MaxLineBytes of the line
    std::size_t m_lineBytes = 0;  // the whole line's length
    long m_number = 0;
    std::string m_newerVersion;   // of the game that wrote it, when newer than ours
};

// An error line of script line `number`, as hopsel-replay and the
// play-back write it: "error: line N: ...", with nothing of the script
// shown raw.
std::string lineError(long number, std::string_view message);

// Whether version `a` ("1.2.3") comes after version `b`; a text that is
// not a version comes after none.
bool isNewerVersion(std::string_view a, std::string_view b);

} // namespace replay
