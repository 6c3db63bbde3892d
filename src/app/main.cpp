// SPDX-License-Identifier: MIT
// Hopsel: starts at the menu window and runs until it closes.
//
// A run that cannot go on says so in one line on standard error and ends
// with status 1: no window system, a picture of the menu that cannot be
// decoded, or an error that left one of the game's handlers. A normal run
// prints nothing.
#include "display/DisplayError.h"
#include "display/GuardedApplication.h"
#include "display/Messages.h"
#include "display/Platform.h"
#include "display/WindowSystem.h"
#include "menu/Window.h"
#include "play/SharedState.h"

#include <exception>

int main(int argc, char *argv[])
{
    display::Messages messages("hopsel: ");
    if (const auto problem = display::WindowSystem::missingDisplay()) {
        messages.writeLine(*problem);
        return 1;
    }
    display::GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Hopsel");
    // Wayland desktops find the menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName("io.github.hopsel.Hopsel");
    // The program ends with the menu window, not with the last window shown.
    QApplication::setQuitOnLastWindowClosed(false);

    display::Platform platform;
    platform.setEndHandler([&app] { QCoreApplication::exit(app.failed() ? 1 : 0); });
    app.setFailureHandler([&](const std::string &line) {
        messages.writeLine(line);
        platform.endProgram();
    });

    play::SharedState mShared;
    menu::Window window(platform, mShared);
    const int reportsBefore = messages.reports();
    try {
        window.show();
    } catch (const std::exception &error) {
        // A picture that cannot be decoded has said so already.
        if (messages.reports() == reportsBefore)
            messages.writeLine(std::string("cannot start: ") + error.what());
        return 1;
    }
    if (app.failed())
        return 1;
    return QApplication::exec();
}
