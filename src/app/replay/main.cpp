// hopsel-replay: the game driven by a script on standard input, one command
// a line, on Qt's offscreen platform; see the README for the commands.
#include "Driver.h"
#include "display/DisplayError.h"

#include <QApplication>
#include <iostream>

int main(int argc, char *argv[])
{
    // No window is ever shown on a screen: the script's screenshots are
    // taken from the windows themselves.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Hopsel");
    QApplication::setQuitOnLastWindowClosed(false);

    replay::Driver driver(std::cout, std::cerr);
    try {
        driver.start();
    } catch (const display::DisplayError &error) {
        std::cerr << "error: the game cannot start: " << error.what() << std::endl;
        return 2;
    }
    return driver.run(std::cin);
}
