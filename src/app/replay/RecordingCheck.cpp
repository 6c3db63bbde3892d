// SPDX-License-Identifier: MIT
#include "RecordingCheck.h"

namespace record {

// The reason a recording cannot hold this line: its syntax error, or a refusal when writesFiles()
// holds; nothing when it is acceptable.
std::optional<std::string> refusal(const replay::ScriptLine &line)
{
    if (const auto *error = std::get_if<replay::SyntaxError>(&line.parsed))
        return error->message;
    if (std::get<replay::Command>(line.parsed).writesFiles())
        return "a recording writes no files; export and screenshot are for scripts";
    return std::nullopt;
}

RecordingCheck checkRecording(std::istream &in, std::ostream &err)
{
    RecordingCheck check;
    replay::ScriptReader reader(in);
    long lastState = 0;
    long lastCommand = 0;
    while (const std::optional<replay::ScriptLine> line = reader.next()) {
        if (const std::optional<std::string> problem = refusal(*line)) {
            // A refused line is reported and then skipped, so every bad line of the recording is
            // named, not only the first.
            ++check.errors;
            err << replay::lineError(line->number, *problem) << std::endl;
            continue;
        }
        ++check.commands;
        lastCommand = line->number;
        if (std::get<replay::Command>(line->parsed).kind == replay::Command::Kind::State)
            lastState = line->number;
    }
    check.endLine = lastState != 0 ? lastState : lastCommand;
    return check;
}

} // namespace record
