// SPDX-License-Identifier: MIT
// The menu and play windows as a screen reader finds them, read through
// Qt's accessibility interfaces: the menu's four entries with the current
// one under the cursor after every key, the two that only beep marked as
// not available, and the play window's controls named.
#include "display/access/AccessibleSource.h"
#include "display/controls/ImageControl.h"
#include "display/windows/Platform.h"
#include "display/windows/Timer.h"
#include "menu/Window.h"
#include "play/Level.h"
#include "play/SharedState.h"
#include "support/AccessibleTree.h"
#include "support/CaseNames.h"
#include "support/CountingSound.h"
#include "support/KeyPress.h"
#include "support/PlayExpectations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using accessible_tree::childWithRole;
using accessible_tree::of;

class MenuAccessibility : public ::testing::Test
{
protected:
    MenuAccessibility()
    {
        // What the game puts in place where it is put together (app::Game).
        display::AccessibleSource::installFactory();
        platform.timerSwitch().setTimersRunBySelf(false);
        platform.programEnd().setEndHandler([] {});
        window.show();
    }

    QAccessibleInterface *entries() const { return childWithRole(of(window.widget()), QAccessible::List); }

    // The entry the cursor picture stands beside must be the one the list
    // tells as current, and lie where the cursor stands.
    void expectCursorAndListAgree(const std::string &after) const
    {
        QAccessibleInterface *list = entries();
        ASSERT_NE(list, nullptr);
        const float top = window.iCursor()->top();
        const int shown = static_cast<int>(top - menu::Window::CursorTop) / menu::Window::CursorStep;
        ASSERT_EQ(top, expected::cursorTopAt(shown)) << after << ": the cursor stands between entries";
        EXPECT_EQ(accessible_tree::focused(list), std::vector<int>{shown}) << after;
        EXPECT_EQ(accessible_tree::selected(list), std::vector<int>{shown}) << after;
        EXPECT_EQ(list->focusChild(), list->child(shown)) << after;
        const QPoint origin = window.widget()->mapToGlobal(QPoint(0, 0));
        EXPECT_EQ(static_cast<float>(list->child(shown)->rect().top() - origin.y()), top)
            << after << ": the current entry does not lie where the cursor stands";
    }

    CountingSound sound;
    display::Platform platform{sound};
    play::SharedState mShared;
    menu::Window window{platform, mShared};
};

TEST_F(MenuAccessibility, TheWindowHoldsTheFourEntriesOfTheBackdrop)
{
    QAccessibleInterface *menuWindow = of(window.widget());
    ASSERT_NE(menuWindow, nullptr);
    EXPECT_EQ(menuWindow->role(), QAccessible::Window);
    EXPECT_EQ(menuWindow->text(QAccessible::Name), "Hopsel ;)");
    QAccessibleInterface *list = entries();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(accessible_tree::names(list), QStringList({"New Play", "Load", "Options", "Quit"}));
    for (QAccessibleInterface *entry : accessible_tree::children(list))
        EXPECT_EQ(entry->role(), QAccessible::ListItem) << entry->text(QAccessible::Name).toStdString();
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), "New Play");
    expectCursorAndListAgree("opening");
}

// Load and Options only beep: a screen reader hears they are not
// available, and Enter on them still beeps and stays in the menu.
TEST_F(MenuAccessibility, OnlyTheEntriesThatDoSomethingAreAvailable)
{
    const std::vector<bool> disabled = {false, true, true, false};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(entries()->child(index)->state().disabled, disabled[static_cast<std::size_t>(index)]) << index;

    for (const int entry : {1, 2}) {
        pressKey(window.widget(), Qt::Key_Down);
        const int before = sound.beeps;
        pressKey(window.widget(), Qt::Key_Return);
        EXPECT_EQ(sound.beeps, before + 1) << entry;
        EXPECT_EQ(entries()->focusChild(), entries()->child(entry)) << entry;
        EXPECT_TRUE(entries()->focusChild()->state().disabled) << entry;
    }
}

struct Walk
{
    const char *name;
    std::vector<int> keys;
    const char *current; // the entry's name afterwards
};

class MenuWalk : public MenuAccessibility, public ::testing::WithParamInterface<Walk>
{
};

TEST_P(MenuWalk, TheCurrentEntryFollowsTheCursorAtEveryKey)
{
    std::string after = "opening";
    for (const int key : GetParam().keys) {
        pressKey(window.widget(), key);
        after += key == Qt::Key_Down ? " Down" : key == Qt::Key_Up ? " Up" : " other";
        expectCursorAndListAgree(after);
    }
    EXPECT_EQ(entries()->focusChild()->text(QAccessible::Name), GetParam().current);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuWalk,
    ::testing::Values(Walk{"DownOnce", {Qt::Key_Down}, "Load"},
                      Walk{"DownDownUpUp", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}, "New Play"},
                      Walk{"DownPastTheLast", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, "Quit"},
                      Walk{"UpAtTheFirst", {Qt::Key_Up}, "New Play"},
                      Walk{"OtherKeys", {Qt::Key_Down, Qt::Key_Left, Qt::Key_Space, Qt::Key_A}, "Load"}),
    casenames::byName);

TEST_F(MenuAccessibility, ThePlayWindowIsNamedByItsStaminaAndItsControlsByWhatTheyAre)
{
    pressKey(window.widget(), Qt::Key_Return);
    play::Level *level = window.level();
    ASSERT_NE(level, nullptr);
    level->Instant()->fire();
    QAccessibleInterface *play = of(level->widget());
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->role(), QAccessible::Window);
    EXPECT_NE(level->caption(), "Form1") << "no tick has shown the stamina";
    EXPECT_EQ(play->text(QAccessible::Name).toStdString(), level->caption());
    level->OneSec()->fire();
    EXPECT_EQ(play->text(QAccessible::Name).toStdString(), level->caption()) << "the name follows the stamina";
    QStringList controls = accessible_tree::names(play);
    controls.sort();
    EXPECT_EQ(controls, QStringList({"Playfield", "Stamina gauge"}));

    // The menu, minimised meanwhile, keeps its name.
    ASSERT_NE(window.windowState(), display::WindowState::Normal);
    EXPECT_EQ(of(window.widget())->text(QAccessible::Name), "Hopsel ;)");
}

} // namespace
