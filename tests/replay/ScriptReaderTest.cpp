// SPDX-License-Identifier: MIT
// Reading a script or a recording line by line: the numbers of the lines,
// lines too long to keep, and what a recording of a newer game means for a
// command this one does not know.
#include "CaseNames.h"
#include "ScriptReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using casenames::PrintTo;

// Each line read as "N: kind" or "N: error text".
std::vector<std::string> readAll(const std::string &text)
{
    std::istringstream in(text);
    replay::ScriptReader reader(in);
    std::vector<std::string> lines;
    // next() gives an empty optional at the end of the input.
    while (const auto line = reader.next()) {
        const std::string number = std::to_string(line->number) + ": ";
        // parsed holds either a SyntaxError or a command; only the error's text is kept.
        if (const auto *error = std::get_if<replay::SyntaxError>(&line->parsed))
            lines.push_back(number + error->message);
        else
            lines.push_back(number + "command");
    }
    return lines;
}

TEST(ScriptReader, NumbersEveryLineAndGivesOnlyThoseThatHoldSomething)
{
    const std::vector<std::string> expected = {"2: command", "4: command", "6: unknown command 'hop'",
                                               "7: command"};
    EXPECT_EQ(readAll("# a comment\nkey menu 13\n\n  tick instant 3\r\n\t\nhop\nstate"), expected);
    EXPECT_TRUE(readAll("").empty());
    EXPECT_TRUE(readAll("\n\n# only a comment\n").empty());
}

TEST(ScriptReader, ALineTooLongIsAnErrorThatNamesItsLengthAndReadingGoesOn)
{
    // Exactly MaxLineBytes long: "state" padded with blanks, accepted as a command.
    const std::string longest = "state" + std::string(replay::ScriptReader::MaxLineBytes - 5, ' ');
    // 8 MiB, the 8388608 bytes named in the error.
    const std::string tooLong(8 * 1024 * 1024, 'x');
    // After each overlong line, reading resumes at the next line. The last overlong line, which
    // has no newline, is reported too.
    const std::vector<std::string> lines = readAll(longest + "\n" + tooLong + "\nstate\n" + tooLong);
    const std::string error = "the line is 8388608 bytes long; no line of a script is longer than "
                              + std::to_string(replay::ScriptReader::MaxLineBytes);
    const std::vector<std::string> expected = {"1: command", "2: " + error, "3: command", "4: " + error};
    EXPECT_EQ(lines, expected);
}

TEST(ScriptReader, AWholeChunkOfTextEndsItsLineCleanly)
{
    // Lines whose ends fall at and beside the reader's chunk size.
    for (const std::size_t length : {4094u, 4095u, 4096u, 4097u}) {
        // Each line is "state" padded with blanks to `length` bytes, then a newline.
        const std::string line = "state" + std::string(length - 5, ' ');
        const std::vector<std::string> expected = {"1: command", "2: command"};
        EXPECT_EQ(readAll(line + "\nstate\n"), expected) << length;
    }
}

struct VersionCase
{
    const char *name;
    const char *opening;
    std::string expected;
};

class NewerRecording : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(NewerRecording, AnUnknownCommandNamesTheVersionThatWroteIt)
{
    const std::vector<std::string> lines =
        readAll(std::string(GetParam().opening) + "\nkey menu 13\nwarp 3\ntick instant 0\n");
    ASSERT_EQ(lines.size(), 3u);
    // The suffix naming the version appears only when the opening names a newer version than this
    // one.
    EXPECT_EQ(lines[1], "3: unknown command 'warp'" + GetParam().expected);
    // A known command's mistake is a mistake whoever wrote it.
    EXPECT_EQ(lines[2], "4: tick: the number of events '0' is not a number from 1 to 115200");
}

