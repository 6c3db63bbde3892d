// The play window with its real pictures: what opening, the timers, keys,
// resizing and closing do to the play state and the playfield.
#include "AssetPaths.h"
#include "KeyPress.h"
#include "display/ImageList.h"
#include "display/Platform.h"
#include "display/PictureBox.h"
#include "display/Timer.h"
#include "display/Units.h"
#include "play/Level.h"

#include <gtest/gtest.h>

namespace {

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
    void press(int qtKey) { pressKey(level.widget()->focusWidget(), qtKey); }
    void physicsTicks(int n)
    {
        for (int i = 0; i < n; ++i)
            level.Instant()->fire();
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
    EXPECT_EQ(level.state().xStamina, 0);
    EXPECT_EQ(mShared.xLastFrame, 0) << "nothing drawn yet";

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

TEST_F(PlayWindow, TooSmallAWindowKeepsThatDimensionOfThePlayfield)
{
    open();
    level.resizeTo(6000, 4500);
    const float widthBefore = level.Picture1()->width();
    level.resizeTo(6000, 150); // less than 400 twips high
    if (level.height() >= 400)
        GTEST_SKIP() << "the platform keeps windows at least " << level.height() << " twips high";
    EXPECT_EQ(level.Picture1()->height(), inWholePixels(4500 - 400)) << "height kept";
    EXPECT_EQ(level.Picture1()->width(), widthBefore) << "width still set";
}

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
