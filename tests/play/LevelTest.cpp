// SPDX-License-Identifier: MIT
// The play window with its real pictures: what opening, the timers, keys,
// resizing and closing do to the play state and the playfield.
#include "AssetPaths.h"
#include "display/controls/PictureBox.h"
#include "display/core/Units.h"
#include "display/pictures/ImageList.h"
#include "display/windows/Platform.h"
#include "display/windows/Timer.h"
#include "play/Level.h"
#include "support/CaseNames.h"
#include "support/CountingSound.h"
#include "support/KeyPress.h"
#include "support/MouseInput.h"
#include "support/PaintCount.h"
#include "support/PlayExpectations.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <array>

namespace {

using casenames::PrintTo;

// Each test builds the play window unshown. Timers never fire on their own here, so the state
// changes only through the test's own calls: open, press, physicsTicks or a direct fire.
class PlayWindow : public ::testing::Test
{
protected:
    // Without this, real timer ticks could move the character or change the stamina between a
    // test's steps and its checks.
    PlayWindow() { platform.timerSwitch().setTimersRunBySelf(false); }

    // An ASSERT inside this helper returns only from the helper, so a test goes on past a failed
    // load.
    void open()
    {
        level.show();
        ASSERT_TRUE(level.isLoaded());
    }
    void press(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to whichever child holds the window's focus, the playfield or the strip,
        // just as a real key would.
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

    // Members are built in the order they are declared: the platform takes the sound, the paint
    // counter takes the platform, and the level takes both the platform and the shared state.
    // Reordering them would hand over objects not yet constructed.
    CountingSound sound;
    display::Platform platform{sound};
    PaintCount painted{platform};
    play::SharedState mShared;
    int unloads = 0;
    // The callback counts unloads, so a close can be checked to report exactly one.
    play::Level level{platform, mShared, [this] { ++unloads; }};
};

TEST_F(PlayWindow, OpensWithTheStartingStateAndTheFiveSpriteSets)
{
    open();
    // The first physics tick replaces this caption with the stamina.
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
    EXPECT_EQ(painted.count(), 0);

    // One image list per sprite set, each checked against the frame count in the asset table.
    const auto &iList = *level.iList();
    ASSERT_EQ(iList.size(), assets::SpriteSetCount);
    for (int n = 0; n < assets::SpriteSetCount; ++n)
        EXPECT_EQ(iList(n).count(), assets::SpriteSetCounts[n]) << "set " << n;

    EXPECT_TRUE(level.Picture1()->hasFocus());
    EXPECT_EQ(level.widget()->geometry().size(), QSize(expected::FirstClientWidth, expected::FirstClientHeight));
}

// The playfield's box in the client area, in pixels.
QRect playfieldBox(const display::PictureBox &field)
{
    // The PictureBox keeps its position and size in twips. The box is compared in pixels.
    return {display::pixelsFromTwips(field.left()), display::pixelsFromTwips(field.top()),
            display::pixelsFromTwips(field.width()), display::pixelsFromTwips(field.height())};
}

TEST_F(PlayWindow, PlayfieldFillsTheClientAreaRightOfTheStrip)
{
    open();
    const QSize client = level.widget()->size();
    ASSERT_EQ(client, QSize(expected::FirstClientWidth, expected::FirstClientHeight));
    const display::PictureBox &field = *level.Picture1();
    // The box spans the client area from x 32 to the right edge (508 - 32 = 476) and the full
    // height of 379.
    EXPECT_EQ(playfieldBox(field), QRect(32, 0, 476, 379));
    EXPECT_EQ(field.scaleWidth(), expected::FirstScaleWidth) << "the outer size less the one-pixel border";
    EXPECT_EQ(field.scaleHeight(), expected::FirstScaleHeight);

    // Its border is the client area's last row and last column, on screen.
    const QImage shown = level.widget()->grab().toImage();
    ASSERT_EQ(shown.size(), client);
    const QColor border = level.widget()->palette().color(QPalette::WindowText);
    // Row 378 and column 507 are the last of the 508 x 379 client area.
    for (const QPoint at : {QPoint(32, 378), QPoint(300, 378), QPoint(507, 378), QPoint(507, 0), QPoint(507, 200)})
        EXPECT_EQ(shown.pixelColor(at), border) << "at " << at.x() << ", " << at.y();
    EXPECT_NE(shown.pixelColor(506, 377), border) << "the inside begins one pixel in";
}

// The Resize handler, for client areas of every kind: the playfield runs
// to the client area's lower right corner. Where the client area is
// narrower than the strip left of the playfield, the width would be
// negative: that step is refused and the playfield keeps the width it had,
// while its height still follows.
struct ClientArea
{
    const char *name;
    int width, height; // pixels
    float scaleWidth, scaleHeight;
};

class PlayWindowClientArea : public PlayWindow, public ::testing::WithParamInterface<ClientArea>
{
};

TEST_P(PlayWindowClientArea, FitsThePlayfieldToTheLowerRightCorner)
{
    const ClientArea &c = GetParam();
    open();
    // Widening first gives the refused cases a known width to keep: 600 - 32 - 2 = 566 inside, and
    // 450 - 2 = 448.
    level.resizeClientArea(600, 450); // a playfield 566 x 448 inside before
    ASSERT_EQ(level.Picture1()->scaleWidth(), 566);
    level.resizeClientArea(c.width, c.height);
    // Where the platform refuses the size, the window is not the area under test, so no result can
    // be checked.
    if (level.widget()->size() != QSize(c.width, c.height))
        GTEST_SKIP() << "the platform keeps windows at least " << level.widget()->width() << " x "
                     << level.widget()->height() << " pixels";
    EXPECT_EQ(level.Picture1()->scaleWidth(), c.scaleWidth);
    EXPECT_EQ(level.Picture1()->scaleHeight(), c.scaleHeight);
}

// Inside sizes are the client width less 34 (the strip and two border pixels) and the height less
// 2. For example, 1000 x 700 gives 966 x 698, and 35 x 3 gives 1 x 1. A height too small for the
// border gives an inside height of 0, and a width under 32 keeps the 566 set before.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PlayWindowClientArea,
    ::testing::Values(ClientArea{"AsFirstShown", 508, 379, 474, 377}, ClientArea{"Larger", 1000, 700, 966, 698},
                      ClientArea{"Smaller", 200, 120, 166, 118},
                      // Room for the border and a one-pixel inside.
                      ClientArea{"ThreeColumnsRightOfTheStrip", 35, 3, 1, 1},
                      // A playfield with no width: nothing inside, but no error.
                      ClientArea{"ExactlyAsWideAsTheStrip", 32, 300, 0, 298},
                      ClientArea{"NarrowerThanTheStripKeepsTheWidth", 20, 300, 566, 298},
                      ClientArea{"NoClientAreaKeepsTheWidth", 0, 0, 566, 0},
                      ClientArea{"TooLowForTheBorder", 400, 1, 366, 0}),
    casenames::byName);

// The frame around the client area belongs to the desktop: with and without
// it, the same client area gives the same playfield, the same floor and the
// same right wall.
TEST_F(PlayWindow, TheSameClientAreaGivesTheSamePlayfieldWhateverTheFrame)
{
    struct Outcome
    {
        QRect box;
        float scaleWidth, scaleHeight;
        double floor, rightWall;
        // The defaulted comparison checks every member, so one EXPECT_EQ covers the box, the
        // scales, the floor and the wall.
        bool operator==(const Outcome &) const = default;
    };
    const auto playAt = [this](QSize client) {
        // Each run passes through the same 300 x 200 size first, so the resize to `client` is
        // always a change from a known state.
        level.resizeClientArea(300, 200);
        level.resizeClientArea(client.width(), client.height());
        // The box goes back to the corner and 60 ticks let it land. The y it lands at is the
        // floor. Two hundred Right presses, each followed by a tick, then run it against the right
        // wall.
        mShared.xPosX = mShared.xPosY = 0;
        physicsTicks(60);
        const double floor = mShared.xPosY;
        for (int i = 0; i < 200; ++i) {
            press(Qt::Key_Right);
            physicsTicks(1);
        }
        const display::PictureBox &field = *level.Picture1();
        return Outcome{playfieldBox(field), field.scaleWidth(), field.scaleHeight(), floor, mShared.xPosX};
    };

    open();
    // The frame geometry includes the desktop's frame, so comparing it before and after shows
    // whether any frame was taken away.
    const auto outerSize = [&] { return level.widget()->windowHandle()->frameGeometry().size(); };
    const QSize framedSize = outerSize();
    const Outcome framed = playAt(QSize(508, 379));
    // The desktop takes the frame away: the window comes back without one.
    QWidget *w = level.widget();
    // Destroying the native window makes the next show create a new one, built with the frameless
    // flag.
    w->hide();
    w->windowHandle()->destroy();
    w->setWindowFlag(Qt::FramelessWindowHint);
    w->show();
    // The presses in playAt go to the focus widget, so the playfield must hold the focus again.
    level.Picture1()->setFocus();
    ASSERT_EQ(level.widget()->size(), QSize(508, 379));
    if (outerSize() == framedSize)
        GTEST_SKIP() << "the platform draws no frame around its windows";
    const Outcome frameless = playAt(QSize(508, 379));

    EXPECT_EQ(frameless, framed);
    EXPECT_EQ(framed.box, QRect(32, 0, 476, 379));
    // The floor and the wall lie 50 pixels, the size of the box, inside the bottom and right of
    // the inside area.
    EXPECT_EQ(framed.floor, framed.scaleHeight - 50);
    EXPECT_EQ(framed.rightWall, framed.scaleWidth - 50);
}

// Maximising changes the client area as a drag of the frame does.
TEST_F(PlayWindow, MaximisingFitsThePlayfieldToTheNewClientArea)
{
    open();
    QWidget *w = level.widget();
    w->setWindowState(w->windowState() | Qt::WindowMaximized);
    // The new size can arrive only while events are processed, so the loop waits for it, at most
    // 100 rounds.
    for (int i = 0; i < 100 && w->size() == QSize(508, 379); ++i)
        QCoreApplication::processEvents();
    if (w->size() == QSize(508, 379))
        GTEST_SKIP() << "the platform does not maximise windows";
    EXPECT_EQ(playfieldBox(*level.Picture1()), QRect(32, 0, w->width() - 32, w->height()));
    // The same rule as for a dragged frame: 34 columns and 2 rows less than the client area.
    EXPECT_EQ(level.Picture1()->scaleWidth(), static_cast<float>(w->width() - 34));
    EXPECT_EQ(level.Picture1()->scaleHeight(), static_cast<float>(w->height() - 2));
}

TEST_F(PlayWindow, TimersDriveThePhysicsAndTheAnimation)
{
    open();
    // One tick: the caption shows a stamina of 0, gravity moves the box down 2 pixels, set 3 is
    // chosen, and the closing redraw records the new y.
    physicsTicks(1);
    EXPECT_EQ(level.caption(), " 0");
    EXPECT_EQ(mShared.xPosY, 2);
    EXPECT_EQ(mShared.xAnimSet, 3);
    EXPECT_EQ(mShared.xLastY, 2) << "the tick ends with a redraw";

    // The one-second timer moves the animation frame from 1 to 2 and gives back 0.1 stamina.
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
    // Sixty ticks are enough to land. The floor is the inside height less the 50-pixel box.
    const int floorTop = static_cast<int>(field.scaleHeight()) - 50;
    ASSERT_EQ(mShared.xPosY, floorTop);
    // The box began at (0, 0) and fell from there, so this square holds every place drawn early in
    // the fall. The repairs must have returned it to the background.
    const QRect top(0, 0, 60, 60);
    EXPECT_EQ(field.buffer().copy(top), background.copy(top));
    EXPECT_NE(field.buffer().copy(0, floorTop, 50, 50), background.copy(0, floorTop, 50, 50));
}

TEST_F(PlayWindow, KeysOnThePlayfieldReachTheKeyboardControlOnce)
{
    open();
    // Exactly 1, and a stamina of exactly -0.1 after Up: a key handled twice would double either
    // value.
    press(Qt::Key_Right);
    EXPECT_EQ(level.state().xVelX, 1);
    press(Qt::Key_Up);
    EXPECT_EQ(level.state().xVelY, -10);
    EXPECT_DOUBLE_EQ(level.state().xStamina, -0.1);
}

TEST_F(PlayWindow, KeysDoNothingWhileTheStripHasTheFocus)
{
    open();
    // The strip now holds the focus, so press delivers to it and the keyboard control sees
    // nothing.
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
    // The key sent alone first. Then the same modifiers are held with Right, Left, Up and Down.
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
    // The speed of 1 left by Right, Right, Left gets the 0.333 boost, as in the keyboard-control
    // cases.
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
    // One tick first, so the checks compare a drawn frame and a set caption rather than an empty
    // start.
    physicsTicks(1); // something drawn, a caption set
    QWidget *playfield = level.widget()->focusWidget();
    ASSERT_TRUE(level.Picture1()->hasFocus());
    const auto before = playState();
    const QImage shown = level.Picture1()->buffer().copy();
    // The paint count and the beep count also show whether the mouse caused a redraw or a sound.
    const int paints = painted.count();
    const std::string caption = level.caption();

    for (const QPoint at : {QPoint(5, 5), QPoint(40, 30), QPoint(200, 150)}) {
        moveMouse(playfield, at);
        clickMouse(playfield, at);
        clickMouse(playfield, at, Qt::RightButton);
    }
    EXPECT_EQ(playState(), before);
    EXPECT_EQ(level.Picture1()->buffer(), shown);
    EXPECT_EQ(painted.count(), paints);
    EXPECT_EQ(level.caption(), caption);
    EXPECT_TRUE(level.Picture1()->hasFocus());
    EXPECT_EQ(sound.beeps, 0);
}

TEST_F(PlayWindow, AClickMovesTheFocusToTheStripAndAClickBack)
{
    open();
    QWidget *playfield = level.widget()->focusWidget();
    // Column 15 lies inside the strip, which covers x 0 to 31 left of the playfield.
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
    // Thirty ticks and two keys first, so the speeds, the stamina and the last-drawn place are all
    // away from their starting values.
    physicsTicks(30);
    press(Qt::Key_Right);
    press(Qt::Key_Up);
    physicsTicks(1);
    // A copy, since the state can change once the window closes and opens again.
    const play::LevelState kept = level.state();
    const double lastX = mShared.xLastX, lastY = mShared.xLastY;

    level.close();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(level.isLoaded());
    // Closing destroys the timers with the window, so the next open must create them again.
    EXPECT_EQ(level.Instant(), nullptr) << "the timers went with the window";

    open();
    // Reopening resets the position, the animation set and the frame. The speeds, the stamina and
    // the record of the last redraw carry over from before the close.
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
