// SPDX-License-Identifier: MIT
#include "play/StaminaText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace play {

namespace {

constexpr int SignificantDigits = 15;

enum class Notation { Fixed, Scientific };

// `value` written with `precision` digits after the point (fixed) or after
// the first digit (scientific), rounded as printf rounds the exact value.
// printf is read in the C locale, whatever locale Qt adopted for the
// program: the caption always shows a point, never a comma. (The standard
// library's std::to_chars would do the same, but its tables for a given
// precision add some 200 KB to the game's resident memory.)
std::string formatted(double value, Notation notation, int precision)
{
    static const locale_t cNumbers = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    const locale_t previous = cNumbers ? uselocale(cNumbers) : locale_t{};
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, notation == Notation::Fixed ? "%.*f" : "%.*e",
                                     precision, value);
    if (cNumbers)
        uselocale(previous);
    return std::string(buffer, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof buffer) - 1)));
}

// Drops trailing zeros after the point, and the point itself if nothing
// follows it.
void trimFraction(std::string &digits)
{
    if (digits.find('.') == std::string::npos)
        return;
    while (digits.back() == '0')
        digits.pop_back();
    if (digits.back() == '.')
        digits.pop_back();
}

} // namespace

std::string staminaText(double stamina)
{
    const std::string sign = std::signbit(stamina) && stamina != 0 ? "-" : " ";
    const double magnitude = std::fabs(stamina);
    if (magnitude == 0)
        return sign + "0";

    // Round to 15 significant digits first: the rounding decides the
    // exponent (9.999999999999999e-5 becomes 1E-04's neighbour .0001).
    const std::string scientific =
        formatted(magnitude, Notation::Scientific, SignificantDigits - 1);
    const size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);

    if (exponent < -4 || exponent >= SignificantDigits) {
        std::string mantissa = scientific.substr(0, e);
        trimFraction(mantissa);
        std::string digits = std::to_string(std::abs(exponent));
        if (digits.size() < 2)
            digits.insert(0, 1, '0');
        return sign + mantissa + "E" + (exponent < 0 ? "-" : "+") + digits;
    }

    const int decimals = std::max(0, SignificantDigits - 1 - exponent);
    std::string fixed = formatted(magnitude, Notation::Fixed, decimals);
    trimFraction(fixed);
    if (fixed.size() > 1 && fixed[0] == '0' && fixed[1] == '.')
        fixed.erase(0, 1);
    return sign + fixed;
}

const std::string &StaminaCaption::text(double stamina)
{
    // Bit for bit: 0 and -0 are written apart.
    const auto bits = std::bit_cast<std::uint64_t>(stamina);
    if (m_bits != bits) {
        m_text = staminaText(stamina);
        m_bits = bits;
    }
    return m_text;
}

} // namespace play
