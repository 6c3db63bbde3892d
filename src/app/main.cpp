// SPDX-License-Identifier: MIT
// Hopsel: starts at the menu window and runs until it closes.
//
//   hopsel                     plays
//   hopsel --record FILE       plays, and writes the session to FILE as a
//                              script for hopsel-replay
//   hopsel --play-back FILE    shows such a recording on the real windows,
//                              at the pace it was played
//   hopsel --help, --version   prints the options or the version; needs
//                              no display
//
// A run that cannot go on says so in one line on standard error and ends
// with status 1: a mistake in the options, no window system, a picture of
// the menu that cannot be decoded, a recording that cannot be made or read,
// or an error that left one of the game's handlers. A recording that could
// not be completed ends the game with status 1 too. A normal run prints
// nothing.
//
// Every other end that can be caught keeps the recording where the player
// asked for it, and says in one line what ended the game: Ctrl+C, a
// logout or a closed terminal (SIGINT, SIGTERM, SIGHUP) end it as closing
// the menu window does, and then by that signal (EndSignals); a display
// that goes away ends it with status 1 (DisplayLoss).
#include "app/Options.h"
#include "app/game/Game.h"
#include "app/language/Language.h"
#include "app/playback/ErrorLimit.h"
#include "app/playback/PlayBack.h"
#include "app/playback/RecordingCheck.h"
#include "app/record/Recorder.h"
#include "app/record/RecordingFile.h"
#include "app/replay/Driver.h"
#include "app/script/ShownText.h"
#include "app/startup/DisplayLoss.h"
#include "app/startup/EndSignals.h"
#include "app/startup/FailureRoute.h"
#include "app/startup/GuardedApplication.h"
#include "app/startup/Messages.h"
#include "app/startup/ProcessExit.h"
#include "app/startup/StdioStream.h"
#include "app/startup/WindowSystem.h"
#include "display/core/Spoken.h"
#include "display/pads/GamePad.h"
#include "display/windows/Platform.h"
#include "menu/Window.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace {

std::string said(const char *text)
{
    return QCoreApplication::translate("main", text).toStdString();
}

std::string cannotRead(const std::string &name, const std::string &why)
{
    return display::spoken(QCoreApplication::translate("main", "cannot read the recording %1: %2"), name, why);
}

