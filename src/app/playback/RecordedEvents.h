// SPDX-License-Identifier: MIT
#pragma once

#include "app/script/Command.h"
#include "app/script/ScriptReader.h"

#include <istream>
#include <optional>
#include <ostream>

namespace replay {

// One event of a recording and the line it came from.
struct RecordedLine
{
    long number = 0;
    Command command;
};

// The events of a checked recording in the order they are played, read
// from the file as they are played, so a recording of any length takes
// the same memory. A `tick` line of N events gives N ticks of one. The
// events end after line `endLine`, or where the file ends. A line that
// cannot be played (the file changed since it was checked) is an error
// line on `err` and is skipped.
class RecordedEvents
{
public:
    RecordedEvents(std::istream &in, long endLine, std::ostream &err);

    // The event due next; nullptr after the last.
    const RecordedLine *current() const { return m_current ? &*m_current : nullptr; }
    void advance();
    long errors() const { return m_errors; }

private:
    void readLine();

    ScriptReader m_reader;
    long m_endLine;
    std::ostream &m_err;
    std::optional<RecordedLine> m_current;
    int m_ticksLeft = 0; // of the current tick line, the current one included
    long m_errors = 0;
};

} // namespace replay
