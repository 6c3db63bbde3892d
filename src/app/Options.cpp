// SPDX-License-Identifier: MIT
#include "app/Options.h"

#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace app {

namespace {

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

} // namespace

std::variant<Options, int> readOptions(const QStringList &arguments, const Messages &messages)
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
        std::fputs(helpText().c_str(), stdout);
        return 0;
    }
    if (parser.isSet("version")) {
        std::fputs("hopsel " HOPSEL_VERSION "\n", stdout);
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

std::optional<QStringList> argumentsOf(int argc, char *argv[], const Messages &messages)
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

} // namespace app
