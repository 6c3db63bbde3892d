// SPDX-License-Identifier: MIT
#include "display/windows/ProgramEnd.h"

#include "display/windows/LoadedWindows.h"

namespace display {

ProgramEnd::ProgramEnd(LoadedWindows &windows)
    : m_windows(windows)
{
}

void ProgramEnd::endProgram()
{
    // A second call returns here, so the windows are discarded and the end handler runs at most
    // once.
    if (m_ended)
        return;
    // This is set before discarding, so an endProgram reached again from a discard returns at
    // once.
    m_ended = true;
    m_windows.discardAll();
    if (m_endHandler)
        m_endHandler();
}

} // namespace display
