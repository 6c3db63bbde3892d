// SPDX-License-Identifier: MIT
// hopsel-replay: the game driven by a script on standard input, one command
// a line, on Qt's offscreen platform; see the README for the commands.
//
// Standard error carries only "error: ..." lines: Qt's own notes come only
// with HOPSEL_QT_MESSAGES=1.
#include "app/replay/Driver.h"
#include "app/startup/FailureRoute.h"
#include "app/startup/GuardedApplication.h"
#include "app/startup/Messages.h"

#include <QLocale>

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
    // A script replays the same in every language: no translation, and the
    // C locale for what follows QLocale's default (a picture with a version
    // for each language).
    QLocale::setDefault(QLocale::c());

    replay::Driver driver(std::cout, std::cerr);
    // Failures are said by the driver, in order with the script, until it
    // is taken down.
    const app::FailureRoute toDriver(messages, app, driver);
    try {
        driver.start();
    } catch (const app::StartError &error) {
        messages.writeLine(error.what());
        return 1;
    }
    return driver.run(std::cin);
}
