// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace play {

// The stamina as the play window's caption shows it: a blank before zero
// and positive values, a minus before negative ones, no 0 before the point,
// a '.' whatever the locale, at most 15 significant digits with trailing
// zeros dropped. Very small or very large values take an exponent:
// " 2.77555756156289E-17".
std::string staminaText(double stamina);

// The caption's text for a stamina, written again only when the stamina
// changed: the physics tick asks 64 times a second, and the stamina stays
// the same for most of them.
class StaminaCaption
{
public:
    const std::string &text(double stamina);

private:
    std::optional<std::uint64_t> m_bits; // the stamina written, bit for bit
    std::string m_text;
};

} // namespace play
