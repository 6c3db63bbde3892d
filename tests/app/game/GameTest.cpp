// SPDX-License-Identifier: MIT
// The game as every program puts it together: started, it shows the menu
// alone; its beeps are counted for the state line; taken down with both
// windows open, it leaves no window behind.
#include "app/game/Game.h"
#include "menu/Window.h"
#include "play/Level.h"
#include "support/KeyPress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

void settle()
{
    QCoreApplication::processEvents();
}

int shownWindows()
{
    int shown = 0;
    for (const QWidget *widget : QApplication::topLevelWidgets())
        shown += widget->isVisible() ? 1 : 0;
    return shown;
}

TEST(Game, StartsWithTheMenuAloneOnTheScreen)
{
    app::Game game(app::Game::Time::Scripted);
    EXPECT_FALSE(game.window().isLoaded()) << "nothing is shown before start()";
    game.start();
    settle();
    EXPECT_TRUE(game.window().isLoaded());
    EXPECT_TRUE(game.window().widget()->isVisible());
    EXPECT_EQ(game.window().level(), nullptr);
    EXPECT_EQ(shownWindows(), 1);
}

TEST(Game, CountsTheBeepsOfItsWindows)
{
    app::Game game(app::Game::Time::Scripted);
    game.start();
    // Down to Load, whose Enter only beeps, twice.
    pressKey(game.window().widget(), Qt::Key_Down);
    pressKey(game.window().widget(), Qt::Key_Return);
    pressKey(game.window().widget(), Qt::Key_Return);
    EXPECT_EQ(game.beeps(), 2);
}

TEST(Game, TakenDownWithBothWindowsOpenLeavesNoWindowBehind)
{
    {
        app::Game game(app::Game::Time::Scripted);
        game.start();
        pressKey(game.window().widget(), Qt::Key_Return);
        settle();
        ASSERT_NE(game.window().level(), nullptr);
        ASSERT_TRUE(game.window().level()->isLoaded());
    }
    settle();
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << QApplication::topLevelWidgets().size() << " left";
}

} // namespace
