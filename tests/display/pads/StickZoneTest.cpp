// SPDX-License-Identifier: MIT
#include "display/pads/StickZone.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using display::StickZone;

// The stick moves through `values`; after each the direction is as given.
struct ZoneCase
{
    const char *name;
    std::vector<std::pair<int, int>> steps; // value, direction after it
};

class StickZoneTest : public ::testing::TestWithParam<ZoneCase>
{
};

TEST_P(StickZoneTest, DirectionFollowsTheStick)
{
    StickZone zone;
    int step = 0;
    for (const auto &[value, direction] : GetParam().steps) {
        EXPECT_EQ(zone.update(value), direction) << "step " << step << ", value " << value;
        EXPECT_EQ(zone.direction(), direction);
        ++step;
    }
}

constexpr int In = StickZone::Release;  // inside the inner edge
constexpr int Out = StickZone::Engage; // on the outer edge

INSTANTIATE_TEST_SUITE_P(
    Cases, StickZoneTest,
    ::testing::Values(
        // A stick that rests off its centre, as a worn one does, sends nothing.
        ZoneCase{"RestingOffCentreGivesNothing", {{0, 0}, {3000, 0}, {-7000, 0}, {Out - 1, 0}, {-(Out - 1), 0}}},
        ZoneCase{"PastTheOuterEdgeGivesTheDirection", {{Out, 1}, {0, 0}, {-Out, -1}, {32767, 1}, {-32768, -1}}},
        // Trembling around the outer edge keeps the direction held.
        ZoneCase{"HeldAtTheEdgeDoesNotChatter", {{Out, 1}, {Out - 2000, 1}, {Out + 10, 1}, {In + 1, 1}, {Out - 1, 1}}},
        ZoneCase{"LetGoOnlyInsideTheInnerEdge", {{Out, 1}, {In + 1, 1}, {In, 0}, {In + 1, 0}}},
        ZoneCase{"NegativeSideMirrors", {{-Out, -1}, {-(In + 1), -1}, {-In, 0}, {-(Out - 1), 0}}},
        // A flick across the centre goes straight to the other side.
        ZoneCase{"FlickAcrossTurnsAtOnce", {{32767, 1}, {-32768, -1}, {-(In + 1), -1}, {In + 1, 0}}}),
    casenames::byName);

} // namespace
