// SPDX-License-Identifier: MIT
#include "app/playback/RecordedEvents.h"

#include "app/playback/RecordingCheck.h"

namespace replay {

RecordedEvents::RecordedEvents(std::istream &in, long endLine, std::ostream &err)
    : m_reader(in)
    , m_endLine(endLine)
    , m_err(err)
{
    // Reads ahead to the first playable line, so current() is ready before the first advance().
    readLine();
}

void RecordedEvents::advance()
{
    // A tick line of count N stays current for N calls. The next line is read only once its last
    // tick has been given.
    if (m_current && --m_ticksLeft > 0)
        return;
    readLine();
}

void RecordedEvents::readLine()
{
    m_current.reset();
    while (const std::optional<ScriptLine> line = m_reader.next()) {
        // A line past endLine ends the events with m_current left empty, the same as the end of
        // the file.
        if (line->number > m_endLine)
            return;
        // A refused line is counted and reported, and reading goes on to the next line.
        if (const std::optional<std::string> problem = refusal(*line)) {
            ++m_errors;
            m_err << lineError(line->number, *problem) << std::endl;
            continue;
        }
        m_current = RecordedLine{line->number, std::get<Command>(line->parsed)};
        m_ticksLeft = 1;
        if (m_current->command.kind == Command::Kind::Tick) {
            // The count moves into m_ticksLeft, and the command itself is given as a tick of one
            // event.
            m_ticksLeft = m_current->command.count;
            m_current->command.count = 1;
        }
        return;
    }
}

} // namespace replay
