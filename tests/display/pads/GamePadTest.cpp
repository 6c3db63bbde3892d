// SPDX-License-Identifier: MIT
#include "display/pads/GamePad.h"

#include "display/controls/PictureBox.h"
#include "display/core/KeyCodes.h"
#include "display/windows/Platform.h"

#include "display/pads/VirtualPad.h"
#include "support/CaseNames.h"
#include "support/CountingSound.h"
#include "support/EventLog.h"
#include "support/TestForm.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The pads read by hand (the platform's timers do not run by themselves),
// with a repeat of no delay and no interval: every read repeats what is
// held, so a stuck input shows at the next read. The window chooses (it
// takes its keys itself) or plays (its playfield has the focus).
class GamePadTest : public ::testing::Test
{
protected:
    GamePadTest()
    {
        platform.timerSwitch().setTimersRunBySelf(false);
        platform.setObserver(&log);
        pads.start();
    }

    void showWindow(bool withPlayfield)
    {
        if (withPlayfield) {
            window.create = [this] {
                field = std::make_unique<display::PictureBox>(
                    window, display::PictureBoxSettings{.name = "Field", .width = 100, .height = 100});
                field->setKeyDownHandler([](int, int) {});
            };
            window.destroy = [this] { field.reset(); };
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
        log.lines.clear();
    }

    // Reads the pads until `count` are there; SDL tells of a pad plugged in
    // or pulled out at the next read.
    bool readUntilPads(int count)
    {
        for (int read = 0; read < 100 && pads.count() != count; ++read)
            pads.poll();
        return pads.count() == count;
    }

    // The key lines the observer heard since the last call.
    std::vector<std::string> heard()
    {
        std::vector<std::string> lines = std::move(log.lines);
        log.lines.clear();
        return lines;
    }

    CountingSound sound;
    display::Platform platform{sound};
    EventLog log;
    TestForm window{platform};
    std::unique_ptr<display::PictureBox> field;
    display::GamePad pads{platform, {0.0, 0.0}};
};

// What is pressed on the pad, and the line the observer hears in either
// window; empty: nothing.
struct PressCase
{
    const char *name;
    std::function<void(VirtualPad &, bool down)> press;
    std::string choosing;
    std::string playing;
};

class GamePadMappingTest : public GamePadTest, public ::testing::WithParamInterface<PressCase>
{
};

std::function<void(VirtualPad &, bool)> button(SDL_GameControllerButton which)
{
    return [which](VirtualPad &pad, bool down) { pad.button(which, down); };
}

std::function<void(VirtualPad &, bool)> stick(SDL_GameControllerAxis axis, Sint16 value)
{
    return [axis, value](VirtualPad &pad, bool down) { pad.axis(axis, down ? value : Sint16{0}); };
}

TEST_P(GamePadMappingTest, PadGivesTheKeyOfTheTableOnceAndRepeatsItWhileHeld)
{
    const PressCase &c = GetParam();
    for (const bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "playing" : "choosing");
        showWindow(playing);
        VirtualPad pad;
        ASSERT_TRUE(readUntilPads(1));
        heard();
        c.press(pad, true);
        pads.poll();
        pads.poll();
        const std::string &line = playing ? c.playing : c.choosing;
        const std::string closes = "closed Test";
        if (line.empty())
            EXPECT_EQ(heard(), std::vector<std::string>{});
        else if (line == closes)
            EXPECT_EQ(heard(), std::vector<std::string>{closes}) << "closed once, however long held";
        else
            EXPECT_EQ(heard(), (std::vector<std::string>{line, line})) << "pressed, then repeated";
        c.press(pad, false);
        pads.poll();
        EXPECT_EQ(heard(), std::vector<std::string>{}) << "let go, it stops at once";
        if (window.isLoaded())
            window.close();
        heard();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GamePadMappingTest,
    ::testing::Values(
        PressCase{"DpadUp", button(SDL_CONTROLLER_BUTTON_DPAD_UP), "key Test 38", "key Test Field 38"},
        PressCase{"DpadDown", button(SDL_CONTROLLER_BUTTON_DPAD_DOWN), "key Test 40", ""},
        PressCase{"DpadLeft", button(SDL_CONTROLLER_BUTTON_DPAD_LEFT), "", "key Test Field 37"},
        PressCase{"DpadRight", button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), "", "key Test Field 39"},
        PressCase{"A", button(SDL_CONTROLLER_BUTTON_A), "key Test 13", "key Test Field 38"},
        PressCase{"Start", button(SDL_CONTROLLER_BUTTON_START), "key Test 13", ""},
        PressCase{"B", button(SDL_CONTROLLER_BUTTON_B), "", "closed Test"},
        PressCase{"Back", button(SDL_CONTROLLER_BUTTON_BACK), "", "closed Test"},
        PressCase{"X", button(SDL_CONTROLLER_BUTTON_X), "", ""},
        PressCase{"StickUp", stick(SDL_CONTROLLER_AXIS_LEFTY, -32768), "key Test 38", ""},
        PressCase{"StickDown", stick(SDL_CONTROLLER_AXIS_LEFTY, 32767), "key Test 40", ""},
        PressCase{"StickLeft", stick(SDL_CONTROLLER_AXIS_LEFTX, -32768), "", "key Test Field 37"},
        PressCase{"StickRight", stick(SDL_CONTROLLER_AXIS_LEFTX, 32767), "", "key Test Field 39"},
        // Within the dead zone, as a worn stick rests.
        PressCase{"StickNudgedRight", stick(SDL_CONTROLLER_AXIS_LEFTX, 12000), "", ""},
        PressCase{"StickNudgedDown", stick(SDL_CONTROLLER_AXIS_LEFTY, 12000), "", ""},
        PressCase{"RightStick", stick(SDL_CONTROLLER_AXIS_RIGHTX, 32767), "", ""}),
    casenames::byName);

