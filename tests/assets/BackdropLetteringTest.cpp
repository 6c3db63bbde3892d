// SPDX-License-Identifier: MIT
// The generator letters any language's labels into the same rows and the
// same space right of the cursor: a long word is lettered smaller, and the
// picture keeps its size.
#include "MenuPictures.h"

#include "CaseNames.h"
#include "PixelStats.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using casenames::PrintTo;

// The cursor's columns in the backdrop: the menu shows the backdrop 16
// pixels right of the cursor's left edge, and the cursor is 87 wide.
constexpr int CursorRight = 24 + 87 - 1 - 16;

struct WordCase
{
    const char *name;
    const char *word;
    bool fillsRows; // short enough for the English lettering's size
};

const WordCase WordCases[] = {
    {"Short", "Salir", true},
    {"LongestShipped", "Nouvelle partie", true},
    {"Long", "Spielstand fortsetzen", false},
    {"VeryLong", "Gespeicherten Spielstand wieder laden", false},
};

class BackdropLettering : public ::testing::TestWithParam<WordCase>
{
};

TEST_P(BackdropLettering, StaysInItsRowsAndRightOfTheCursor)
{
    const WordCase &c = GetParam();
    const assetgen::BackdropWords words = {"xx", "a little knight", {c.word, c.word, c.word, c.word}};
    const QImage image = assetgen::drawBackdrop(words);
    ASSERT_EQ(image.size(), QSize(370, 448));
    for (int entry = 0; entry < 4; ++entry) {
        const assetgen::LabelRows rows = assetgen::MenuLabelRows[entry];
        // Whatever was lettered between the neighbouring labels' rows, to
        // the picture's edges.
        const QRect label = pixelstats::inkBounds(image, QRect(QPoint(0, rows.top - 25), QPoint(369, rows.bottom + 14)));
        ASSERT_FALSE(label.isNull()) << "entry " << entry;
        EXPECT_GT(label.left(), CursorRight) << "entry " << entry;
        EXPECT_LE(label.right(), 363) << "entry " << entry << " runs to the picture's edge";
        EXPECT_GE(label.top(), rows.top) << "entry " << entry;
        EXPECT_LE(label.bottom(), rows.bottom) << "entry " << entry;
        const int height = rows.bottom - rows.top + 1;
        if (c.fillsRows)
            EXPECT_EQ(label.height(), height) << "entry " << entry;
        else
            EXPECT_LT(label.height(), height) << "entry " << entry << " is not lettered smaller";
    }
}

INSTANTIATE_TEST_SUITE_P(Words, BackdropLettering, ::testing::ValuesIn(WordCases), casenames::byName);

// A subtitle the pixel font cannot set, or one wider than the title, stops
// the generator with the reason rather than leaving the line empty or
// running it into the frame.
TEST(BackdropSubtitle, ThatCannotBeSetIsRefusedWithItsReason)
{
    const struct
    {
        const char *subtitle;
        const char *reason;
    } cases[] = {
        {"un pequeño caballero", "lacks a letter"},
        {"a little knight, a long long long way down", "wider than the title"},
    };
    for (const auto &c : cases) {
        const assetgen::BackdropWords words = {"xx", c.subtitle, {"Load", "Load", "Load", "Load"}};
        try {
            assetgen::drawBackdrop(words);
            ADD_FAILURE() << "drawn: " << c.subtitle;
        } catch (const std::runtime_error &error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

} // namespace
