// SPDX-License-Identifier: MIT
// Hopsel: starts at the menu window and runs until it closes.
//
//   hopsel                     plays
//   hopsel --record FILE       plays, and writes the session to FILE as a
//                              script for hopsel-replay
//   hopsel --play-back FILE    shows such a recording on the real windows,
//                              at the pace it was played
//
// A run that cannot go on says so in one line on standard error and ends
// with status 1: no window system, a picture of the menu that cannot be
// decoded, a recording that cannot be made or read, or an error that left
// one of the game's handlers. A normal run prints nothing.
#include "BeepCounter.h"
#include "Driver.h"
#include "PlayBack.h"
#include "Recorder.h"
#include "RecordingFile.h"
#include "display/DisplayError.h"
#include "display/Platform.h"
#include "menu/Window.h"
#include "play/SharedState.h"
#include "startup/FailureRoute.h"
#include "startup/GuardedApplication.h"
#include "startup/Messages.h"
#include "startup/WindowSystem.h"

#include <QCommandLineParser>
#include <QDateTime>

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace {

struct Options
{
    QString record;
    QString playBack;
};

// The options, or the status to end with at once (help, version, a
// mistake, said in one line).
std::variant<Options, int> readOptions(const app::Messages &messages)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("A small keyboard game: a knight, a jump and the stamina it costs.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption record("record", "Write the session to FILE as a script for hopsel-replay.", "FILE");
    const QCommandLineOption playBack("play-back", "Show the recording in FILE at the pace it was played.", "FILE");
    parser.addOption(record);
    parser.addOption(playBack);
    if (!parser.parse(QCoreApplication::arguments())) {
        messages.writeLine(parser.errorText().toStdString());
        return 1;
    }
    if (parser.isSet(help)) {
        std::cout << parser.helpText().toStdString();
        return 0;
    }
    if (parser.isSet(version)) {
        std::cout << "hopsel " HOPSEL_VERSION << std::endl;
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        messages.writeLine("unexpected argument '" + parser.positionalArguments().first().toStdString() + "'");
        return 1;
    }
    if (parser.isSet(record) && parser.isSet(playBack)) {
        messages.writeLine("--record and --play-back cannot be used together");
        return 1;
    }
    return Options{parser.value(record), parser.value(playBack)};
}

// Shows the menu; false (and said) when the game cannot start.
bool startGame(const app::Messages &messages, menu::Window &window)
{
    try {
        window.show();
    } catch (const display::PictureError &error) {
        // It names the picture and why.
        messages.writeLine(error.what());
        return false;
    } catch (const std::exception &error) {
        messages.writeLine(std::string("cannot start: ") + error.what());
        return false;
    }
    return true;
}

int runGame(app::GuardedApplication &app, app::Messages &messages, const QString &recordTo)
{
    // The file is made before any window opens: a recording that cannot be
    // made is said at once, not after the session.
    std::unique_ptr<record::RecordingFile> file;
    if (!recordTo.isEmpty()) {
        try {
            file = std::make_unique<record::RecordingFile>(recordTo.toStdString());
        } catch (const record::RecordError &error) {
            messages.writeLine(error.what());
            return 1;
        }
    }

    replay::BeepCounter sound; // a recording ends with the state line, which counts the beeps
    display::Platform platform(sound);
    play::SharedState mShared;
    menu::Window window(platform, mShared);
    std::unique_ptr<record::Recorder> recorder;
    if (file) {
        recorder = std::make_unique<record::Recorder>(*file, platform, sound, mShared, window,
                                                      [&messages](const std::string &line) { messages.writeLine(line); });
        recorder->begin(HOPSEL_VERSION, QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString());
        platform.setObserver(recorder.get());
    }
    // A failed handler is said in one line, once, and the game ends with
    // status 1: the door where its event entered ends the game after the
    // line; the guard, the last resort, ends it here.
    bool failed = false;
    const auto sayFailure = [&](const std::string &line) {
        if (!std::exchange(failed, true))
            messages.writeLine(line);
    };
    platform.setFailureSink(sayFailure);
    platform.programEnd().setEndHandler([&] {
        if (recorder)
            recorder->finish();
        QCoreApplication::exit(failed ? 1 : 0);
    });
    app.setFailureHandler([&](const std::string &line) {
        sayFailure(line);
        platform.programEnd().endProgram();
    });

    if (!startGame(messages, window))
        return 1; // the new recording goes again
    int status = failed ? 1 : QApplication::exec();
    if (recorder) {
        platform.setObserver(nullptr);
        recorder->finish();
        if (!file->commit() && !recorder->stopped())
            messages.writeLine(file->error());
    }
    return status;
}

int runPlayBack(app::GuardedApplication &app, app::Messages &messages, const QString &path)
{
    std::ifstream in(path.toStdString());
    if (!in) {
        messages.writeLine("cannot read the recording " + path.toStdString() + ": " + std::strerror(errno));
        return 1;
    }
    record::Recording recording = record::Recording::read(in);
    if (!recording.errors.empty()) {
        for (const std::string &line : recording.errors)
            std::cerr << line << std::endl;
        return 1;
    }

    replay::Driver driver(std::cout, std::cerr);
    const app::FailureRoute toDriver(messages, app, driver);
    try {
        driver.start();
    } catch (const std::exception &error) {
        messages.writeLine(std::string("cannot start: ") + error.what());
        return 1;
    }
    record::PlayBack player(driver, std::move(recording.lines), [](int end) { QCoreApplication::exit(end); });
    player.start();
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    app::Messages messages("hopsel: ");
    if (const auto problem = app::WindowSystem::missingDisplay()) {
        messages.writeLine(*problem);
        return 1;
    }
    app::GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Hopsel");
    QApplication::setApplicationVersion(HOPSEL_VERSION);
    // Wayland desktops find the menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName("io.github.hopsel.Hopsel");
    // The program ends with the menu window, not with the last window shown.
    QApplication::setQuitOnLastWindowClosed(false);

    const auto options = readOptions(messages);
    if (const int *status = std::get_if<int>(&options))
        return *status;
    const Options &chosen = std::get<Options>(options);
    if (!chosen.playBack.isEmpty())
        return runPlayBack(app, messages, chosen.playBack);
    return runGame(app, messages, chosen.record);
}
