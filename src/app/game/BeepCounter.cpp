// SPDX-License-Identifier: MIT
#include "BeepCounter.h"

namespace app {

void BeepCounter::beep()
{
    ++m_beeps;
    m_desktop.beep();
}

} // namespace app
