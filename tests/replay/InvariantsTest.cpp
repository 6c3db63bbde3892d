// SPDX-License-Identifier: MIT
// The invariant checker the soak and the fuzzer rely on: it must speak up
// when the play state leaves its ranges, and stay quiet at their edges.
#include "Invariants.h"
#include "Session.h"
#include "play/Level.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

struct StateCase
{
    const char *name;
    std::function<void(play::LevelState &)> set;
    // An empty text means the report must be empty; otherwise it must contain this text.
    const char *broken; // a part of the report; "" when every rule holds
};

class InvariantCheck : public ::testing::TestWithParam<StateCase>
{
};

TEST_P(InvariantCheck, ReportsExactlyTheBrokenRule)
{
    std::ostringstream out, err;
    replay::Driver driver(out, err);
    driver.start();
    // These two lines open the play window, so the checker sees playOpen and the xFrameStep rule
    // applies.
    ASSERT_TRUE(driver.runLine(1, "key menu 13"));
    ASSERT_TRUE(driver.runLine(2, "tick instant"));
    // The level's live state is changed after the commands ran, so the check sees the altered
    // value.
    GetParam().set(driver.level()->state());

    replay::Invariants invariants;
    // A state command is no tick, so the xFrame and position rules are not checked here.
    const std::string report = invariants.check(driver, std::get<replay::Command>(replay::parseLine("state")), true);
    if (std::string(GetParam().broken).empty()) {
        EXPECT_EQ(report, "");
    } else {
        EXPECT_NE(report.find(GetParam().broken), std::string::npos) << report;
        // Each broken rule is followed by the formatted state, which begins with xPosX=.
        EXPECT_NE(report.find("(state: xPosX="), std::string::npos) << "the report shows the state";
    }
}

// 1.1 passes because the ceiling is 1.1 + 1e-9, and -6 passes because the floor test is inclusive.
INSTANTIATE_TEST_SUITE_P(
    States, InvariantCheck,
    ::testing::Values(StateCase{"AsTheGameLeftIt", [](play::LevelState &) {}, ""},
                      StateCase{"StaminaAtItsCeiling", [](play::LevelState &s) { s.xStamina = 1.1; }, ""},
                      StateCase{"StaminaExhausted", [](play::LevelState &s) { s.xStamina = -6; }, ""},
                      StateCase{"StaminaAboveItsCeiling", [](play::LevelState &s) { s.xStamina = 1.2; },
                                "xStamina is outside"},
                      StateCase{"StaminaBelowExhausted", [](play::LevelState &s) { s.xStamina = -6.1; },
                                "xStamina is outside"},
                      StateCase{"FrameStepBackwards", [](play::LevelState &s) { s.xFrameStep = -1; }, ""},
                      StateCase{"FrameStepStopped", [](play::LevelState &s) { s.xFrameStep = 0; },
                                "xFrameStep is not +1 or -1"}),
    [](const ::testing::TestParamInfo<StateCase> &param) { return param.param.name; });

} // namespace
