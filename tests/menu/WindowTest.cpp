// SPDX-License-Identifier: MIT
// The menu window with its real pictures: the cursor and the selection move
// together, Enter acts on the entry, and the window starts and ends play.
#include "display/controls/ImageControl.h"
#include "display/controls/PictureBox.h"
#include "display/windows/Platform.h"
#include "menu/Window.h"
#include "play/Level.h"
#include "play/SharedState.h"
#include "support/CountingSound.h"
#include "support/KeyPress.h"
#include "support/PlayExpectations.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, and each of sound, platform and mShared is handed to a
// later one, so that order must stay.
class MenuWindow : public ::testing::Test
{
protected:
    MenuWindow()
    {
        // Timers run only when a test fires them, so nothing changes between key presses.
        platform.timerSwitch().setTimersRunBySelf(false);
        // Ending the program only counts here, letting tests check it happened exactly once
        // without the process ending.
        platform.programEnd().setEndHandler([this] { ++ends; });
        window.show();
    }

    // repeat marks the press as an auto-repeat of a key that is held down.
    void press(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false)
    {
        pressKey(window.widget(), qtKey, modifiers, repeat);
    }
    float cursorTop() const { return window.iCursor()->top(); }

    CountingSound sound;
    display::Platform platform{sound};
    play::SharedState mShared;
    menu::Window window{platform, mShared};
    int ends = 0;
};

TEST_F(MenuWindow, OpensWithTheCursorAtTheFirstEntry)
{
    EXPECT_EQ(window.caption(), "Hopsel ;)");
    EXPECT_EQ(window.xMenuSelect(), 0);
    EXPECT_EQ(cursorTop(), expected::cursorTopAt(0));
    EXPECT_EQ(window.widget()->geometry().size(), QSize(405, 466));
    EXPECT_EQ(window.Image1()->top(), 8);
}

TEST_F(MenuWindow, DownWalksTheEntriesAndStopsAtTheLast)
{
    // From entry 0, four presses give 1, 2, 3 and then 3 again, because entry 3 is the last.
    for (const int select : {1, 2, 3, 3}) {
        press(Qt::Key_Down, Qt::NoModifier, true); // held down: every repeat counts
        EXPECT_EQ(window.xMenuSelect(), select);
        EXPECT_EQ(cursorTop(), expected::cursorTopAt(select));
    }
    EXPECT_EQ(sound.beeps, 0);
}

TEST_F(MenuWindow, UpWalksBackAndDoesNothingAtTheFirstEntry)
{
    press(Qt::Key_Up);
    EXPECT_EQ(window.xMenuSelect(), 0);
    EXPECT_EQ(cursorTop(), expected::cursorTopAt(0));
    EXPECT_EQ(sound.beeps, 0) << "no sound at the end of the list";
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    // Down, Down, Up from entry 0 goes 1, 2, then back to 1.
    EXPECT_EQ(window.xMenuSelect(), 1);
    EXPECT_EQ(cursorTop(), expected::cursorTopAt(1));
}

TEST_F(MenuWindow, ModifiersDoNotChangeWhatAKeyDoes)
{
    // Neither modifier changes the effect: two Downs still reach entry 2, and Shift+Return on it
    // still gives its single beep.
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(window.xMenuSelect(), 2);
    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(sound.beeps, 1);
}

TEST_F(MenuWindow, MiddleEntriesOnlyBeep)
{
    for (int entry : {1, 2}) {
        while (window.xMenuSelect() < entry)
            press(Qt::Key_Down);
        const int before = sound.beeps;
        press(Qt::Key_Return);
        press(Qt::Key_Enter); // the keypad's Enter is the same key
        // Return and keypad Enter each give one beep, and the menu neither moves nor opens play.
        EXPECT_EQ(sound.beeps, before + 2);
        EXPECT_EQ(window.xMenuSelect(), entry);
        EXPECT_EQ(window.level(), nullptr);
        EXPECT_EQ(window.windowState(), display::WindowState::Normal);
    }
}

TEST_F(MenuWindow, OtherKeysDoNothing)
{
    // Escape is among them, so it neither closes the menu nor ends the program.
    for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Space, Qt::Key_A, Qt::Key_Escape})
        press(key);
    EXPECT_EQ(window.xMenuSelect(), 0);
    EXPECT_EQ(cursorTop(), expected::cursorTopAt(0));
    EXPECT_EQ(sound.beeps, 0);
    EXPECT_EQ(ends, 0);
}

