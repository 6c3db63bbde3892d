// SPDX-License-Identifier: MIT
// The play window with its real pictures: what opening, the timers, keys,
// resizing and closing do to the play state and the playfield.
#include "AssetPaths.h"
#include "CaseNames.h"
#include "KeyPress.h"
#include "MouseInput.h"
#include "display/ImageList.h"
#include "display/Platform.h"
#include "display/PictureBox.h"
#include "display/Timer.h"
#include "display/Units.h"
#include "play/Level.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using casenames::PrintTo;

// Sizes are set in twips and kept in whole pixels.
float inWholePixels(float twips)
{
    return display::twipsFromPixels(display::pixelsFromTwips(twips));
}

class PlayWindow : public ::testing::Test
{
protected:
    PlayWindow() { platform.setTimersRunBySelf(false); }

    void open()
    {
        level.show();
        ASSERT_TRUE(level.isLoaded());
    }
    void press(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        pressKey(level.widget()->focusWidget(), qtKey, modifiers);
    }
    void physicsTicks(int n)
    {
        for (int i = 0; i < n; ++i)
            level.Instant()->fire();
    }

    // All twelve numbers of the play state.
    std::array<double, 12> playState() const
    {
        const play::LevelState &s = level.state();
        return {mShared.xPosX,     mShared.xPosY,      mShared.xLastX, mShared.xLastY,
                mShared.xLastSet,  mShared.xLastFrame, mShared.xFrame, mShared.xAnimSet,
                s.xVelY,           s.xVelX,            s.xFrameStep,   s.xStamina};
    }

    display::Platform platform;
    play::SharedState mShared;
    int unloads = 0;
    play::Level level{platform, mShared, [this] { ++unloads; }};
};

TEST_F(PlayWindow, OpensWithTheStartingStateAndTheFiveSpriteSets)
{
    open();
    EXPECT_EQ(level.caption(), "Form1") << "until the first physics tick";
    EXPECT_EQ(mShared.xPosX, 0);
    EXPECT_EQ(mShared.xPosY, 0);
    EXPECT_EQ(mShared.xAnimSet, 0);
    EXPECT_EQ(mShared.xFrame, 1);
    EXPECT_EQ(level.state().xFrameStep, 1);
    EXPECT_EQ(level.state().xVelX, 0);
    EXPECT_EQ(level.state().xVelY, 0);
    EXPECT_EQ(level.state().xStamina, 0);
    // Nothing drawn yet: the record of the last redraw is all 0.
    EXPECT_EQ(mShared.xLastX, 0);
    EXPECT_EQ(mShared.xLastY, 0);
    EXPECT_EQ(mShared.xLastSet, 0);
    EXPECT_EQ(mShared.xLastFrame, 0);
    EXPECT_EQ(level.Picture1()->paintCount(), 0);

    const auto &iList = *level.iList();
    ASSERT_EQ(iList.size(), assets::SpriteSetCount);
    for (int n = 0; n < assets::SpriteSetCount; ++n)
        EXPECT_EQ(iList(n).count(), assets::SpriteSetCounts[n]) << "set " << n;

    EXPECT_TRUE(level.Picture1()->hasFocus());
    EXPECT_EQ(level.widget()->geometry().size(), QSize(508, 379));
}

TEST_F(PlayWindow, PlayfieldFollowsTheWindowsLowerRightCorner)
{
    open();
    const float outerWidth = level.width();
    const float outerHeight = level.height();
    EXPECT_EQ(level.Picture1()->height(), inWholePixels(outerHeight - 400));
    EXPECT_EQ(level.Picture1()->width(), inWholePixels(outerWidth - 300));
    // The inner size is the outer size less the one-pixel border.
    EXPECT_EQ(level.Picture1()->scaleWidth(), level.Picture1()->width() / 15 - 2);

    level.resizeTo(9000, 6000);
    EXPECT_EQ(level.Picture1()->width(), 9000 - 300);
    EXPECT_EQ(level.Picture1()->height(), inWholePixels(6000 - 400));
}

// A window too low or too narrow for the playfield's margins: that size of
// the playfield would be negative, so it keeps its value, while the other
// one is still set from the window.
struct TooSmall
{
    const char *name;
    float width, height; // twips
};

