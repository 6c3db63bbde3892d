// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the scripted driver as a script, one command a
// line, and checks the game's invariants after every command. The same
// bytes go to the play-back's reading of a recording, its check and its
// events as they are streamed, which must agree with each other. A broken
// rule ends the run with what broke and the state, so the fuzzer keeps the
// script that did it.
//
// `export` and `screenshot` lines are skipped: they write wherever the
// script says.
#include "fuzz/FuzzReplay.h"

#include "app/playback/PlayBackClock.h"
#include "app/playback/RecordedEvents.h"
#include "app/playback/RecordingCheck.h"
#include "app/replay/Driver.h"
#include "app/script/Command.h"
#include "app/script/ScriptReader.h"
#include "app/startup/Messages.h"
#include "support/Invariants.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <optional>
#include <string>

namespace {

[[noreturn]] void broken(const std::string &what)
{
    std::fprintf(stderr, "hopsel-fuzz: %s\n", what.c_str());
    std::abort();
}

// Error lines reach a terminal: nothing of the input may come through raw.
void checkShown(const std::string &errors)
{
    for (const char c : errors) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte == 0x7f)
            broken("an error line holds the control byte " + std::to_string(byte));
    }
    const QByteArray bytes = QByteArray::fromStdString(errors);
    if (QString::fromUtf8(bytes).toUtf8() != bytes)
        broken("the error lines are not valid UTF-8");
}

// The play-back reads a recording twice, to check it and to play it; both
// readings must see the same lines, and its clock must never go back.
void checkPlayBackReading(const std::string &recording)
{
    std::istringstream first(recording);
    std::ostringstream checkErrors;
    const replay::RecordingCheck check = replay::checkRecording(first, checkErrors);
    checkShown(checkErrors.str());

    std::istringstream second(recording);
    std::ostringstream playErrors;
    replay::RecordedEvents events(second, check.endLine, playErrors);
    replay::PlayBackClock clock;
    long lastLine = 0;
    long commands = 0;
    double lastDue = 0;
    while (const replay::RecordedLine *event = events.current()) {
        if (event->number < lastLine || event->number > check.endLine)
            broken("the play-back gives line " + std::to_string(event->number) + " after line "
                   + std::to_string(lastLine) + ", ending at " + std::to_string(check.endLine));
        if (event->number != lastLine || event->command.kind != replay::Command::Kind::Tick)
            ++commands;
        if (event->command.kind == replay::Command::Kind::Tick && event->command.count != 1)
            broken("the play-back gives a tick of more than one event");
        const double due = clock.due(event->command);
        if (due < lastDue)
            broken("the play-back's clock went back");
        lastDue = due;
        lastLine = event->number;
        clock.advance(event->command);
        events.advance();
    }
    if (check.errors == 0 && (lastLine != check.endLine || commands > check.commands))
        broken("the check found " + std::to_string(check.commands) + " commands up to line "
               + std::to_string(check.endLine) + ", the play-back plays " + std::to_string(commands)
               + " up to line " + std::to_string(lastLine));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes ("This plugin does not support raise()") would drown
    // the fuzzer's output; reports of our own still come through.
    static app::Messages messages("hopsel-fuzz: ");
    // Qt's application object is made once and never destroyed: libFuzzer
    // ends the process with exit(), and at that point parts of Qt it was
    // built on are already gone, so destroying it then would crash. It stays
    // reachable from here, which is not a leak.
    static int arguments = *argc;
    static QApplication *const application = new QApplication(arguments, *argv);
    Q_UNUSED(application);
    QApplication::setQuitOnLastWindowClosed(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string script(reinterpret_cast<const char *>(data), size);
    checkPlayBackReading(script);

    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    replay::Driver driver(out, err);
    driver.start();
    replay::Invariants invariants;
    replay::ScriptReader reader(in);
    while (!driver.ended()) {
        const std::optional<replay::ScriptLine> line = reader.next();
        if (!line)
            break;
        const auto *command = std::get_if<replay::Command>(&line->parsed);
        if (command && command->writesFiles())
            continue;
        const bool ran = driver.runLine(*line);
        if (!command)
            continue;
        const std::string broke = invariants.check(driver, *command, ran);
        if (!broke.empty())
            broken("after line " + std::to_string(line->number) + ": " + broke);
    }
    checkShown(err.str());
    // Out is thrown away: a refused line is no fault.
    return 0;
}
