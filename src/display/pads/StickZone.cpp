// SPDX-License-Identifier: MIT
#include "display/pads/StickZone.h"

namespace display {

int StickZone::update(int value)
{
    // At value 12000, a direction of +1 stays +1 because 12000 is above Release 9830, while a
    // direction of 0 stays 0 because 12000 is below Engage 16384.
    if (value >= Engage)
        m_direction = 1;
    else if (value <= -Engage)
        m_direction = -1;
    else if (m_direction == 1 && value > Release)
        m_direction = 1;
    else if (m_direction == -1 && value < -Release)
        m_direction = -1;
    else
        m_direction = 0;
    return m_direction;
}

} // namespace display
