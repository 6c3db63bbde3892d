// Hopsel: starts at the menu window and runs until it closes.
#include "display/Platform.h"
#include "menu/Window.h"
#include "play/SharedState.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Hopsel");
    // Wayland desktops find the menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName("io.github.hopsel.Hopsel");
    // The program ends with the menu window, not with the last window shown.
    QApplication::setQuitOnLastWindowClosed(false);

    display::Platform platform;
    platform.setEndHandler([] { QCoreApplication::exit(0); });

    play::SharedState mShared;
    menu::Window window(platform, mShared);
    window.show();
    return QApplication::exec();
}
