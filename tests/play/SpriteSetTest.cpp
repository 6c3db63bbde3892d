// SPDX-License-Identifier: MIT
// Picking a sprite set and a frame by the play state's numbers: rounding,
// and the error that names what is missing.
#include "display/core/DisplayError.h"
#include "play/PlayFixture.h"
#include "play/SpriteSet.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using casenames::PrintTo;

// One case for spriteFrame: the play state's two numbers, then either the set and frame index
// expected (when error is empty) or the exact text of the DisplayError thrown.
struct Pick
{
    const char *name;
    double animSet, frame;
    int set, k;        // the frame picked, when there is one
    const char *error; // else the error's text
};

class SpriteFrame : public ::testing::TestWithParam<Pick>
{
};

TEST_P(SpriteFrame, PicksTheFrameOrSaysWhatIsMissing)
{
    const Pick &p = GetParam();
    // The cases below rely on sets 0 and 1 with frames counted from 1: set 1 reaches frame 6,
    // while frame 9 in set 1, set 2 and frame 0 are all missing.
    const display::ImageListArray iList = spriteSets({3, 6});
    if (*p.error == '\0') {
        // Addresses are compared, so both calls must return references into iList itself, and
        // spriteSet must pick the same set that spriteFrame took its frame from.
        EXPECT_EQ(&play::spriteFrame(iList, p.animSet, p.frame), &iList(p.set).item(p.k));
        EXPECT_EQ(&play::spriteSet(iList, p.animSet), &iList(p.set));
        return;
    }
    // Only DisplayError is caught; any other exception fails the case through gtest. The text
    // names the number after rounding, so set 1.5 rounds to 2 and the message says set 2.
    try {
        play::spriteFrame(iList, p.animSet, p.frame);
        FAIL() << "no error";
    } catch (const display::DisplayError &error) {
        EXPECT_EQ(std::string(error.what()), p.error);
    }
}

// Rounding goes half to even: 0.5 gives set 0 and 2.5 gives frame 2. Frame 0.4 rounds to 0 and is
// refused as frame 0, while 1e300 is named as printed, 1e+300.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SpriteFrame,
    ::testing::Values(Pick{"WholeNumbers", 1, 6, 1, 6, ""},
                      Pick{"HalvesRoundToEven", 0.5, 2.5, 0, 2, ""},
                      Pick{"FractionsRoundToNearest", 1.4, 2.6, 1, 3, ""},
                      Pick{"SetBeyondTheLast", 7, 1, 0, 0, "there is no sprite set 7"},
                      Pick{"NegativeSet", -1, 1, 0, 0, "there is no sprite set -1"},
                      Pick{"SetRoundedBeyondTheLast", 1.5, 1, 0, 0, "there is no sprite set 2"},
                      Pick{"SetBeyond16Bits", 1e300, 1, 0, 0, "there is no sprite set 1e+300"},
                      Pick{"FrameBeyondTheSet", 1, 9, 0, 0, "there is no frame 9 in sprite set 1"},
                      Pick{"FrameZero", 0, 0.4, 0, 0, "there is no frame 0 in sprite set 0"},
                      Pick{"FrameBeyond16Bits", 0, 40000, 0, 0, "there is no frame 40000 in sprite set 0"}),
    casenames::byName);

} // namespace