// Only the two openings that name 99.0.1 add the suffix. The same, an older, a missing or an
// unreadable version, and an opening that is not from hopsel, all give the plain message.
INSTANTIATE_TEST_SUITE_P(
    Openings, NewerRecording,
    ::testing::Values(
        VersionCase{"Newer", "# hopsel 99.0.1 recording, started 2030-01-01T00:00:00Z",
                    "; the recording was made by hopsel 99.0.1, newer than this " HOPSEL_VERSION},
        VersionCase{"Same", "# hopsel " HOPSEL_VERSION " recording, started 2026-12-01T00:00:00Z", ""},
        VersionCase{"Older", "# hopsel 0.0.1 recording, started 2026-01-01T00:00:00Z", ""},
        VersionCase{"NoVersion", "# hopsel recording", ""},
        VersionCase{"NotAVersion", "# hopsel 9.x recording", ""},
        VersionCase{"NoOpening", "# written by hand", ""},
        // As an editor that begins a file with the byte-order mark saves it.
        VersionCase{"NewerAfterAByteOrderMark", "\xef\xbb\xbf# hopsel 99.0.1 recording, started 2030-01-01T00:00:00Z",
                    "; the recording was made by hopsel 99.0.1, newer than this " HOPSEL_VERSION}),
    casenames::byName);

struct MarkCase
{
    const char *name;
    std::string text;
    std::vector<std::string> expected;
};

class ByteOrderMark : public ::testing::TestWithParam<MarkCase>
{
};

TEST_P(ByteOrderMark, IsReadPastAtTheStartAndShownEscapedElsewhere)
{
    EXPECT_EQ(readAll(GetParam().text), GetParam().expected);
}

// The three bytes of the UTF-8 byte-order mark.
const std::string Mark = "\xef\xbb\xbf";

// Only one full mark at the very start is read past. A second mark, a mark on a later line, or
// half a mark stays part of the word and is shown escaped. A file holding only the mark gives
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Places, ByteOrderMark,
    ::testing::Values(
        MarkCase{"BeforeAComment", Mark + "# hopsel recording\nkey menu 13\n", {"2: command"}},
        MarkCase{"BeforeACommand", Mark + "key menu 13\r\nstate\n", {"1: command", "2: command"}},
        MarkCase{"AloneInTheFile", Mark, {}},
        MarkCase{"OnALaterLine", "state\n" + Mark + "state\n", {"1: command", "2: unknown command '\\xef\\xbb\\xbfstate'"}},
        MarkCase{"TwiceAtTheStart", Mark + Mark + "state\n", {"1: unknown command '\\xef\\xbb\\xbfstate'"}},
        MarkCase{"HalfAMark", "\xef\xbb" "state\n", {"1: unknown command '\\xef\\xbbstate'"}}),
    casenames::byName);

TEST(ScriptReader, OnlyTheFirstLineNamesTheVersion)
{
    const std::vector<std::string> lines = readAll("state\n# hopsel 99.0.0 recording\nwarp\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "3: unknown command 'warp'");
}

struct Versions
{
    const char *name;
    const char *a;
    const char *b;
    // Whether a is newer than b.
    bool newer;
};

class VersionOrder : public ::testing::TestWithParam<Versions>
{
};

TEST_P(VersionOrder, ComparesPartByPartAsNumbers)
{
    EXPECT_EQ(replay::isNewerVersion(GetParam().a, GetParam().b), GetParam().newer);
}

// Parts are compared as numbers, so 10 beats 9, and a longer version with an equal start is newer.
// An `a` holding letters, a minus sign, nothing, or a twenty-digit part is never newer.
INSTANTIATE_TEST_SUITE_P(Pairs, VersionOrder,
                         ::testing::Values(Versions{"Patch", "0.1.1", "0.1.0", true},
                                           Versions{"Equal", "0.1.0", "0.1.0", false},
                                           Versions{"Older", "0.1.0", "0.2.0", false},
                                           Versions{"TenAfterNine", "0.10.0", "0.9.0", true},
                                           Versions{"LongerIsNewer", "0.1.0.1", "0.1.0", true},
                                           Versions{"Garbage", "x", "0.1.0", false},
                                           Versions{"Negative", "-1.0", "0.1.0", false},
                                           Versions{"Empty", "", "0.1.0", false},
                                           Versions{"HugeNumber", "99999999999999999999.0", "0.1.0", false}),
                         casenames::byName);

} // namespace
