// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>
#include <functional>
#include <string>
#include <vector>

namespace app {

// Where the messages of a run go. While a Messages object lives it is
// Qt's message handler (Qt has one per process, so there is one such
// object at a time, made before the QApplication):
//   - the game's own reports of a failure it goes on after
//     (display::lcFailure, a picture that cannot be decoded) go to the
//     sink, or to standard error as one line "<prefix><report>";
//   - Qt's own notes stay quiet unless HOPSEL_QT_MESSAGES=1 asks for them;
//     a user has nothing to do about "This plugin does not support
//     raise()" or where Qt puts its runtime folder;
//   - a fatal message of Qt ends the program at once with status 1 and one
//     line that says what is wrong, instead of an abort and a core dump;
//     when no window system could start, the line says why and what to do
//     (WindowSystem);
//   - Qt's word that the connection to the display broke, which Qt
//     follows with the process's end, goes to the display-loss handler
//     first (DisplayLoss).
//
// Qt calls the handler from whichever thread logs, so every message is
// taken under one lock: lines never mix, notes are never lost, and once
// setSink() returns the sink it replaced is never called again.
class Messages
{
public:
    // `prefix` starts every line written to standard error, e.g. "hopsel: ".
    explicit Messages(std::string prefix);
    ~Messages();
    Messages(const Messages &) = delete;
    Messages &operator=(const Messages &) = delete;

    // Where the game's own reports go instead of standard error; an empty
    // sink sends them back there. The sink is called on the thread that
    // logged, one report at a time.
    void setSink(std::function<void(const std::string &)> sink);

    // What hears Qt's message that the display went away; empty: nobody.
    // It is called on the thread that logged, outside the lock, so it may
    // wait for another thread that says something meanwhile.
    void setDisplayLossHandler(std::function<void(const QString &message)> handler);

    // Writes one line "<prefix><text>" to standard error at once.
    void writeLine(const std::string &text) const;

private:
    // Whether Qt's own messages go to standard error (HOPSEL_QT_MESSAGES=1).
    static bool qtMessagesWanted();
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);
    void take(QtMsgType type, const QMessageLogContext &context, const QString &message);
    [[noreturn]] void endOnFatal(const QString &message) const;

    std::string m_prefix;
    std::function<void(const std::string &)> m_sink;
    std::function<void(const QString &)> m_displayLost;
    bool m_qtWanted = false;
    // Qt's recent notes about its platform plugins, which may explain a
    // failure to open any window.
    std::vector<std::string> m_platformNotes;
    QtMessageHandler m_previous = nullptr;
};

} // namespace app
