// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace play {

// The stamina as the play window's caption shows it: a blank before zero
// and positive values, a minus before negative ones, no 0 before the point,
// a '.' whatever the locale, at most 15 significant digits with trailing
// zeros dropped. Very small or very large values take an exponent:
// " 2.77555756156289E-17".
std::string staminaText(double stamina);

} // namespace play
