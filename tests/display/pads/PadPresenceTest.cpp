// SPDX-License-Identifier: MIT
#include "display/pads/PadPresence.h"

#include "support/CaseNames.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using display::hasPadButtons;
using display::padPluggedIn;

// A device's button mask as the kernel writes it, and whether it is a pad's.
struct PadMaskCase
{
    const char *name;
    std::string mask;
    bool pad;
};

class PadButtonsTest : public ::testing::TestWithParam<PadMaskCase>
{
};

TEST_P(PadButtonsTest, OnlyJoystickAndPadButtonsCount)
{
    EXPECT_EQ(hasPadButtons(GetParam().mask), GetParam().pad) << "mask \"" << GetParam().mask << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PadButtonsTest,
    ::testing::Values(
        PadMaskCase{"Keyboard", "1000000000007 ff9f207ac14057ff febeffdfffefffff fffffffffffffffe\n", false},
        PadMaskCase{"Mouse", "1f0000 0 0 0 0\n", false},
        PadMaskCase{"Tablet", "1c03 0 0 0 0 0\n", false},
        PadMaskCase{"XboxPad", "7cdb000000000000 0 0 0 0\n", true},
        PadMaskCase{"JoystickTrigger", "100000000 0 0 0 0", true},
        PadMaskCase{"ThumbRight", "8000000000000000 0 0 0 0", true},
        PadMaskCase{"ExtraPadButtonsOnly", "1 0 0 0 0 0 0 0 0 0 0 0\n", true},
        PadMaskCase{"NoButtons", "0\n", false},
        PadMaskCase{"Empty", "", false},
        PadMaskCase{"NotHexadecimal", "7cdb00000000000g 0 0 0 0", false},
        PadMaskCase{"WordTooLong", "17cdb000000000000 0 0 0 0", false},
        PadMaskCase{"NoSpaceBetween", "7cdb000000000000,0 0 0 0", false},
        PadMaskCase{"Huge", std::string(5000, '0') + " 7cdb000000000000 0 0 0 0", false}),
    casenames::byName);

// A folder of input devices as the kernel shows them: one folder each,
// with its buttons in capabilities/key.
class PadPluggedInTest : public ::testing::Test
{
protected:
    void addDevice(const std::string &name, const std::string &mask)
    {
        const std::filesystem::path capabilities = root() / name / "capabilities";
        std::filesystem::create_directories(capabilities);
        std::ofstream(capabilities / "key") << mask;
    }

    std::filesystem::path root() const { return dir.path().toStdString(); }

    QTemporaryDir dir;
};

TEST_F(PadPluggedInTest, APadAmongOtherDevicesIsFound)
{
    addDevice("input0", "1000000000007 ff9f207ac14057ff febeffdfffefffff fffffffffffffffe\n");
    addDevice("input1", "1f0000 0 0 0 0\n");
    EXPECT_FALSE(padPluggedIn(root().string()));
    addDevice("input7", "7cdb000000000000 0 0 0 0\n");
    // The event node beside it has no capabilities of its own.
    std::filesystem::create_directories(root() / "event7");
    EXPECT_TRUE(padPluggedIn(root().string()));
}

TEST_F(PadPluggedInTest, NoFolderOrNoDevicesHoldsNoPad)
{
    EXPECT_FALSE(padPluggedIn(root().string())) << "an empty folder";
    EXPECT_FALSE(padPluggedIn((root() / "missing").string()));
    // A device whose mask cannot be read is passed over.
    std::filesystem::create_directories(root() / "input2" / "capabilities" / "key");
    EXPECT_FALSE(padPluggedIn(root().string()));
}

} // namespace
