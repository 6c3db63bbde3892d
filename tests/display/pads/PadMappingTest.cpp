// SPDX-License-Identifier: MIT
#include "display/core/KeyCodes.h"
#include "display/pads/PadMapping.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

using display::Key::Down;
using display::Key::Left;
using display::Key::Return;
using display::Key::Right;
using display::Key::Up;
using display::PadInput;
using display::PadRole;

// Kept apart from Nothing and from the key codes used here, so one int field can hold all three
// kinds of result.
constexpr int Close = -1; // the input closes the window
constexpr int Nothing = 0;

struct MappingCase
{
    const char *name;
    PadRole role;
    PadInput input;
    int expected; // a key code, Close or Nothing
};

// The table: choosing moves up and down by d-pad or stick and confirms with A or Start; playing
// moves left and right by d-pad or stick, takes d-pad up or A as Up, and closes with B or Back;
// every other input does nothing in that role.
class PadMappingTest : public ::testing::TestWithParam<MappingCase>
{
};

// A closing action must carry key code 0; any other must not close, must carry exactly the
// expected code, and must report none() only when that code is Nothing.
TEST_P(PadMappingTest, InputGivesTheKeyOfTheTable)
{
    const MappingCase &c = GetParam();
    // padAction depends on the role and the input alone, so each case needs no window or pad.
    const display::PadAction action = display::padAction(c.role, c.input);
    if (c.expected == Close) {
        EXPECT_TRUE(action.closesWindow);
        EXPECT_EQ(action.keyCode, 0);
    } else {
        EXPECT_FALSE(action.closesWindow);
        EXPECT_EQ(action.keyCode, c.expected);
        // Ties none() to a key code of 0, so a caller may test none() instead of the code.
        EXPECT_EQ(action.none(), c.expected == Nothing);
    }
}

// Every input in both roles: an input left out of a role must do nothing
// there (the stick's up must not jump, B must not close the menu).
INSTANTIATE_TEST_SUITE_P(
    Cases, PadMappingTest,
    ::testing::Values(MappingCase{"ChooseDpadUp", PadRole::Choose, PadInput::DpadUp, Up},
                      MappingCase{"ChooseStickUp", PadRole::Choose, PadInput::StickUp, Up},
                      MappingCase{"ChooseDpadDown", PadRole::Choose, PadInput::DpadDown, Down},
                      MappingCase{"ChooseStickDown", PadRole::Choose, PadInput::StickDown, Down},
                      MappingCase{"ChooseA", PadRole::Choose, PadInput::A, Return},
                      MappingCase{"ChooseStart", PadRole::Choose, PadInput::Start, Return},
                      MappingCase{"ChooseDpadLeft", PadRole::Choose, PadInput::DpadLeft, Nothing},
                      MappingCase{"ChooseDpadRight", PadRole::Choose, PadInput::DpadRight, Nothing},
                      MappingCase{"ChooseStickLeft", PadRole::Choose, PadInput::StickLeft, Nothing},
                      MappingCase{"ChooseStickRight", PadRole::Choose, PadInput::StickRight, Nothing},
                      MappingCase{"ChooseB", PadRole::Choose, PadInput::B, Nothing},
                      MappingCase{"ChooseBack", PadRole::Choose, PadInput::Back, Nothing},
                      MappingCase{"PlayDpadLeft", PadRole::Play, PadInput::DpadLeft, Left},
                      MappingCase{"PlayStickLeft", PadRole::Play, PadInput::StickLeft, Left},
                      MappingCase{"PlayDpadRight", PadRole::Play, PadInput::DpadRight, Right},
                      MappingCase{"PlayStickRight", PadRole::Play, PadInput::StickRight, Right},
                      MappingCase{"PlayDpadUp", PadRole::Play, PadInput::DpadUp, Up},
                      MappingCase{"PlayA", PadRole::Play, PadInput::A, Up},
                      MappingCase{"PlayB", PadRole::Play, PadInput::B, Close},
                      MappingCase{"PlayBack", PadRole::Play, PadInput::Back, Close},
                      MappingCase{"PlayStickUp", PadRole::Play, PadInput::StickUp, Nothing},
                      MappingCase{"PlayStickDown", PadRole::Play, PadInput::StickDown, Nothing},
                      MappingCase{"PlayDpadDown", PadRole::Play, PadInput::DpadDown, Nothing},
                      MappingCase{"PlayStart", PadRole::Play, PadInput::Start, Nothing}),
    casenames::byName);

} // namespace
