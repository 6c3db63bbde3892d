// SPDX-License-Identifier: MIT
#include "app/game/BeepCounter.h"

namespace app {

void BeepCounter::beep()
{
    ++m_beeps;
    m_desktop.beep();
}

} // namespace app
