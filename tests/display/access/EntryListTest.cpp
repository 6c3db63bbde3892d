// SPDX-License-Identifier: MIT
// A list of entries as an assistive technology reads it through Qt's
// accessibility interfaces: the items, their names and states, the current
// one, where each lies, what the list refuses, and that its items go with it.
#include "display/access/AccessibleSource.h"
#include "display/controls/EntryList.h"
#include "display/core/DisplayError.h"
#include "support/AccessibleTree.h"
#include "support/CaseNames.h"
#include "support/CountingSound.h"
#include "support/TestForm.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using accessible_tree::childWithRole;
using accessible_tree::of;

// Each entry gets height / count, so 90 / 3 = 30, starting at y 20: entry 1 spans y 50 to 79, and
// all of them share the x range and the width of 100.
const QRect Area(10, 20, 100, 90); // three bands of 30 pixels

// Builds a three-entry list inside a TestForm, where the list is made and dropped through the
// form's create and destroy callbacks, so the list's lifetime follows the window's.
class EntryListTest : public ::testing::Test
{
protected:
    EntryListTest()
    {
        // What the game puts in place where it is put together (app::Game).
        display::AccessibleSource::installFactory();
        form.create = [this] {
            // The second entry has available set to false, which the disabled-state test relies
            // on.
            list = std::make_unique<display::EntryList>(
                form,
                std::vector<display::Entry>{{.name = "One"}, {.name = "Two", .available = false}, {.name = "Three"}},
                Area);
        };
        form.destroy = [this] { list.reset(); };
        form.show();
    }

    // The list is found as the window's child with the List role, and entry() indexes into it,
    // giving null outside 0 to 2.
    QAccessibleInterface *listInterface() const { return childWithRole(of(form.widget()), QAccessible::List); }
    QAccessibleInterface *entry(int index) const { return listInterface()->child(index); }

    // Members are built top to bottom, so the sound comes before the platform that takes it and
    // the platform before the form, while list comes last and is therefore destroyed before the
    // form.
    CountingSound sound;
    display::Platform platform{sound};
    TestForm form{platform};
    std::unique_ptr<display::EntryList> list;
};

TEST_F(EntryListTest, IsAListOfItemsNamedAsTheWindowShowsThem)
{
    QAccessibleInterface *window = of(form.widget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    QAccessibleInterface *items = listInterface();
    ASSERT_NE(items, nullptr) << "no list among the window's children";
    // The list's accessible name is its own "Menu", not the name of any entry.
    EXPECT_EQ(items->text(QAccessible::Name), "Menu");
    EXPECT_EQ(items->parent(), window);
    EXPECT_EQ(accessible_tree::names(items), QStringList({"One", "Two", "Three"}));
    for (int index = 0; index < 3; ++index) {
        QAccessibleInterface *item = entry(index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->parent(), items);
        EXPECT_EQ(items->indexOfChild(item), index);
        EXPECT_EQ(item->childCount(), 0);
        EXPECT_EQ(item->window(), form.widget()->windowHandle());
    }
    // One past the end and a negative index give null rather than failing.
    EXPECT_EQ(items->child(3), nullptr);
    EXPECT_EQ(items->child(-1), nullptr);
}

TEST_F(EntryListTest, AnEntryThatIsNotAvailableIsDisabled)
{
    EXPECT_FALSE(entry(0)->state().disabled);
    EXPECT_TRUE(entry(1)->state().disabled);
    EXPECT_FALSE(entry(2)->state().disabled);
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(entry(index)->state().focusable) << index;
        EXPECT_FALSE(entry(index)->state().invisible) << index;
    }
}

// Any entry may be current, one that is not available too (the cursor
// stands on it); exactly one is focused and selected at a time.
class CurrentEntry : public EntryListTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(CurrentEntry, IsTheOnlyFocusedAndSelectedOne)
{
    const int current = GetParam();
    list->setCurrent(current);
    EXPECT_EQ(list->current(), current);
    EXPECT_EQ(accessible_tree::focused(listInterface()), std::vector<int>{current});
    EXPECT_EQ(accessible_tree::selected(listInterface()), std::vector<int>{current});
    // focusChild must be the very interface that entry() returns, so pointers are compared, not
    // names.
    EXPECT_EQ(listInterface()->focusChild(), entry(current));
    // Back to the first, as a window that opens again starts there.
    list->setCurrent(0);
    EXPECT_EQ(accessible_tree::focused(listInterface()), std::vector<int>{0});
}

INSTANTIATE_TEST_SUITE_P(Entries, CurrentEntry, ::testing::Values(0, 1, 2));

