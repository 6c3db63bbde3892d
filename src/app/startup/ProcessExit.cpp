// SPDX-License-Identifier: MIT
#include "app/startup/ProcessExit.h"

#include <cstdio>
#include <cstdlib>

namespace app {

void exitWithoutTeardown(int status)
{
    // _Exit runs no atexit handler or destructor and flushes nothing, so both C streams are
    // flushed by hand.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

} // namespace app
