// SPDX-License-Identifier: MIT
#pragma once

#include "startup/Messages.h"

// What main() makes before the game, in its order: the handler of the
// run's messages ("test: " before each line), then the application object
// (QCoreApplication, QGuiApplication, ...).
template<typename Application>
struct ProgramObjects
{
    int argc = 1;
    char name[8] = "hopsel";
    char *argv[2] = {name, nullptr};
    app::Messages messages{"test: "};
    Application application{argc, argv};
};
