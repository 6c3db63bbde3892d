/*
 * Checks how Qt key values and modifier flags turn into numeric key codes and shift bits. A table
 * of KeyCase pairs drives one parameterized test of keyCodeFromQt, and each case is named by its
 * index and expected code. A separate test checks shiftFromQt on each single modifier and on all
 * of them together.
 */
#include "display/KeyCodes.h"

#include <Qt>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

// One table row: the Qt key value fed in and the code expected back, where 0 is the expected code
// for a key with none, as Key_unknown shows.
struct KeyCase
{
    int qtKey;
    int code;
};

// Names each case after the code it expects, so a failure says which key.
void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << "Qt key 0x" << std::hex << c.qtKey << std::dec << " -> " << c.code;
}

class KeyCodeFromQt : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(KeyCodeFromQt, GivesTheVirtualKeyNumber)
{
    EXPECT_EQ(display::keyCodeFromQt(GetParam().qtKey), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyCodeFromQt,
                         ::testing::Values(KeyCase{Qt::Key_Left, 37}, KeyCase{Qt::Key_Up, 38},
                                           KeyCase{Qt::Key_Right, 39}, KeyCase{Qt::Key_Down, 40},
                                           KeyCase{Qt::Key_Return, 13}, KeyCase{Qt::Key_Enter, 13},
                                           KeyCase{Qt::Key_Tab, 9}, KeyCase{Qt::Key_Escape, 27},
                                           KeyCase{Qt::Key_Space, 32}, KeyCase{Qt::Key_A, 65},
                                           KeyCase{Qt::Key_Z, 90}, KeyCase{Qt::Key_0, 48},
                                           KeyCase{Qt::Key_9, 57}, KeyCase{Qt::Key_F1, 112},
                                           KeyCase{Qt::Key_F12, 123}, KeyCase{Qt::Key_Shift, 16},
                                           KeyCase{Qt::Key_Delete, 46},
                                           KeyCase{Qt::Key_unknown, 0}),
                         [](const ::testing::TestParamInfo<KeyCase> &info) {
                             // The index comes first because codes repeat (Return and Enter both
                             // expect 13) and test names must be unique; the fifth case,
                             // Key_Return, becomes Case4_code13 and the sixth Case5_code13.
                             return "Case" + std::to_string(info.index) + "_code"
                                    + std::to_string(info.param.code);
                         });

TEST(ShiftFromQt, CarriesShiftCtrlAndAltAsBits)
{
    EXPECT_EQ(display::shiftFromQt(Qt::NoModifier), 0);
    EXPECT_EQ(display::shiftFromQt(Qt::ShiftModifier), 1);
    EXPECT_EQ(display::shiftFromQt(Qt::ControlModifier), 2);
    EXPECT_EQ(display::shiftFromQt(Qt::AltModifier), 4);
    // Keypad adds no bit of its own, so Shift 1 + Ctrl 2 + Alt 4 still gives 7.
    EXPECT_EQ(display::shiftFromQt(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier
                                   | Qt::KeypadModifier),
              7);
}
