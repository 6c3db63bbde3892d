// SPDX-License-Identifier: MIT
// Real coordinates to whole pixels: halves go to the even pixel, and what
// no window could hold is refused instead of becoming some int.
#include "display/core/DisplayError.h"
#include "display/core/Units.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {
using casenames::PrintTo;

constexpr double Infinity = std::numeric_limits<double>::infinity();

// One case: a real coordinate and the pixel it must round to, or no value when roundToPixel must
// throw DisplayError.
struct Rounding
{
    const char *name;
    double value;
    std::optional<int> expected; // none: refused
};

class RoundToPixel : public ::testing::TestWithParam<Rounding> {};

// Turns both outcomes into one comparable value, the pixel returned or nullopt when roundToPixel
// throws DisplayError, so a refusal is checked like any other result; any other exception escapes
// and fails the test.
std::optional<int> rounded(double value)
{
    try {
        return display::roundToPixel(value);
    } catch (const display::DisplayError &) {
        return std::nullopt;
    }
}

} // namespace

TEST_P(RoundToPixel, RoundsHalvesToEvenAndRefusesWhatNoWindowHolds)
{
    const Rounding &c = GetParam();
    // Comparing optionals also fails when a value that should be refused comes back as some int,
    // or the other way round.
    EXPECT_EQ(rounded(c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundToPixel,
    ::testing::Values(Rounding{"Whole", 7.0, 7},
                      Rounding{"BelowHalf", 7.49, 7},
                      Rounding{"AboveHalf", 7.51, 8},
                      Rounding{"HalfToEvenDown", 2.5, 2},
                      Rounding{"HalfToEvenUp", 3.5, 4},
                      Rounding{"HalfAtZero", 0.5, 0},
                      Rounding{"NegativeHalfAtZero", -0.5, 0},
                      Rounding{"NegativeHalfToEven", -1.5, -2},
                      Rounding{"Negative", -123.4, -123},
                      Rounding{"TopOfTheRange", 32767.4, 32767},
                      Rounding{"BottomOfTheRange", -32768.5, -32768},
                      Rounding{"JustAboveTheRange", 32767.5, std::nullopt},
                      Rounding{"JustBelowTheRange", -32769.0, std::nullopt},
                      Rounding{"BeyondAnInt", 3.0e9, std::nullopt},
                      Rounding{"FarBelowAnInt", -3.0e9, std::nullopt},
                      Rounding{"Huge", 1.0e300, std::nullopt},
                      Rounding{"NotANumber", std::nan(""), std::nullopt},
                      Rounding{"PlusInfinity", Infinity, std::nullopt},
                      Rounding{"MinusInfinity", -Infinity, std::nullopt}),
    casenames::byName);

// Twips are divided by 15 before the same rounding: 3000 gives 200, 22.5 gives 1.5, which goes to
// the even 2, and 32768 * 15 gives 32768, one past the top, so it throws.
TEST(PixelsFromTwips, FifteenTwipsAPixelWithTheSameLimits)
{
    EXPECT_EQ(display::pixelsFromTwips(3000), 200);
    EXPECT_EQ(display::pixelsFromTwips(22.5), 2) << "one and a half pixels, to the even one";
    EXPECT_EQ(display::pixelsFromTwips(-15), -1);
    EXPECT_THROW(display::pixelsFromTwips(std::nan("")), display::DisplayError);
    EXPECT_THROW(display::pixelsFromTwips(32768.0 * 15), display::DisplayError);
    EXPECT_THROW(display::pixelsFromTwips(-Infinity), display::DisplayError);
}

// The message must carry the refused value as it was given, unrounded.
TEST(RoundToPixel, TheRefusalNamesTheValue)
{
    try {
        display::roundToPixel(40000.25);
        // Reached only when no DisplayError was thrown.
        FAIL() << "a pixel at 40000.25 was accepted";
    } catch (const display::DisplayError &error) {
        EXPECT_STREQ(error.what(), "there is no pixel at 40000.25");
    }
}
