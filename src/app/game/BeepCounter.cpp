// SPDX-License-Identifier: MIT
#include "BeepCounter.h"

namespace replay {

void BeepCounter::beep()
{
    ++m_beeps;
    m_desktop.beep();
}

} // namespace replay
