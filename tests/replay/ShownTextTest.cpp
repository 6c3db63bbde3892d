// SPDX-License-Identifier: MIT
// What an error line shows of a script's bytes: nothing that a terminal
// would take as a command, nothing that is not UTF-8, and no word so long
// that it buries the line.
#include "CaseNames.h"
#include "ShownText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using casenames::PrintTo;

struct Shown
{
    const char *name;
    std::string text;
    std::string expected;
};

class ShownText : public ::testing::TestWithParam<Shown>
{
};

TEST_P(ShownText, EscapesWhatATerminalWouldObey)
{
    EXPECT_EQ(replay::shownText(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, ShownText,
    ::testing::Values(
        Shown{"PlainWordsStay", "key menu 13", "key menu 13"},
        Shown{"TitleAndClearScreen", "\x1b]0;pwned\x07\x1b[2J", "\\x1b]0;pwned\\x07\\x1b[2J"},
        Shown{"NulTabAndDelete", std::string("a\0b\tc\x7f", 6), "a\\x00b\\x09c\\x7f"},
        Shown{"SingleByteCsiOfSomeTerminals", "\xc2\x9b" "2J", "\\xc2\\x9b2J"},
        Shown{"LettersAndSignsBeyondAsciiStay", "Grüße \xe2\x80\xa6 \xf0\x9f\x8e\xae", "Grüße \xe2\x80\xa6 \xf0\x9f\x8e\xae"},
        Shown{"NoBreakSpaceIsNoControl", "\xc2\xa0", "\xc2\xa0"},
        Shown{"StrayContinuationByte", "a\x80z", "a\\x80z"},
        Shown{"ByteThatBeginsNoCharacter", "\xff\xfe", "\\xff\\xfe"},
        Shown{"OverlongSlash", "\xc0\xaf", "\\xc0\\xaf"},
        Shown{"OverlongThreeBytes", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
        Shown{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        Shown{"BeyondTheLastCodePoint", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        Shown{"CutOffAtTheEnd", "ok\xe2\x80", "ok\\xe2\\x80"},
        Shown{"BackslashStaysInFreeText", "a\\b", "a\\b"},
        // Format characters: what follows a right-to-left override reads
        // backwards, and a zero-width character hides in a word.
        Shown{"RightToLeftOverride", "key \xe2\x80\xae" "31 unem", "key \\xe2\\x80\\xae31 unem"},
        Shown{"EmbeddingsAndPopDirectionalFormatting", "\xe2\x80\xaa" "a\xe2\x80\xab" "b\xe2\x80\xac",
              "\\xe2\\x80\\xaaa\\xe2\\x80\\xabb\\xe2\\x80\\xac"},
        Shown{"IsolatesAndTheirEnd", "\xe2\x81\xa6x\xe2\x81\xa9", "\\xe2\\x81\\xa6x\\xe2\\x81\\xa9"},
        Shown{"LeftAndRightMarks", "\xe2\x80\x8e\xe2\x80\x8f", "\\xe2\\x80\\x8e\\xe2\\x80\\x8f"},
        Shown{"ZeroWidthSpaceAndJoiners", "st\xe2\x80\x8b" "ate\xe2\x80\x8c\xe2\x80\x8d",
              "st\\xe2\\x80\\x8bate\\xe2\\x80\\x8c\\xe2\\x80\\x8d"},
        Shown{"WordJoinerAndByteOrderMark", "\xe2\x81\xa0\xef\xbb\xbf#", "\\xe2\\x81\\xa0\\xef\\xbb\\xbf#"},
        Shown{"SoftHyphen", "ti\xc2\xad" "ck", "ti\\xc2\\xadck"},
        Shown{"FormatCharacterBeyondTheFirstPlane", "\xf3\xa0\x80\x81tag", "\\xf3\\xa0\\x80\\x81tag"},
        Shown{"LineAndParagraphSeparators", "a\xe2\x80\xa8" "b\xe2\x80\xa9", "a\\xe2\\x80\\xa8b\\xe2\\x80\\xa9"},
        // Characters beside them that are shown as they are.
        Shown{"HebrewLettersAndDashesStay", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xe2\x80\x90\xe2\x80\x94",
              "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xe2\x80\x90\xe2\x80\x94"}),
    casenames::byName);

TEST(QuotedWord, DoublesABackslashSoNoEscapeCanBeForged)
{
    EXPECT_EQ(replay::quotedWord("\\x1b"), "'\\\\x1b'");
    EXPECT_EQ(replay::quotedWord("\x1b"), "'\\x1b'");
    // An override inside the quotes cannot turn the closing quote and what
    // follows around.
    EXPECT_EQ(replay::quotedWord("\xe2\x80\xaejump"), "'\\xe2\\x80\\xaejump'");
}

TEST(QuotedWord, CutsALongWordAndSaysSo)
{
    EXPECT_EQ(replay::quotedWord("jump"), "'jump'");
    const std::string exact(replay::QuotedWordLimit, 'a');
    EXPECT_EQ(replay::quotedWord(exact), "'" + exact + "'");
    const std::string longer(8 * 1024 * 1024, 'a');
    EXPECT_EQ(replay::quotedWord(longer), "'" + exact + "'... (cut, 8388608 bytes in all)");
}

TEST(QuotedWord, CountsCharactersNotBytes)
{
    std::string umlauts;
    for (std::size_t i = 0; i < replay::QuotedWordLimit; ++i)
        umlauts += "ü";
    EXPECT_EQ(replay::quotedWord(umlauts), "'" + umlauts + "'");
    // An escaped byte counts as one character.
    const std::string escapes(replay::QuotedWordLimit + 1, '\x1b');
    std::string shown;
    for (std::size_t i = 0; i < replay::QuotedWordLimit; ++i)
        shown += "\\x1b";
    EXPECT_EQ(replay::quotedWord(escapes), "'" + shown + "'... (cut, 33 bytes in all)");
}

} // namespace
