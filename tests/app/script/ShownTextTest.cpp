// SPDX-License-Identifier: MIT
// What an error line shows of a script's bytes: nothing that a terminal
// would take as a command, nothing that is not UTF-8, and no word so long
// that it buries the line.
#include "app/script/ShownText.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using casenames::PrintTo;

// text holds the raw bytes given to shownText, and expected holds what must be shown. Both are
// std::string, so the NUL case built with an explicit length of 6 keeps all its bytes.
struct Shown
{
    const char *name;
    std::string text;
    std::string expected;
};

class ShownText : public ::testing::TestWithParam<Shown>
{
};

// Going by the cases, printable ASCII and well-formed multibyte UTF-8 pass unchanged. Every other
// byte, including control bytes, DEL and each byte of an ill-formed or cut-off sequence, is shown
// as \x and two lowercase hex digits, for example ESC as \x1b.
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
        Shown{"BackslashStaysInFreeText", "a\\b", "a\\b"}),
    casenames::byName);

// Unlike shownText, quotedWord doubles a backslash. The four characters \x1b in a word therefore
// show as '\\x1b', while the single escape byte shows as '\x1b', so the two cannot look alike.
TEST(QuotedWord, DoublesABackslashSoNoEscapeCanBeForged)
{
    EXPECT_EQ(replay::quotedWord("\\x1b"), "'\\\\x1b'");
    EXPECT_EQ(replay::quotedWord("\x1b"), "'\\x1b'");
}

// A word of exactly QuotedWordLimit characters is shown whole. A longer one shows its first
// QuotedWordLimit characters and then a note with the full byte count, for example 8 * 1024 * 1024
// = 8388608.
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
    // The input has QuotedWordLimit + 1 bytes, and the note must say 33, so this expectation holds
    // only with a limit of 32. Each escape counts as one character although it shows as four.
    EXPECT_EQ(replay::quotedWord(escapes), "'" + shown + "'... (cut, 33 bytes in all)");
}

} // namespace
