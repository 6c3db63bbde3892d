// SPDX-License-Identifier: MIT
#include "display/core/KeyCodes.h"
#include "support/CaseNames.h"

#include <Qt>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using casenames::PrintTo;

// Each case carries its own name, so the test names stay distinct even where Return and
// KeypadEnter share code 13.
struct KeyCase
{
    const char *name;
    int qtKey;
    int code;
};

class KeyCodeFromQt : public ::testing::TestWithParam<KeyCase>
{
};

} // namespace

TEST_P(KeyCodeFromQt, GivesTheVirtualKeyNumber)
{
    EXPECT_EQ(display::keyCodeFromQt(GetParam().qtKey), GetParam().code);
}

// A pad's key-down is sent as a Qt key event and turned into its code
// again where every key-down is: the way back must give the same code.
TEST_P(KeyCodeFromQt, ComesBackFromTheQtKeyOfTheCode)
{
    // Code 0 skips the round trip: qtKeyFromCode(0) must give 0 directly, since 0 is the code for
    // a key that has none.
    const int code = GetParam().code;
    if (code == 0)
        EXPECT_EQ(display::qtKeyFromCode(code), 0);
    else
        EXPECT_EQ(display::keyCodeFromQt(display::qtKeyFromCode(code)), code);
}

TEST(QtKeyFromCode, GivesTheMainKeyOfACodeAndNoneForACodeWithoutOne)
{
    EXPECT_EQ(display::qtKeyFromCode(13), Qt::Key_Return); // not the keypad's Enter
    EXPECT_EQ(display::qtKeyFromCode(9), Qt::Key_Tab);     // not Backtab
    // F1 is 112, so F24 is 112 + 23 = 135, the last code that has a key here, and 136 is the first
    // without one.
    EXPECT_EQ(display::qtKeyFromCode(135), Qt::Key_F24);
    EXPECT_EQ(display::qtKeyFromCode(136), 0);
    // A negative code gives no key either.
    EXPECT_EQ(display::qtKeyFromCode(-1), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyCodeFromQt,
                         ::testing::Values(KeyCase{"Left", Qt::Key_Left, 37}, KeyCase{"Up", Qt::Key_Up, 38},
                                           KeyCase{"Right", Qt::Key_Right, 39}, KeyCase{"Down", Qt::Key_Down, 40},
                                           KeyCase{"Return", Qt::Key_Return, 13},
                                           KeyCase{"KeypadEnter", Qt::Key_Enter, 13},
                                           KeyCase{"Tab", Qt::Key_Tab, 9}, KeyCase{"Escape", Qt::Key_Escape, 27},
                                           KeyCase{"Space", Qt::Key_Space, 32}, KeyCase{"LetterA", Qt::Key_A, 65},
                                           KeyCase{"LetterZ", Qt::Key_Z, 90}, KeyCase{"Digit0", Qt::Key_0, 48},
                                           KeyCase{"Digit9", Qt::Key_9, 57}, KeyCase{"F1", Qt::Key_F1, 112},
                                           KeyCase{"F12", Qt::Key_F12, 123}, KeyCase{"Shift", Qt::Key_Shift, 16},
                                           KeyCase{"Delete", Qt::Key_Delete, 46},
                                           KeyCase{"UnknownKeyHasNoCode", Qt::Key_unknown, 0}),
                         casenames::byName);

TEST(ShiftFromQt, CarriesShiftCtrlAndAltAsBits)
{
    EXPECT_EQ(display::shiftFromQt(Qt::NoModifier), 0);
    EXPECT_EQ(display::shiftFromQt(Qt::ShiftModifier), 1);
    EXPECT_EQ(display::shiftFromQt(Qt::ControlModifier), 2);
    EXPECT_EQ(display::shiftFromQt(Qt::AltModifier), 4);
    // Keypad adds no bit of its own, so the total stays 1 + 2 + 4 = 7.
    EXPECT_EQ(display::shiftFromQt(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier
                                   | Qt::KeypadModifier),
              7);
}
