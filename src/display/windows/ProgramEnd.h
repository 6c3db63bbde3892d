// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace display {

class LoadedWindows;

// The end of the program. Ending it takes every loaded window away at
// once; from then on no handler of any window runs. The end handler (set
// by main) then stops the event loop.
class ProgramEnd
{
public:
    explicit ProgramEnd(LoadedWindows &windows);

    void endProgram();
    bool ended() const { return m_ended; }
    void setEndHandler(std::function<void()> handler) { m_endHandler = std::move(handler); }

private:
    LoadedWindows &m_windows;
    std::function<void()> m_endHandler;
    bool m_ended = false;
};

} // namespace display
