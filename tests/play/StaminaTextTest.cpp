// SPDX-License-Identifier: MIT
// The stamina as the caption shows it.
#include "play/StaminaText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <utility>

namespace {

struct Shown
{
    double stamina;
    const char *text;
};

void PrintTo(const Shown &c, std::ostream *os)
{
    *os << "[" << c.text << "]";
}

class StaminaText : public ::testing::TestWithParam<Shown>
{
};

TEST_P(StaminaText, MatchesTheCaption)
{
    EXPECT_EQ(play::staminaText(GetParam().stamina), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StaminaText,
    ::testing::Values(
        // Zero and the values recovery and jumps give.
        Shown{0, " 0"}, Shown{-0.0, " 0"}, Shown{0.1, " .1"}, Shown{0.30000000000000004, " .3"},
        Shown{1.0999999999999999, " 1.1"}, Shown{1.0999999999999954, " 1.1"}, Shown{-0.1, "-.1"},
        Shown{-5.800000000000001, "-5.8"}, Shown{-3.900000000000007, "-3.90000000000001"},
        Shown{-4.000000000000007, "-4.00000000000001"}, Shown{-6, "-6"}, Shown{1, " 1"},
        Shown{0.9999999999999999, " 1"}, Shown{12.5, " 12.5"},
        // Rounding to 15 digits may carry into a new leading digit.
        Shown{9.9999999999999999, " 10"}, Shown{0.000123, " .000123"},
        // Tiny residues and huge values take an exponent.
        Shown{2.7755575615628914e-17, " 2.77555756156289E-17"},
        Shown{-2.7755575615628914e-17, "-2.77555756156289E-17"}, Shown{1e-5, " 1E-05"},
        Shown{1e15, " 1E+15"}, Shown{123456789012345.0, " 123456789012345"},
        // A value exactly halfway between two 15-digit texts goes to the
        // even one, as printf rounds, not away from zero.
        Shown{1000000000000005.0, " 1E+15"}, Shown{1000000000000015.0, " 1.00000000000002E+15"},
        Shown{100000000000000.5, " 100000000000000"}, Shown{100000000000001.5, " 100000000000002"}));

// The caption keeps its text while the stamina stays, and follows every
// change, also one the text hardly shows.
TEST(StaminaCaption, FollowsEveryChangeOfTheStamina)
{
    play::StaminaCaption caption;
    const std::pair<double, const char *> steps[] = {
        {5.8, " 5.8"}, {5.8, " 5.8"}, {0.0, " 0"}, {-0.0, " 0"}, {-5.8, "-5.8"}, {std::nextafter(-5.8, 0.0), "-5.8"},
        {2.7755575615628914e-17, " 2.77555756156289E-17"}, {5.8, " 5.8"}};
    for (const auto &[stamina, shown] : steps) {
        EXPECT_EQ(caption.text(stamina), shown) << stamina;
        EXPECT_EQ(caption.text(stamina), play::staminaText(stamina)) << stamina;
    }
}

TEST(StaminaTextLocale, KeepsThePointWhateverTheUserLocale)
{
    // Qt's application object adopts the user's locale for C formatting; a
    // decimal comma there must not reach the caption.
    const char *commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "nl_NL.UTF-8"};
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    bool found = false;
    for (const char *name : commaLocales) {
        if (std::setlocale(LC_NUMERIC, name)) {
            found = true;
            break;
        }
    }
    if (!found)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::string fixed = play::staminaText(-5.8);
    const std::string exponent = play::staminaText(2.7755575615628914e-17);
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(fixed, "-5.8");
    EXPECT_EQ(exponent, " 2.77555756156289E-17");
}

} // namespace
