// SPDX-License-Identifier: MIT
#include "app/Options.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace app {

namespace {

// One of the game's own options, as the parser takes it and --help lists it.
struct OwnOption
{
    QStringList names;
    const char *value;       // the value's name; empty for a switch
    const char *description; // lines of at most 60 characters
};

std::vector<OwnOption> ownOptions()
{
    return {
        {{"record"},
         QT_TRANSLATE_NOOP("Options", "FILE"),
         QT_TRANSLATE_NOOP("Options",
                           "play, and write the session to FILE: a file to attach to a\n"
                           "bug report, or to watch again with --play-back")},
        {{"play-back"},
         QT_TRANSLATE_NOOP("Options", "FILE"),
         QT_TRANSLATE_NOOP("Options", "show the recording in FILE at the pace it was played")},
        {{"h", "help"}, "", QT_TRANSLATE_NOOP("Options", "show this help")},
        {{"v", "version"}, "", QT_TRANSLATE_NOOP("Options", "show the version")},
    };
}

// The player's language, as Language chose it at start-up.
QString said(const char *text)
{
    return QCoreApplication::translate("Options", text);
}

// Qt's own options, which QApplication takes out of the arguments itself:
// they are no mistake here, and are left to it.
constexpr std::array QtOptionsWithValue{"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                        "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "display",
                                        "name", "style", "stylesheet", "session", "visual"};
constexpr std::array QtSwitches{"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// A mistake in the options, and where to look.
std::string withHelp(const QString &mistake)
{
    return QCoreApplication::translate("Options", "%1; see hopsel --help").arg(mistake).toStdString();
}

std::string helpText()
{
    const auto optionWords = [](const OwnOption &option) {
        QStringList words;
        for (const QString &name : option.names)
            words.push_back((name.size() == 1 ? "-" : "--") + name);
        QString text = words.join(", ");
        if (*option.value != '\0')
            text += " " + said(option.value);
        return "  " + text;
    };
    // Lined up by characters, not bytes: a translation may hold letters
    // that take two bytes.
    qsizetype column = 0;
    for (const OwnOption &option : ownOptions())
        column = std::max(column, optionWords(option).size() + 3);
    QString text = said(QT_TRANSLATE_NOOP("Options",
                                          "Usage: hopsel [--record FILE | --play-back FILE]\n"
                                          "A small keyboard game: a knight, a jump and the stamina it costs.\n"))
        + "\n";
    for (const OwnOption &option : ownOptions()) {
        QString left = optionWords(option);
        for (const QString &line : said(option.description).split('\n')) {
            text += left.leftJustified(column) + line + "\n";
            left.clear();
        }
    }
    text += "\n"
        + said(QT_TRANSLATE_NOOP("Options",
                                 "Qt's own options, such as -platform wayland, are taken too.\n"
                                 "man 6 hopsel says more.\n"));
    return text.toStdString();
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
            return *option.value == '\0';
    }
    return std::find(QtSwitches.begin(), QtSwitches.end(), name) != QtSwitches.end();
}

// The mistake the parser found, in the game's own words: Qt's sentence
// would name neither the game nor where to look.
QString mistakeIn(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString option = writtenAs(parser.unknownOptionNames().first(), arguments);
        return said(QT_TRANSLATE_NOOP("Options", "there is no option %1")).arg(option);
    }
    // Otherwise a switch was given a value, or the last option has none.
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != "--"; ++i) {
        if (arguments[i].startsWith('-') && arguments[i].contains('=') && isSwitch(nameOf(arguments[i])))
            return said(QT_TRANSLATE_NOOP("Options", "%1 takes no value")).arg(arguments[i].section('=', 0, 0));
    }
    const QString last = nameOf(arguments.last());
    const QString written = writtenAs(last, arguments);
    if (last == "record" || last == "play-back")
        return said(QT_TRANSLATE_NOOP("Options", "%1 needs a file name")).arg(written);
    return said(QT_TRANSLATE_NOOP("Options", "%1 needs a value")).arg(written);
}

} // namespace

std::variant<Options, int> readOptions(const QStringList &arguments, const Messages &messages)
{
    QCommandLineParser parser;
    // Qt's options are words after a single dash (-platform xcb).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OwnOption &option : ownOptions())
        parser.addOption(QCommandLineOption(option.names, QString(), QString::fromLatin1(option.value)));
    for (const char *name : QtOptionsWithValue)
        parser.addOption(QCommandLineOption(QString(name), QString(), "value"));
    for (const char *name : QtSwitches)
        parser.addOption(QCommandLineOption(QString(name)));
    if (!parser.parse(arguments)) {
        messages.writeLine(withHelp(mistakeIn(parser, arguments)));
        return 1;
    }
    if (parser.isSet("help")) {
        std::fputs(helpText().c_str(), stdout);
        return 0;
    }
    if (parser.isSet("version")) {
        const QString version = said(QT_TRANSLATE_NOOP("Options", "hopsel %1")).arg(HOPSEL_VERSION) + "\n";
        std::fputs(version.toStdString().c_str(), stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        messages.writeLine(
            withHelp(said(QT_TRANSLATE_NOOP(
                              "Options", "unexpected argument %1: a recording is named after --record or --play-back"))
                         .arg(parser.positionalArguments().first())));
        return 1;
    }
    if (parser.isSet("record") && parser.isSet("play-back")) {
        messages.writeLine(
            said(QT_TRANSLATE_NOOP("Options", "--record and --play-back cannot be used together")).toStdString());
        return 1;
    }
    for (const char *name : {"record", "play-back"}) {
        const QStringList values = parser.values(name);
        if (values.size() > 1) {
            messages.writeLine(
                said(QT_TRANSLATE_NOOP("Options", "--%1 is given more than once")).arg(name).toStdString());
            return 1;
        }
        // An empty value is a slip (an unset variable in a script), not
        // "no recording".
        if (values.size() == 1 && values.first().isEmpty()) {
            messages.writeLine(
                said(QT_TRANSLATE_NOOP("Options", "the file name after --%1 is empty")).arg(name).toStdString());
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
            messages.writeLine(
                said(QT_TRANSLATE_NOOP("Options", "argument %1 is not UTF-8 text, so it cannot name a file"))
                    .arg(i)
                    .toStdString());
            return std::nullopt;
        }
    }
    return arguments;
}

} // namespace app
