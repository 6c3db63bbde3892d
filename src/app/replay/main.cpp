// SPDX-License-Identifier: MIT
// hopsel-replay: the game driven by a script on standard input, one command
// a line, on Qt's offscreen platform; see the README for the commands.
//
// Standard error carries only "error: ..." lines: Qt's own notes come only
// with HOPSEL_QT_MESSAGES=1.
#include "Driver.h"
#include "startup/GuardedApplication.h"
#include "startup/Messages.h"

#include <exception>
#include <iostream>

int main(int argc, char *argv[])
{
    app::Messages messages("error: ");
    // No window is ever shown on a screen: the script's screenshots are
    // taken from the windows themselves.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app::GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Hopsel");
    QApplication::setQuitOnLastWindowClosed(false);

    replay::Driver driver(std::cout, std::cerr);
    messages.setSink([&driver](const std::string &report) { driver.report(report); });
    app.setFailureHandler([&driver](const std::string &line) { driver.fail(line); });
    int status = 0;
    try {
        driver.start();
    } catch (const std::exception &error) {
        std::cerr << "error: the game cannot start: " << error.what() << std::endl;
        status = 2;
    }
    if (status == 0)
        status = driver.run(std::cin);
    // What the driver leaves behind as it goes reports on standard error.
    messages.setSink({});
    app.setFailureHandler({});
    return status;
}
