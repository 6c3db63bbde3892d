// SPDX-License-Identifier: MIT
#include "display/pads/PadTarget.h"

#include "display/controls/PictureBox.h"
#include "display/core/KeyCodes.h"
#include "display/windows/Platform.h"

#include "support/CountingSound.h"
#include "support/EventLog.h"
#include "support/TestForm.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using display::PadInput;
using display::PadRole;

// Two windows as the game has them: one that takes the keys itself, and
// one whose playfield takes them (and a strip beside it that takes the
// focus but has no handler).
class PadTargetTest : public ::testing::Test
{
protected:
    // Timers are stopped so nothing reaches the windows except what a test delivers; the play
    // window's field records each key code its handler gets, and the strip beside it has no
    // handler.
    PadTargetTest()
    {
        platform.timerSwitch().setTimersRunBySelf(false);
        platform.setObserver(&log);
        playWindow.create = [this] {
            field = std::make_unique<display::PictureBox>(
                playWindow, display::PictureBoxSettings{.name = "Field", .width = 100, .height = 100});
            field->setKeyDownHandler([this](int keyCode, int) { fieldKeys.push_back(keyCode); });
            strip = std::make_unique<display::PictureBox>(
                playWindow, display::PictureBoxSettings{.name = "Strip", .left = 100, .width = 20, .height = 100});
        };
        playWindow.destroy = [this] {
            strip.reset();
            field.reset();
        };
    }

    // Waits until the form is active, since the target's role follows the active window, then
    // clears the log so lines from showing do not count.
    void showActive(display::Form &form)
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
        log.lines.clear();
    }

    // Keeps only the codes the choose window got, dropping their shift values.
    std::vector<int> chooseKeys() const
    {
        std::vector<int> codes;
        for (const auto &[code, shift] : chooseWindow.keys)
            codes.push_back(code);
        return codes;
    }

    CountingSound sound;
    display::Platform platform{sound};
    EventLog log;
    TestForm chooseWindow{platform};
    TestForm playWindow{platform};
    std::unique_ptr<display::PictureBox> field;
    std::unique_ptr<display::PictureBox> strip;
    std::vector<int> fieldKeys;
    // Declared after the platform, so it is built after it and can take the platform's loaded
    // windows.
    display::PadTarget target{platform.loadedWindows()};
};

TEST_F(PadTargetTest, WindowThatTakesTheKeysItselfChooses)
{
    showActive(chooseWindow);
    EXPECT_EQ(target.role(), PadRole::Choose);
    // In the choose role StickDown gives Down and A gives Return; DpadLeft and B give nothing, so
    // the window stays loaded.
    target.deliver(PadInput::StickDown, false);
    target.deliver(PadInput::A, false);
    target.deliver(PadInput::DpadLeft, false); // nothing here
    target.deliver(PadInput::B, false);        // nor this
    EXPECT_EQ(chooseKeys(), (std::vector<int>{display::Key::Down, display::Key::Return}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"key Test 40", "key Test 13"}))
        << "the observer hears pad keys as keys";
    EXPECT_TRUE(chooseWindow.isLoaded());
}

TEST_F(PadTargetTest, FocusedPlayfieldGetsTheKeysOfPlay)
{
    showActive(playWindow);
    ASSERT_TRUE(field->hasFocus());
    // The role is Play because the focused control has a key handler.
    EXPECT_EQ(target.role(), PadRole::Play);
    target.deliver(PadInput::DpadRight, false);
    // A repeat is delivered as the same key again; StickLeft gives Left.
    target.deliver(PadInput::StickLeft, true);
    target.deliver(PadInput::A, false);
    EXPECT_EQ(fieldKeys, (std::vector<int>{display::Key::Right, display::Key::Left, display::Key::Up}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"key Test Field 39", "key Test Field 37", "key Test Field 38"}));
    EXPECT_TRUE(playWindow.keys.empty()) << "a key on a control never reaches the window";
}

TEST_F(PadTargetTest, KeysGoToTheFocusedControlEvenWithoutAHandler)
{
    showActive(playWindow);
    // The strip has no handler, yet it holds the focus, so the key goes to it and the observer
    // still hears it there.
    strip->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->hasFocus(); }));
    target.deliver(PadInput::DpadRight, false);
    EXPECT_TRUE(fieldKeys.empty());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"key Test Strip 39"}));
}

TEST_F(PadTargetTest, BClosesThePlayWindowAsClosingItWould)
{
    showActive(playWindow);
    // Only a first press of B closes; a repeat of a held B is ignored.
    target.deliver(PadInput::B, true);
    EXPECT_TRUE(playWindow.isLoaded()) << "a held B closes nothing more";
    target.deliver(PadInput::B, false);
    EXPECT_FALSE(playWindow.isLoaded());
    // Closing by pad unloads the window once, as closing it by hand does.
    EXPECT_EQ(playWindow.unloads, 1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"closed Test"}));
}

TEST_F(PadTargetTest, NoGameWindowActiveMeansNothingHappens)
{
    showActive(chooseWindow);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // A window that is not the game's is active, so there is no role and deliver drops the input.
    EXPECT_FALSE(target.role().has_value());
    target.deliver(PadInput::A, false);
    other.close();
    EXPECT_TRUE(chooseWindow.keys.empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PadTargetTest, MinimizedWindowGetsNothing)
{
    showActive(chooseWindow);
    chooseWindow.setWindowState(display::WindowState::Minimized);
    // A minimized window gets no key even while it stays loaded.
    target.deliver(PadInput::A, false);
    EXPECT_TRUE(chooseWindow.keys.empty());
}

TEST_F(PadTargetTest, UnloadedWindowGetsNothing)
{
    showActive(chooseWindow);
    chooseWindow.close();
    // A closed window leaves no role, and deliver drops the input.
    EXPECT_FALSE(target.role().has_value());
    target.deliver(PadInput::A, false);
    EXPECT_TRUE(chooseWindow.keys.empty());
}

} // namespace
