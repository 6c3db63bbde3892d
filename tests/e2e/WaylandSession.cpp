// SPDX-License-Identifier: MIT
// The game as the hopsel program starts it, for the end-to-end test under a
// Wayland compositor that has no input devices (weston's headless back
// end). The player's keys and close requests come as lines on standard
// input and enter Qt where the compositor's would:
//
//   key menu|play KEY   a key-down and key-up to that window; KEY is Return,
//                       Up, Down, Left or Right
//   close play          the compositor asks the play window to close
//   resize play W H     the player drags the play window's edge until its
//                       client area is W x H pixels
//   frame play          answered with "frame LEFT TOP RIGHT BOTTOM": the
//                       decoration Qt draws around the client area itself
//                       (where the compositor draws none), in pixels
//
// Each other line is answered with "done" once handled; what the compositor
// then shows is for the test to see. The exit status is the game's own.
#include "app/game/Game.h"
#include "app/startup/ProcessExit.h"
#include "display/windows/Platform.h"
#include "menu/Window.h"
#include "play/Level.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>

#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

QWindow *nativeWindow(const display::Form *form)
{
    return form && form->widget() ? form->widget()->windowHandle() : nullptr;
}

const std::map<std::string, Qt::Key> &keys()
{
    static const std::map<std::string, Qt::Key> names = {
        {"Return", Qt::Key_Return}, {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},
        {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},
    };
    return names;
}

// A key as a compositor's keyboard gives it: to the window, which passes
// it to its focused control.
void pressKey(QWindow *window, Qt::Key key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &up);
}

std::string runLine(const std::string &line, menu::Window &menu)
{
    std::istringstream words(line);
    std::string verb, target, key;
    words >> verb >> target >> key;
    QWindow *window = nativeWindow(target == "menu" ? static_cast<display::Form *>(&menu)
                                                    : static_cast<display::Form *>(menu.level()));
    if (!window)
        return "error: the " + target + " window is not open";
    if (verb == "key" && keys().count(key)) {
        pressKey(window, keys().at(key));
        return "done";
    }
    if (verb == "resize") {
        std::istringstream size(line);
        std::string skip;
        int width = 0;
        int height = 0;
        if (!(size >> skip >> skip >> width >> height) || width <= 0 || height <= 0)
            return "error: no size in '" + line + "'";
        window->resize(width, height);
        return "done";
    }
    if (verb == "frame") {
        const QMargins frame = window->frameMargins();
        std::ostringstream answer;
        answer << "frame " << frame.left() << ' ' << frame.top() << ' ' << frame.right() << ' ' << frame.bottom();
        return answer.str();
    }
    if (verb == "close") {
        // What Qt's Wayland plugin does when the compositor sends the
        // toplevel's close request.
        window->close();
        return "done";
    }
    return "error: unknown line '" + line + "'";
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Hopsel");
    QApplication::setQuitOnLastWindowClosed(false);

    app::Game game;
    display::Platform &platform = game.platform();
    platform.programEnd().setEndHandler([] { QCoreApplication::exit(0); });
    menu::Window &window = game.window();
    try {
        game.start();
    } catch (const app::StartError &error) {
        std::cerr << "error: " << error.what() << std::endl;
        return 1;
    }
    std::cout << "platform " << QGuiApplication::platformName().toStdString() << std::endl;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[256];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(chunk, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!platform.programEnd().ended())
                std::cout << runLine(line, window) << std::endl;
        }
    });
    // The game's own end, as hopsel ends.
    app::exitWithoutTeardown(QApplication::exec());
}