int runGame(app::GuardedApplication &app, app::Messages &messages, app::EndSignals &endSignals, const QString &recordTo)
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

    app::Game game;
    display::Platform &platform = game.platform();
    std::unique_ptr<record::Recorder> recorder;
    if (file) {
        recorder = std::make_unique<record::Recorder>(*file, game,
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

    try {
        game.start();
    } catch (const app::StartError &error) {
        messages.writeLine(error.what());
        return 1; // the new recording goes again
    }
    const display::GamePad pads(platform); // starts once the menu is up
    // A signal ends the game as the player closing the menu window does,
    // with the recording's word of what ended it.
    endSignals.setHandler([&](int signal) {
        if (recorder)
            recorder->note(app::EndSignals::describe(signal));
        game.window().close();
        platform.programEnd().endProgram(); // when the menu could not be closed
    });
    // The game's state needs no display: the recording ends with it,
    // unless the break came in the middle of one of the game's events.
    std::optional<app::DisplayLoss> displayLoss(std::in_place, messages, [&](const std::string &why) {
        if (!recorder)
            return;
        platform.setObserver(nullptr);
        recorder->finishLost(why, !platform.door().busy());
        if (!file->commit())
            messages.writeLine(file->error());
    });
    int status = failed ? 1 : QApplication::exec();
    displayLoss.reset();
    endSignals.setHandler({});
    if (recorder) {
        platform.setObserver(nullptr);
        recorder->finish();
        // A recording that is not complete, or not where it was asked for,
        // is no success: said once more at the end, with where it is.
        if (!file->commit()) {
            messages.writeLine(file->error());
            status = 1;
        }
    }
    return status;
}

// Why the file at `path` cannot be a recording, seen before it is read;
// nothing when it may be one. Only a plain file can be read twice, once
// to check it and once to play it, and has an end.
std::optional<std::string> notARecording(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt; // opening it says why
    if (info.isDir())
        return said(QT_TRANSLATE_NOOP("main", "it is a folder"));
    if (!info.isFile())
        return said(QT_TRANSLATE_NOOP("main", "it is not a plain file"));
    if (info.size() == 0)
        return said(QT_TRANSLATE_NOOP("main", "it is empty"));
    return std::nullopt;
}

int runPlayBack(app::GuardedApplication &app, app::Messages &messages, app::EndSignals &endSignals, const QString &path)
{
    const std::string name = replay::shownText(path.toStdString());
    if (const auto why = notARecording(path)) {
        messages.writeLine(cannotRead(name, *why));
        return 1;
    }
    std::ifstream checked(path.toStdString());
    if (!checked) {
        messages.writeLine(cannotRead(name, std::strerror(errno)));
        return 1;
    }
    // A recording from someone else may be broken in every line: the
    // player sees the first few errors and how many there were.
    app::StdioStream standardError(stderr);
    replay::ErrorLimit limit(standardError, 10);
    std::ostream err(&limit);
    const replay::RecordingCheck check = replay::checkRecording(checked, err);
    if (check.errors > 0) {
        limit.finish();
        return 1;
    }
    if (check.commands == 0) {
        messages.writeLine(display::spoken(
            QCoreApplication::translate("main", "cannot play back %1: it holds no command of a recording"), name));
        return 1;
    }
    std::ifstream played(path.toStdString());
    if (!played) {
        messages.writeLine(cannotRead(name, std::strerror(errno)));
        return 1;
    }

    app::StdioStream standardOutput(stdout);
    replay::Driver driver(standardOutput, err);
    const app::FailureRoute toDriver(messages, app, driver);
    try {
        driver.start();
    } catch (const app::StartError &error) {
        messages.writeLine(error.what());
        return 1;
    }
    replay::PlayBack player(driver, played, check.endLine, err, [](int end) { QCoreApplication::exit(end); });
    player.start();
    // A signal ends it as closing its menu window does; so does a display
    // that goes away, with status 1, and there is nothing to keep.
    endSignals.setHandler([](int) { QCoreApplication::exit(0); });
    const app::DisplayLoss displayLoss(messages, [](const std::string &) {});
    const int status = QApplication::exec();
    endSignals.setHandler({});
    limit.finish();
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    app::Messages messages("hopsel: ");
    app::Language language([](const char *name) { return qEnvironmentVariable(name); },
                           [&messages](const std::string &line) { messages.writeLine(line); });
    std::variant<app::Options, int> options = 1;
    {
        // What is said before the windows' application object exists (the
        // options, no display) is translated too: Qt translates only
        // through an application object, and a plain one needs no display.
        const QCoreApplication beforeTheWindows(argc, argv);
        language.install();
        const std::optional<QStringList> arguments = app::argumentsOf(argc, argv, messages);
        if (!arguments)
            return 1;
        options = app::readOptions(*arguments, messages);
        if (const int *status = std::get_if<int>(&options))
            return *status;
        if (const auto problem = app::WindowSystem::missingDisplay()) {
            messages.writeLine(*problem);
            return 1;
        }
    }
    app::GuardedApplication app(argc, argv);
    language.install();
    QApplication::setApplicationName("Hopsel");
    QApplication::setApplicationVersion(HOPSEL_VERSION);
    // Wayland desktops find the menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName("io.github.hopsel.Hopsel");
    // The program ends with the menu window, not with the last window shown.
    QApplication::setQuitOnLastWindowClosed(false);

    app::EndSignals endSignals(messages);
    const app::Options &chosen = std::get<app::Options>(options);
    const int status = chosen.playBack.isEmpty() ? runGame(app, messages, endSignals, chosen.record)
                                                 : runPlayBack(app, messages, endSignals, chosen.playBack);
    // After a signal the program ends by it, here, with all it had to do done.
    endSignals.finishBySignal();
    app::exitWithoutTeardown(status);
}
