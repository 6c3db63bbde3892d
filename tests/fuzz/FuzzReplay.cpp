// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the scripted driver as a script, one command a
// line, and checks the game's invariants after every command. A broken
// rule ends the run with what broke and the state, so the fuzzer keeps the
// script that did it.
//
// `export` and `screenshot` lines are skipped: they write wherever the
// script says.
#include "FuzzReplay.h"

#include "Command.h"
#include "Driver.h"
#include "Invariants.h"
#include "startup/Messages.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace {

bool writesFiles(const replay::ParsedLine &parsed)
{
    const auto *command = std::get_if<replay::Command>(&parsed);
    return command
        && (command->kind == replay::Command::Kind::Export || command->kind == replay::Command::Kind::Screenshot);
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
    const std::string_view script(reinterpret_cast<const char *>(data), size);
    std::ostringstream out;
    std::ostringstream err;
    replay::Driver driver(out, err);
    driver.start();
    replay::Invariants invariants;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < script.size() && !driver.ended()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string_view::npos)
            end = script.size();
        const std::string_view line = script.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        const replay::ParsedLine parsed = replay::parseLine(line);
        if (writesFiles(parsed))
            continue;
        const bool ran = driver.runLine(lineNumber, line);
        const auto *command = std::get_if<replay::Command>(&parsed);
        if (!command)
            continue;
        const std::string broken = invariants.check(driver, *command, ran);
        if (!broken.empty()) {
            std::fprintf(stderr, "hopsel-fuzz: after line %d: %s", lineNumber, broken.c_str());
            std::abort();
        }
    }
    // Out and err are thrown away: a refused line is no fault.
    return 0;
}
