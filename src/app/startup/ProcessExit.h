// SPDX-License-Identifier: MIT
#pragma once

namespace app {

// Ends the process with `status` once the program has done all it had to:
// the windows are closed, a recording is in place, every line is said.
// What is buffered for standard output and error is written; the window
// system's connection is left to the operating system to close. Qt's
// Wayland plugin can deadlock while it takes that connection apart (its
// event thread waits for the main thread, which waits for it), which
// left a game that had quit still running on a busy machine.
[[noreturn]] void exitWithoutTeardown(int status);

} // namespace app