TEST_F(EntryListTest, AnEntryOutsideTheListIsRefusedAndTheCurrentOneStays)
{
    list->setCurrent(2);
    // A negative index, one past the end and a far value each throw from all three index-taking
    // calls, and the entry made current before, 2, stays current and focused.
    for (const int index : {-1, 3, 1000}) {
        EXPECT_THROW(list->setCurrent(index), display::DisplayError) << index;
        EXPECT_THROW(static_cast<void>(list->entry(index)), display::DisplayError) << index;
        EXPECT_THROW(static_cast<void>(list->entryArea(index)), display::DisplayError) << index;
    }
    EXPECT_EQ(list->current(), 2);
    EXPECT_EQ(accessible_tree::focused(listInterface()), std::vector<int>{2});
}

TEST_F(EntryListTest, EachEntryLiesInItsOwnBandOfTheArea)
{
    const QPoint origin = form.widget()->mapToGlobal(QPoint(0, 0));
    for (int index = 0; index < 3; ++index) {
        // The band for index i has its top at 20 + 30 * i, so index 2 gives (10, 80, 100, 30).
        const QRect band(Area.left(), Area.top() + 30 * index, Area.width(), 30);
        EXPECT_EQ(list->entryArea(index), band) << index;
        // rect() is in screen coordinates, so the band is shifted by the widget's global origin.
        EXPECT_EQ(entry(index)->rect(), band.translated(origin)) << index;
        const QPoint middle = band.center() + origin;
        EXPECT_EQ(listInterface()->childAt(middle.x(), middle.y()), entry(index)) << index;
    }
    // Area.bottom() is 20 + 90 - 1 = 109, so five pixels below lands at 114, outside every band.
    const QPoint outside = origin + QPoint(Area.left(), Area.bottom() + 5);
    EXPECT_EQ(listInterface()->childAt(outside.x(), outside.y()), nullptr);
}

TEST_F(EntryListTest, ShowsNothingAndTakesNoClicksOrKeys)
{
    QWidget *place = nullptr;
    // The list's placeholder widget is recognised by its geometry equalling Area, and the last
    // match wins.
    for (QWidget *child : form.widget()->findChildren<QWidget *>())
        if (child->geometry() == Area)
            place = child;
    ASSERT_NE(place, nullptr);
    EXPECT_TRUE(place->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(place->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(place->autoFillBackground());
    // What the window shows is the window's own background alone.
    const QImage shown = form.widget()->grab().toImage();
    // If the centre of Area matches a pixel near the window's corner, the placeholder painted
    // nothing of its own.
    EXPECT_EQ(shown.pixelColor(Area.center()), shown.pixelColor(QPoint(2, 2)));
}

TEST_F(EntryListTest, ItsEntriesGoWithIt)
{
    // The ids are collected while the list still lives, since its interfaces can't be used after
    // it is gone.
    std::vector<QAccessible::Id> ids;
    for (int index = 0; index < 3; ++index)
        ids.push_back(QAccessible::uniqueId(entry(index)));
    // Closing runs form.destroy, which resets list, and each collected id must then resolve to
    // nothing.
    form.close();
    ASSERT_EQ(list, nullptr);
    for (const QAccessible::Id id : ids)
        EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << "an entry outlived its list";
}

// Arguments for a constructor call that must throw, where loaded says whether the form is shown
// first.
struct BadList
{
    const char *name;
    std::vector<display::Entry> entries;
    QRect area;
    bool loaded;
};

class BadListTest : public ::testing::TestWithParam<BadList>
{
protected:
    CountingSound sound;
    display::Platform platform{sound};
    TestForm form{platform};
};

TEST_P(BadListTest, IsRefused)
{
    const BadList &bad = GetParam();
    if (bad.loaded)
        form.show();
    // The list is built as a temporary inside EXPECT_THROW, so no list remains afterwards in any
    // case.
    EXPECT_THROW(display::EntryList(form, bad.entries, bad.area), display::DisplayError);
    if (bad.loaded) {
        EXPECT_EQ(form.widget()->findChildren<QWidget *>().size(), 0) << "a refused list left its place behind";
    }
}

// In LessThanAPixelEach, two entries in an area 1 pixel high would get half a pixel each, which is
// refused like an empty list or an empty area.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadListTest,
    ::testing::Values(BadList{"NoEntries", {}, QRect(0, 0, 10, 10), true},
                      BadList{"EmptyArea", {{.name = "One"}}, QRect(0, 0, 0, 0), true},
                      BadList{"LessThanAPixelEach", {{.name = "One"}, {.name = "Two"}}, QRect(0, 0, 10, 1), true},
                      BadList{"WindowNotLoaded", {{.name = "One"}}, QRect(0, 0, 10, 10), false}),
    casenames::byName);

} // namespace