class PlayWindowTooSmall : public PlayWindow, public ::testing::WithParamInterface<TooSmall>
{
};

TEST_P(PlayWindowTooSmall, KeepsThatDimensionOfThePlayfield)
{
    const TooSmall &c = GetParam();
    open();
    level.resizeTo(6000, 4500);
    const float widthBefore = level.Picture1()->width();
    const float heightBefore = level.Picture1()->height();
    level.resizeTo(c.width, c.height);
    const bool tooLow = c.height < 400;
    if (tooLow ? level.height() >= 400 : level.width() >= 300)
        GTEST_SKIP() << "the platform keeps windows at least " << level.width() << " x " << level.height()
                     << " twips";
    if (tooLow) {
        EXPECT_EQ(level.Picture1()->height(), heightBefore) << "height kept";
        EXPECT_EQ(level.Picture1()->width(), inWholePixels(level.width() - 300)) << "width still set";
    } else {
        EXPECT_EQ(level.Picture1()->width(), widthBefore) << "width kept";
        EXPECT_EQ(level.Picture1()->height(), inWholePixels(level.height() - 400)) << "height still set";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PlayWindowTooSmall,
                         ::testing::Values(TooSmall{"LowerThan400Twips", 4000, 150},
                                           TooSmall{"NarrowerThan300Twips", 150, 3000}),
                         casenames::byName);

TEST_F(PlayWindow, TimersDriveThePhysicsAndTheAnimation)
{
    open();
    physicsTicks(1);
    EXPECT_EQ(level.caption(), " 0");
    EXPECT_EQ(mShared.xPosY, 2);
    EXPECT_EQ(mShared.xAnimSet, 3);
    EXPECT_EQ(mShared.xLastY, 2) << "the tick ends with a redraw";

    level.OneSec()->fire();
    EXPECT_EQ(mShared.xFrame, 2);
    EXPECT_DOUBLE_EQ(level.state().xStamina, 0.1);
}

TEST_F(PlayWindow, TheCharacterIsDrawnOnThePlayfieldAndItsOldPlaceRepaired)
{
    open();
    display::PictureBox &field = *level.Picture1();
    const QImage background = field.buffer().copy();
    physicsTicks(1);
    const QImage afterFirst = field.buffer().copy();
    EXPECT_NE(afterFirst, background) << "the falling frame was ANDed on";
    // Let it land and stand: the first places are clean background again.
    physicsTicks(60);
    const int floorTop = static_cast<int>(field.scaleHeight()) - 50;
    ASSERT_EQ(mShared.xPosY, floorTop);
    const QRect top(0, 0, 60, 60);
    EXPECT_EQ(field.buffer().copy(top), background.copy(top));
    EXPECT_NE(field.buffer().copy(0, floorTop, 50, 50), background.copy(0, floorTop, 50, 50));
}

TEST_F(PlayWindow, KeysOnThePlayfieldReachTheKeyboardControlOnce)
{
    open();
    press(Qt::Key_Right);
    EXPECT_EQ(level.state().xVelX, 1);
    press(Qt::Key_Up);
    EXPECT_EQ(level.state().xVelY, -10);
    EXPECT_DOUBLE_EQ(level.state().xStamina, -0.1);
}

TEST_F(PlayWindow, KeysDoNothingWhileTheStripHasTheFocus)
{
    open();
    level.pBar()->setFocus();
    press(Qt::Key_Right);
    press(Qt::Key_Up);
    EXPECT_EQ(level.state().xVelX, 0);
    EXPECT_EQ(level.state().xVelY, 0);
    EXPECT_EQ(level.state().xStamina, 0);
    level.Picture1()->setFocus();
    press(Qt::Key_Right);
    EXPECT_EQ(level.state().xVelX, 1);
}

// Shift, Ctrl and Alt change nothing: pressed alone they are keys without
// an effect, and held with another key they leave its effect as it is.
struct Modifier
{
    const char *name;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
};

class PlayWindowModifier : public PlayWindow, public ::testing::WithParamInterface<Modifier>
{
};

TEST_P(PlayWindowModifier, ChangesNothing)
{
    const Modifier &c = GetParam();
    open();
    const auto before = playState();
    press(c.qtKey, c.modifiers);
    EXPECT_EQ(playState(), before) << "the modifier key alone";

    press(Qt::Key_Right, c.modifiers);
    press(Qt::Key_Right, c.modifiers);
    press(Qt::Key_Left, c.modifiers);
    EXPECT_EQ(level.state().xVelX, 1);
    press(Qt::Key_Up, c.modifiers);
    EXPECT_DOUBLE_EQ(level.state().xVelX, 1.333);
    EXPECT_EQ(level.state().xVelY, -10);
    EXPECT_DOUBLE_EQ(level.state().xStamina, -0.1);
    const auto afterKeys = playState();
    press(Qt::Key_Down, c.modifiers);
    EXPECT_EQ(playState(), afterKeys) << "Down does nothing, with modifiers too";
}

INSTANTIATE_TEST_SUITE_P(
    Modifiers, PlayWindowModifier,
    ::testing::Values(Modifier{"Shift", Qt::Key_Shift, Qt::ShiftModifier},
                      Modifier{"Ctrl", Qt::Key_Control, Qt::ControlModifier},
                      Modifier{"Alt", Qt::Key_Alt, Qt::AltModifier},
                      Modifier{"AllThree", Qt::Key_Alt, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier}),
    casenames::byName);

TEST_F(PlayWindow, MouseOverThePlayfieldChangesNothing)
{
    open();
    physicsTicks(1); // something drawn, a caption set
    QWidget *playfield = level.widget()->focusWidget();
    ASSERT_TRUE(level.Picture1()->hasFocus());
    const auto before = playState();
    const QImage shown = level.Picture1()->buffer().copy();
    const int paints = level.Picture1()->paintCount();
    const std::string caption = level.caption();

    for (const QPoint at : {QPoint(5, 5), QPoint(40, 30), QPoint(200, 150)}) {
        moveMouse(playfield, at);
        clickMouse(playfield, at);
        clickMouse(playfield, at, Qt::RightButton);
    }
    EXPECT_EQ(playState(), before);
    EXPECT_EQ(level.Picture1()->buffer(), shown);
    EXPECT_EQ(level.Picture1()->paintCount(), paints);
    EXPECT_EQ(level.caption(), caption);
    EXPECT_TRUE(level.Picture1()->hasFocus());
    EXPECT_EQ(platform.beeps(), 0);
}

TEST_F(PlayWindow, AClickMovesTheFocusToTheStripAndAClickBack)
{
    open();
    QWidget *playfield = level.widget()->focusWidget();
    QWidget *strip = level.widget()->childAt(15, 50);
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(strip, playfield);

    clickMouse(strip, QPoint(5, 40));
    ASSERT_TRUE(level.pBar()->hasFocus());
    EXPECT_FALSE(level.Picture1()->hasFocus());
    press(Qt::Key_Right);
    EXPECT_EQ(level.state().xVelX, 0) << "keys reach no handler while the strip has the focus";

    clickMouse(playfield, QPoint(100, 100));
    ASSERT_TRUE(level.Picture1()->hasFocus());
    press(Qt::Key_Right);
    EXPECT_EQ(level.state().xVelX, 1);
}

TEST_F(PlayWindow, ReopeningStartsAfreshButKeepsSpeedsStaminaAndTheRecord)
{
    open();
    physicsTicks(30);
    press(Qt::Key_Right);
    press(Qt::Key_Up);
    physicsTicks(1);
    const play::LevelState kept = level.state();
    const double lastX = mShared.xLastX, lastY = mShared.xLastY;

    level.close();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(level.isLoaded());
    EXPECT_EQ(level.Instant(), nullptr) << "the timers went with the window";

    open();
    EXPECT_EQ(mShared.xPosX, 0);
    EXPECT_EQ(mShared.xPosY, 0);
    EXPECT_EQ(mShared.xAnimSet, 0);
    EXPECT_EQ(mShared.xFrame, 1);
    EXPECT_EQ(level.state().xFrameStep, 1);
    EXPECT_EQ(level.state().xVelX, kept.xVelX);
    EXPECT_EQ(level.state().xVelY, kept.xVelY);
    EXPECT_EQ(level.state().xStamina, kept.xStamina);
    EXPECT_EQ(mShared.xLastX, lastX);
    EXPECT_EQ(mShared.xLastY, lastY);
    EXPECT_EQ(level.caption(), "Form1");
}

} // namespace