TEST_F(GamePadTest, PadPluggedInWhileRunningPlaysAtOnce)
{
    showWindow(false);
    pads.poll();
    EXPECT_EQ(pads.count(), 0);
    VirtualPad pad;
    ASSERT_TRUE(readUntilPads(1));
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    pads.poll();
    EXPECT_EQ(heard(), std::vector<std::string>{"key Test 13"});
}

TEST_F(GamePadTest, PadPulledOutMidPressLeavesNothingHeld)
{
    showWindow(true);
    auto pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(readUntilPads(1));
    pad->button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    pad->axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    pads.poll();
    EXPECT_EQ(heard().size(), 2u);
    pad.reset();
    ASSERT_TRUE(readUntilPads(0));
    heard();
    pads.poll();
    pads.poll();
    EXPECT_EQ(heard(), std::vector<std::string>{}) << "a pad that is gone holds nothing";
    // A pad plugged in afterwards starts with nothing held either.
    VirtualPad next;
    ASSERT_TRUE(readUntilPads(1));
    pads.poll();
    EXPECT_EQ(heard(), std::vector<std::string>{});
}

TEST_F(GamePadTest, EitherOfTwoPadsPlays)
{
    showWindow(true);
    VirtualPad first;
    VirtualPad second;
    ASSERT_TRUE(readUntilPads(2));
    second.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    pads.poll();
    EXPECT_EQ(heard(), std::vector<std::string>{"key Test Field 39"});
    second.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    first.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pads.poll();
    EXPECT_EQ(heard(), std::vector<std::string>{"key Test Field 37"});
    // The same input held on both is one input: one key-down a read.
    second.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pads.poll();
    EXPECT_EQ(heard(), std::vector<std::string>{"key Test Field 37"});
}

TEST_F(GamePadTest, NoPadNoKeys)
{
    showWindow(false);
    for (int read = 0; read < 3; ++read)
        pads.poll();
    EXPECT_EQ(pads.count(), 0);
    EXPECT_EQ(heard(), std::vector<std::string>{});
}

// A player's own mapping through SDL's environment variable: here it makes
// the pad's joystick button 3, which SDL would take for Y, the A button.
TEST(GamePadOwnMappingTest, MappingFromTheEnvironmentIsUsed)
{
    std::string guid;
    {
        VirtualPad probe("Own pad", false);
        guid = probe.guid();
    } // SDL's controller part stops, to read its mappings afresh
    const std::string mapping = guid + ",Own pad,a:b3,b:b1,start:b7,leftx:a0,lefty:a1";
    ASSERT_EQ(qputenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str()), true);

    CountingSound sound;
    display::Platform platform{sound};
    platform.timerSwitch().setTimersRunBySelf(false);
    EventLog log;
    platform.setObserver(&log);
    TestForm window{platform};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    log.lines.clear();
    {
        display::GamePad pads{platform, {0.0, 0.0}};
        pads.start();
        VirtualPad pad("Own pad", false);
        for (int read = 0; read < 100 && pads.count() != 1; ++read)
            pads.poll();
        ASSERT_EQ(pads.count(), 1);
        pad.rawButton(3, true);
        pads.poll();
    }
    qunsetenv("SDL_GAMECONTROLLERCONFIG");
    EXPECT_EQ(log.lines, std::vector<std::string>{"key Test 13"});
}

} // namespace