TEST_F(MenuWindow, NewPlayOpensThePlayWindowAndMinimizesTheMenu)
{
    // The cursor starts at entry 0, New Play, so Return opens play.
    press(Qt::Key_Return);
    ASSERT_NE(window.level(), nullptr);
    EXPECT_TRUE(window.level()->isLoaded());
    // The caption stays Form1 until a tick shows the stamina.
    EXPECT_EQ(window.level()->caption(), "Form1");
    EXPECT_EQ(window.windowState(), display::WindowState::Minimized);

    // Enter again while playing shows the same window without loading it.
    play::Level *level = window.level();
    // The strip's picture on the playfield: a playfield made afresh would
    // show its own background there.
    level->Picture1()->paintPicture(level->pBar()->picture(), 0, 0);
    // copy() keeps this image apart from later drawing on the playfield.
    const QImage drawn = level->Picture1()->buffer().copy();
    // Restored first so the menu is the window taking the next key.
    window.setWindowState(display::WindowState::Normal);
    press(Qt::Key_Return);
    EXPECT_EQ(window.level(), level);
    // A playfield made afresh would show its own background where the strip was drawn.
    EXPECT_EQ(level->Picture1()->buffer(), drawn) << "still the same playfield";
    EXPECT_EQ(window.windowState(), display::WindowState::Minimized);
}

TEST_F(MenuWindow, ClosingPlayBringsTheMenuBackAsItWasLeft)
{
    press(Qt::Key_Return);
    window.level()->close();
    EXPECT_FALSE(window.level()->isLoaded());
    EXPECT_EQ(window.windowState(), display::WindowState::Normal);
    // The selection kept while play was open is still entry 0, with the cursor beside it.
    EXPECT_EQ(window.xMenuSelect(), 0);
    EXPECT_EQ(cursorTop(), expected::cursorTopAt(0));
    EXPECT_EQ(ends, 0);
}

TEST_F(MenuWindow, QuitEndsTheProgramPlayWindowIncluded)
{
    press(Qt::Key_Return);
    window.setWindowState(display::WindowState::Normal);
    // Three Downs from entry 0 reach entry 3, Quit.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(platform.programEnd().ended());
    EXPECT_FALSE(window.isLoaded());
    // Quitting also unloads the play window opened by the first Return.
    EXPECT_FALSE(window.level()->isLoaded());
}

TEST_F(MenuWindow, ClosingTheMenuEndsTheProgram)
{
    press(Qt::Key_Return);
    window.close();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(window.level()->isLoaded());
}

TEST_F(MenuWindow, MaximisingMovesNothing)
{
    press(Qt::Key_Down);
    QWidget *w = window.widget();
    const QImage before = w->grab().toImage();
    // As the title bar's maximise button does; the window grows when the
    // desktop has handled the request.
    w->setWindowState(w->windowState() | Qt::WindowMaximized);
    // The window manager handles maximising on its own schedule, so events are processed for at
    // most 100 rounds until the size changes.
    for (int i = 0; i < 100 && w->size() == before.size(); ++i)
        QCoreApplication::processEvents();
    if (w->size() == before.size())
        GTEST_SKIP() << "the platform does not maximise windows";
    ASSERT_GT(w->width(), before.width());
    ASSERT_GT(w->height(), before.height());

    EXPECT_EQ(window.Image1()->top(), 8);
    EXPECT_EQ(cursorTop(), expected::cursorTopAt(1));
    EXPECT_EQ(window.xMenuSelect(), 1);
    // What the window showed is still there, pixel for pixel.
    const QImage after = w->grab().toImage();
    // Cropping to the old size compares the region shown before; equality means nothing in it
    // moved or was drawn differently.
    EXPECT_EQ(after.copy(before.rect()), before);
}

TEST_F(MenuWindow, ResizingLeavesBackdropAndCursorInPlace)
{
    press(Qt::Key_Down);
    // Shrinking below the backdrop and then growing past it must leave the backdrop and the cursor
    // where they were.
    window.resizeClientArea(200, 130);
    window.resizeClientArea(800, 800);
    EXPECT_EQ(window.Image1()->top(), 8);
    EXPECT_EQ(cursorTop(), expected::cursorTopAt(1));
}

} // namespace
