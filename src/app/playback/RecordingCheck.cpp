// SPDX-License-Identifier: MIT
#include "app/playback/RecordingCheck.h"

#include <QCoreApplication>

namespace replay {

std::optional<std::string> refusal(const ScriptLine &line)
{
    // A line that does not parse is refused with the parser's own message.
    if (const auto *error = std::get_if<SyntaxError>(&line.parsed))
        return error->message;
    if (std::get<Command>(line.parsed).writesFiles())
        return QCoreApplication::translate("RecordingCheck",
                                           "a recording writes no files; export and screenshot are for scripts")
            .toStdString();
    return std::nullopt;
}

RecordingCheck checkRecording(std::istream &in, std::ostream &err)
{
    RecordingCheck check;
    ScriptReader reader(in);
    long lastState = 0;
    long lastCommand = 0;
    // Reading goes on to the end of the file, so errors after the last state line are still
    // counted and reported.
    while (const std::optional<ScriptLine> line = reader.next()) {
        if (const std::optional<std::string> problem = refusal(*line)) {
            ++check.errors;
            err << lineError(line->number, *problem) << std::endl;
            continue;
        }
        ++check.commands;
        lastCommand = line->number;
        // A later State line replaces an earlier one, so only the last one counts.
        if (std::get<Command>(line->parsed).kind == Command::Kind::State)
            lastState = line->number;
    }
    // Without any State line, the play-back runs to the last playable command. With no playable
    // line at all, endLine stays 0.
    check.endLine = lastState != 0 ? lastState : lastCommand;
    return check;
}

} // namespace replay
