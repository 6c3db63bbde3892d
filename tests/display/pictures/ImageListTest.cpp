// SPDX-License-Identifier: MIT
#include "display/core/DisplayError.h"
#include "display/pictures/ImageList.h"
#include "support/PixelGrid.h"

#include <gtest/gtest.h>

// Items are numbered from one: with two pictures, item(1) and item(2) exist, and both 0 and 3
// throw DisplayError instead of returning a null picture.
TEST(ImageList, ItemsCountFromOneAndOutsideIsAnError)
{
    const display::ImageList list({pixelgrid::pictureFromGrid({"K"}), pixelgrid::pictureFromGrid({"RR"})});
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(1).width(), 1);
    EXPECT_EQ(list.item(2).width(), 2) << "each picture keeps its own size";
    EXPECT_THROW(list.item(0), display::DisplayError);
    EXPECT_THROW(list.item(3), display::DisplayError);
}

// Unlike a list's items, an array's elements are reached with the call operator from zero; an
// empty list counts as an element, while -1 and 2 both throw.
TEST(ImageListArray, ElementsAreIndexedFromZeroAndAMissingOneIsAnError)
{
    const display::ImageListArray iList({display::ImageList(), display::ImageList({pixelgrid::pictureFromGrid({"K"})})});
    EXPECT_EQ(iList(0).count(), 0);
    EXPECT_EQ(iList(1).count(), 1);
    EXPECT_THROW(iList(-1), display::DisplayError);
    EXPECT_THROW(iList(2), display::DisplayError);
}

TEST(ImageList, MissingResourceIsAnError)
{
    // A prefix, a count and a suffix name the resources; a missing one fails the whole list.
    EXPECT_THROW(display::ImageList::fromResources(":/no/such/", 1, ".bmp"), display::DisplayError);
}
