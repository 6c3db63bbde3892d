// SPDX-License-Identifier: MIT
// Key codes from a script become the Qt key events that the display layer
// turns back into the same codes.
#include "app/replay/KeyStroke.h"
#include "display/core/KeyCodes.h"

#include <Qt>
#include <gtest/gtest.h>

namespace {

TEST(KeyStrokeForCode, GivesTheQtKeyOfTheArrowsEnterAndTab)
{
    EXPECT_EQ(replay::KeyStroke::forCode(37, 0)->qtKey(), Qt::Key_Left);
    EXPECT_EQ(replay::KeyStroke::forCode(38, 0)->qtKey(), Qt::Key_Up);
    EXPECT_EQ(replay::KeyStroke::forCode(39, 0)->qtKey(), Qt::Key_Right);
    EXPECT_EQ(replay::KeyStroke::forCode(40, 0)->qtKey(), Qt::Key_Down);
    EXPECT_EQ(replay::KeyStroke::forCode(13, 0)->qtKey(), Qt::Key_Return);
    EXPECT_EQ(replay::KeyStroke::forCode(9, 0)->qtKey(), Qt::Key_Tab);
}

TEST(KeyStrokeForCode, EveryCodeAKeyGivesComesBackUnchanged)
{
    int keys = 0;
    for (int code = 1; code < 256; ++code) {
        const auto press = replay::KeyStroke::forCode(code, 0);
        if (!press)
            continue;
        ++keys;
        EXPECT_EQ(display::keyCodeFromQt(press->qtKey()), code) << "code " << code;
    }
    // Letters, digits, F1..F24 and the named keys at least.
    EXPECT_GE(keys, 26 + 10 + 24 + 20);
}

TEST(KeyStrokeForCode, IsEmptyForCodesNoKeyGives)
{
    EXPECT_FALSE(replay::KeyStroke::forCode(0, 0));
    EXPECT_FALSE(replay::KeyStroke::forCode(7, 0));
    EXPECT_FALSE(replay::KeyStroke::forCode(300, 0));
    EXPECT_FALSE(replay::KeyStroke::forCode(65535, 0));
}

TEST(KeyStrokeForCode, ShiftBitsBecomeTheModifiersThatGiveThemBack)
{
    for (int shift = 0; shift < 8; ++shift) {
        const auto press = replay::KeyStroke::forCode(39, shift);
        ASSERT_TRUE(press);
        EXPECT_EQ(display::shiftFromQt(static_cast<unsigned>(press->qtModifiers())), shift);
    }
}

} // namespace
