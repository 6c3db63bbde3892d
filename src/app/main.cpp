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
#include "BeepCounter.h"
#include "Driver.h"
#include "ErrorLimit.h"
#include "PlayBack.h"
#include "Recorder.h"
#include "RecordingCheck.h"
#include "RecordingFile.h"
#include "ShownText.h"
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
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <variant>
#include <vector>

namespace {

struct Options
{
    QString record;
    QString playBack;
};

// One of the game's own options, as the parser takes it and --help lists it.
struct OwnOption
{
    QStringList names;
    QString value;           // the value's name; empty for a switch
    std::string description; // lines of at most 60 characters
};

std::vector<OwnOption> ownOptions()
{
    return {
        {{"record"}, "FILE",
         "play, and write the session to FILE: a file to attach to a\n"
         "bug report, or to watch again with --play-back"},
        {{"play-back"}, "FILE", "show the recording in FILE at the pace it was played"},
        {{"h", "help"}, "", "show this help"},
        {{"v", "version"}, "", "show the version"},
    };
}

// Qt's own options, which QApplication takes out of the arguments itself:
// they are no mistake here, and are left to it.
constexpr std::array QtOptionsWithValue{"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                        "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "display",
                                        "name", "style", "stylesheet", "session", "visual"};
constexpr std::array QtSwitches{"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

constexpr const char *SeeHelp = "; see hopsel --help";

std::string helpText()
{
    const auto optionWords = [](const OwnOption &option) {
        QStringList words;
        for (const QString &name : option.names)
            words.push_back((name.size() == 1 ? "-" : "--") + name);
        QString text = words.join(", ");
        if (!option.value.isEmpty())
            text += " " + option.value;
        return "  " + text.toStdString();
    };
    std::size_t column = 0;
    for (const OwnOption &option : ownOptions())
        column = std::max(column, optionWords(option).size() + 3);
    std::string text = "Usage: hopsel [--record FILE | --play-back FILE]\n"
                       "A small keyboard game: a knight, a jump and the stamina it costs.\n\n";
    for (const OwnOption &option : ownOptions()) {
        std::string left = optionWords(option);
        std::istringstream lines(option.description);
        for (std::string line; std::getline(lines, line); left.clear())
            text += left + std::string(column - left.size(), ' ') + line + "\n";
    }
    return text + "\nQt's own options, such as -platform wayland, are taken too.\n"
                  "man 6 hopsel says more.\n";
}

// An option as the player wrote it, without its value: "--recrod" for the
// name "recrod".
QString nameOf(const QString &argument)
{
    QString name = argument.section('=', 0, 0);
    while (name.startsWith('-'))
        name.remove(0, 1);
    return name;
}

QString writtenAs(const QString &name, const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != "--"; ++i) {
        if (arguments[i].startsWith('-') && nameOf(arguments[i]) == name)
            return arguments[i].section('=', 0, 0);
    }
    return "--" + name;
}

bool isSwitch(const QString &name)
{
    for (const OwnOption &option : ownOptions()) {
        if (option.names.contains(name))
            return option.value.isEmpty();
    }
    return std::find(QtSwitches.begin(), QtSwitches.end(), name) != QtSwitches.end();
}

// The mistake the parser found, in the game's own words: Qt's sentence
// would name neither the game nor where to look.
std::string mistakeIn(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (!parser.unknownOptionNames().isEmpty())
        return "there is no option " + writtenAs(parser.unknownOptionNames().first(), arguments).toStdString();
    // Otherwise a switch was given a value, or the last option has none.
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != "--"; ++i) {
        if (arguments[i].startsWith('-') && arguments[i].contains('=') && isSwitch(nameOf(arguments[i])))
            return arguments[i].section('=', 0, 0).toStdString() + " takes no value";
    }
    const QString last = nameOf(arguments.last());
    const bool ownFile = last == "record" || last == "play-back";
    return writtenAs(last, arguments).toStdString() + (ownFile ? " needs a file name" : " needs a value");
}

