// SPDX-License-Identifier: MIT
#pragma once

namespace display {

// One axis of a stick as a direction: -1, 0 or +1. The dead zone has two
// edges: the stick must go past the outer one to give a direction and back
// inside the inner one to let it go. A resting or worn stick, which never
// sits quite at its centre, gives nothing; a stick held near the outer
// edge, which trembles across it, does not chatter.
class StickZone
{
public:
    // Axis values run from -32768 to 32767.
    static constexpr int Engage = 16384;  // half way out
    static constexpr int Release = 9830;  // under a third of the way

    // The direction after the stick moved to `value`.
    int update(int value);
    int direction() const { return m_direction; }

private:
    int m_direction = 0;
};

} // namespace display
