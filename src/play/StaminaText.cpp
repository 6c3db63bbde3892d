#include "StaminaText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace play {

namespace {

constexpr int SignificantDigits = 15;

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
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", SignificantDigits - 1, magnitude);
    const std::string scientific(buffer);
    const size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);

    if (exponent < -4 || exponent >= SignificantDigits) {
        std::string mantissa = scientific.substr(0, e);
        trimFraction(mantissa);
        std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return sign + mantissa + buffer;
    }

    const int decimals = std::max(0, SignificantDigits - 1 - exponent);
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, magnitude);
    std::string fixed(buffer);
    trimFraction(fixed);
    if (fixed.size() > 1 && fixed[0] == '0' && fixed[1] == '.')
        fixed.erase(0, 1);
    return sign + fixed;
}

} // namespace play
