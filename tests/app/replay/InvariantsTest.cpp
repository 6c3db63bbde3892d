// SPDX-License-Identifier: MIT
// The invariant checker the soak and the fuzzer rely on: it must speak up
// when the play state leaves its ranges, and stay quiet at their edges.
#include "support/Invariants.h"
#include "support/Session.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

struct StateCase
{
    const char *name;
    std::function<void(replay::StateLine &)> set; // a change to the state the game left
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
    ASSERT_TRUE(driver.runLine(1, "key menu 13"));
    ASSERT_TRUE(driver.runLine(2, "tick instant"));
    replay::StateLine state = driver.state();
    GetParam().set(state);

    replay::Invariants invariants;
    const std::string report = invariants.check(state, std::get<replay::Command>(replay::parseLine("state")), true);
    if (std::string(GetParam().broken).empty()) {
        EXPECT_EQ(report, "");
    } else {
        EXPECT_NE(report.find(GetParam().broken), std::string::npos) << report;
        EXPECT_NE(report.find("(state: xPosX="), std::string::npos) << "the report shows the state";
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, InvariantCheck,
    ::testing::Values(StateCase{"AsTheGameLeftIt", [](replay::StateLine &) {}, ""},
                      StateCase{"StaminaAtItsCeiling", [](replay::StateLine &s) { s.xStamina = 1.1; }, ""},
                      StateCase{"StaminaExhausted", [](replay::StateLine &s) { s.xStamina = -6; }, ""},
                      StateCase{"StaminaAboveItsCeiling", [](replay::StateLine &s) { s.xStamina = 1.2; },
                                "xStamina is outside"},
                      StateCase{"StaminaBelowExhausted", [](replay::StateLine &s) { s.xStamina = -6.1; },
                                "xStamina is outside"},
                      StateCase{"FrameStepBackwards", [](replay::StateLine &s) { s.xFrameStep = -1; }, ""},
                      StateCase{"FrameStepStopped", [](replay::StateLine &s) { s.xFrameStep = 0; },
                                "xFrameStep is not +1 or -1"}),
    [](const ::testing::TestParamInfo<StateCase> &param) { return param.param.name; });

} // namespace
