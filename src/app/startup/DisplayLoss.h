// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <string>

namespace app {

class Messages;

// The display going away under the program: the X server or the Wayland
// compositor dies, or the connection to it breaks (an SSH connection with
// X forwarding that drops).
//
// Qt's platform plugin then ends the process itself, with no event the
// program could take: it logs a warning that the connection broke and
// exits at once. The warning reaches the program's message handler
// (Messages) just before the exit, on the thread that found the break:
//   - X11 (every Qt 6): the event loop's thread, then exit(1);
//   - Wayland, Qt 6.4: the thread that reads the connection, then
//     _exit(1), while the event loop's thread goes on;
//   - Wayland, later Qt 6: the event loop's thread, then _exit(-1).
// So the handler is where the program hears of it. There it says one
// line, "the X display :1 went away; the game ends", and has `onLost` do
// what can be done for the player's work, on the event loop's thread:
// at once when the warning came there, else by a call queued to the loop
// while the thread that found the break waits for it. Then the program
// ends with status 1. If the loop does not answer within a few seconds,
// Qt's own exit ends the program without it.
//
// Qt 6.6 and later reconnect to a Wayland compositor that restarts when
// the player's session asks for it (QT_WAYLAND_RECONNECT, which KDE's
// sessions set): a broken connection is then no end, and the game plays
// on.
//
// Made on the event loop's thread after the application object, one at a
// time: it is the handler's only display-loss receiver while it lives.
class DisplayLoss
{
public:
    // `onLost(why)` gets what happened, e.g. "the X display :1 went away".
    DisplayLoss(Messages &messages, std::function<void(const std::string &why)> onLost);
    ~DisplayLoss();
    DisplayLoss(const DisplayLoss &) = delete;
    DisplayLoss &operator=(const DisplayLoss &) = delete;

    // Whether a message of Qt says that the connection to the display
    // broke.
    static bool saysLost(QtMsgType type, const QString &message);
    // Whether Qt reconnects itself after `message`, a message that says
    // the display went away: Qt `version` on Wayland, with
    // QT_WAYLAND_RECONNECT set (`asked`), after a broken pipe.
    static bool qtReconnects(const QString &message, const QString &platform, const QString &version, bool asked);
    // What went away, in words: "the X display :1", "the Wayland display
    // wayland-0", from the window system Qt runs on (its platform name)
    // and the player's DISPLAY or WAYLAND_DISPLAY.
    static std::string displayName(const QString &platform, const std::string &xDisplay,
                                   const std::string &waylandDisplay);

private:
    struct Shared;
    static void heard(const std::shared_ptr<Shared> &shared, const QString &message);
    // On the event loop's thread: the player's work, then the end with
    // status 1. Returns only when the end is already under way.
    void end();

    Messages &m_messages;
    std::function<void(const std::string &)> m_onLost;
    std::string m_why; // "the X display :1 went away"
    std::string m_said; // the line said, in the player's language
    std::shared_ptr<Shared> m_shared;
    QObject m_receiver; // where a call to end() is queued
    bool m_ending = false;
};

} // namespace app