// The options, or the status to end with at once (help, version, a
// mistake, said in one line). Read before Qt starts: none of it needs a
// display.
std::variant<Options, int> readOptions(const QStringList &arguments, const app::Messages &messages)
{
    QCommandLineParser parser;
    // Qt's options are words after a single dash (-platform xcb).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OwnOption &option : ownOptions())
        parser.addOption(QCommandLineOption(option.names, QString(), option.value));
    for (const char *name : QtOptionsWithValue)
        parser.addOption(QCommandLineOption(QString(name), QString(), "value"));
    for (const char *name : QtSwitches)
        parser.addOption(QCommandLineOption(QString(name)));
    if (!parser.parse(arguments)) {
        messages.writeLine(mistakeIn(parser, arguments) + SeeHelp);
        return 1;
    }
    if (parser.isSet("help")) {
        std::cout << helpText() << std::flush;
        return 0;
    }
    if (parser.isSet("version")) {
        std::cout << "hopsel " HOPSEL_VERSION << std::endl;
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        messages.writeLine("unexpected argument " + parser.positionalArguments().first().toStdString()
                           + ": a recording is named after --record or --play-back" + SeeHelp);
        return 1;
    }
    if (parser.isSet("record") && parser.isSet("play-back")) {
        messages.writeLine("--record and --play-back cannot be used together");
        return 1;
    }
    for (const char *name : {"record", "play-back"}) {
        const QStringList values = parser.values(name);
        if (values.size() > 1) {
            messages.writeLine(std::string("--") + name + " is given more than once");
            return 1;
        }
        // An empty value is a slip (an unset variable in a script), not
        // "no recording".
        if (values.size() == 1 && values.first().isEmpty()) {
            messages.writeLine(std::string("the file name after --") + name + " is empty");
            return 1;
        }
    }
    return Options{parser.value("record"), parser.value("play-back")};
}

// The arguments as text; nothing when one is not UTF-8 (said), since
// such a file name would come back from the text as another name.
std::optional<QStringList> argumentsOf(int argc, char *argv[], const app::Messages &messages)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.push_back(QString::fromLocal8Bit(argv[i]));
        if (i > 0 && arguments.back().toLocal8Bit() != QByteArray(argv[i])) {
            messages.writeLine("argument " + std::to_string(i) + " is not UTF-8 text, so it cannot name a file");
            return std::nullopt;
        }
    }
    return arguments;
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
    platform.programEnd().setEndHandler([&] {
        if (recorder)
            recorder->finish();
        QCoreApplication::exit(app.failed() ? 1 : 0);
    });
    app.setFailureHandler([&](const std::string &line) {
        messages.writeLine(line);
        platform.programEnd().endProgram();
    });

    if (!startGame(messages, window))
        return 1; // the new recording goes again
    int status = app.failed() ? 1 : QApplication::exec();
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
        return "it is a folder";
    if (!info.isFile())
        return "it is not a plain file";
    if (info.size() == 0)
        return "it is empty";
    return std::nullopt;
}

int runPlayBack(app::GuardedApplication &app, app::Messages &messages, const QString &path)
{
    const std::string name = replay::shownText(path.toStdString());
    if (const auto why = notARecording(path)) {
        messages.writeLine("cannot read the recording " + name + ": " + *why);
        return 1;
    }
    std::ifstream checked(path.toStdString());
    if (!checked) {
        messages.writeLine("cannot read the recording " + name + ": " + std::strerror(errno));
        return 1;
    }
    // A recording from someone else may be broken in every line: the
    // player sees the first few errors and how many there were.
    record::ErrorLimit limit(std::cerr, 10);
    std::ostream err(&limit);
    const record::RecordingCheck check = record::checkRecording(checked, err);
    if (check.errors > 0) {
        limit.finish();
        return 1;
    }
    if (check.commands == 0) {
        messages.writeLine("cannot play back " + name + ": it holds no command of a recording");
        return 1;
    }
    std::ifstream played(path.toStdString());
    if (!played) {
        messages.writeLine("cannot read the recording " + name + ": " + std::strerror(errno));
        return 1;
    }

    replay::Driver driver(std::cout, err);
    const app::FailureRoute toDriver(messages, app, driver);
    try {
        driver.start();
    } catch (const std::exception &error) {
        messages.writeLine(std::string("cannot start: ") + error.what());
        return 1;
    }
    record::PlayBack player(driver, played, check.endLine, err, [](int end) { QCoreApplication::exit(end); });
    player.start();
    const int status = QApplication::exec();
    limit.finish();
    return status;
}

} // namespace

int main(int argc, char *argv[])
{
    app::Messages messages("hopsel: ");
    const std::optional<QStringList> arguments = argumentsOf(argc, argv, messages);
    if (!arguments)
        return 1;
    const auto options = readOptions(*arguments, messages);
    if (const int *status = std::get_if<int>(&options))
        return *status;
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

    const Options &chosen = std::get<Options>(options);
    if (!chosen.playBack.isEmpty())
        return runPlayBack(app, messages, chosen.playBack);
    return runGame(app, messages, chosen.record);
}
