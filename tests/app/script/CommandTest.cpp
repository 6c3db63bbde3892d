// SPDX-License-Identifier: MIT
// Reading script lines: every command with its words, and the lines that
// must be refused with a reason instead of being half understood.
#include "app/script/Command.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>
#include <string_view>

#include <string>

namespace {

using casenames::PrintTo;

using Kind = replay::Command::Kind;

struct GoodLine
{
    const char *name;
    const char *line;
    replay::Command expected;
};

// Builds an expected Command. It starts from a default Command, sets kind, then applies each
// setter left to right through the comma fold, so a later setter wins on a shared field. For
// example, make(Kind::Key, onWindow(W::Menu), withKey(13)) gives window Menu, keyCode 13 and shift
// 0, with every other field at its default.
replay::Command make(Kind kind, auto &&...setters)
{
    // Starting from a default Command matters because both tests compare every field, so parseLine
    // must leave the fields a kind does not use at these same defaults.
    replay::Command command;
    command.kind = kind;
    (setters(command), ...);
    return command;
}

auto onWindow(replay::WindowName w)
{
    return [w](replay::Command &c) { c.window = w; };
}
// Shift defaults to 0, which is what a line without a shift word, such as "key menu 13", must read
// as. Because that line is also checked against its written form, a zero shift is written as no
// word at all.
auto withKey(int code, int shift = 0)
{
    return [code, shift](replay::Command &c) {
        c.keyCode = code;
        c.shift = shift;
    };
}
auto onTimer(replay::TimerName t)
{
    return [t](replay::Command &c) { c.timer = t; };
}
// Without runOf, count stays at the Command default that a bare "tick instant" must give, and
// "tick instant" must also be the written form.
auto runOf(int n)
{
    return [n](replay::Command &c) { c.count = n; };
}
// A click also carries the play window, because click lines must name it; "click menu Picture1" is
// refused further down.
auto onControl(replay::Control control)
{
    return [control](replay::Command &c) {
        c.window = replay::WindowName::Play;
        c.control = control;
    };
}
// Widths and heights are accepted from 0 to 4000 pixels inclusive, as the ResizeToNothing and
// ResizeToTheLargest cases and the refusals of -1 and 4001 show.
auto sized(int w, int h)
{
    return [w, h](replay::Command &c) {
        c.width = w;
        c.height = h;
    };
}
// The path word is expected exactly as written, for example "/tmp/pictures".
auto atPath(const char *p)
{
    return [p](replay::Command &c) { c.path = p; };
}

class ReadsACommand : public ::testing::TestWithParam<GoodLine>
{
};

// Fields are compared one by one rather than with ==, so a failure names the field that differs.
TEST_P(ReadsACommand, WithAllItsWords)
{
    const replay::ParsedLine parsed = replay::parseLine(GetParam().line);
    // get_if gives null when parseLine returned a SyntaxError or Blank instead of a Command. The
    // ASSERT then ends the test before the pointer is used.
    const auto *command = std::get_if<replay::Command>(&parsed);
    ASSERT_NE(command, nullptr) << GetParam().line;
    const replay::Command &want = GetParam().expected;
    EXPECT_EQ(command->kind, want.kind);
    EXPECT_EQ(command->window, want.window);
    EXPECT_EQ(command->keyCode, want.keyCode);
    EXPECT_EQ(command->shift, want.shift);
    EXPECT_EQ(command->timer, want.timer);
    EXPECT_EQ(command->count, want.count);
    EXPECT_EQ(command->control, want.control);
    EXPECT_EQ(command->width, want.width);
    EXPECT_EQ(command->height, want.height);
    EXPECT_EQ(command->path, want.path);
}

// What a recording writes, the replay reads back as the same command; a
// line already in the written form is written again as it was.
TEST_P(ReadsACommand, AndWritesItsOwnLineThatReadsBackTheSame)
{
    const replay::Command &command = GetParam().expected;
    const std::string written = command.line();
    const replay::ParsedLine parsed = replay::parseLine(written);
    const auto *back = std::get_if<replay::Command>(&parsed);
    ASSERT_NE(back, nullptr) << written;
    EXPECT_EQ(*back, command) << written;
    const std::string given = GetParam().line;
    // Lines holding tabs, carriage returns or runs of blanks, such as "\t key   play\t9  ", must
    // still read back the same. Their written form is not compared with the given text, because it
    // is not expected to keep those characters.
    if (given.find_first_of("\t\r") == std::string::npos && given.find("  ") == std::string::npos) {
        EXPECT_EQ(written, given);
    }
}

// Only the export and screenshot commands here say they write files. Each other command listed is
// made through its factory and must say false, and a failure prints its written line.
TEST(Command, SaysWhetherItWritesFiles)
{
    EXPECT_TRUE(replay::Command::exportTo("pictures").writesFiles());
    EXPECT_TRUE(replay::Command::screenshot(replay::WindowName::Menu, "a.png").writesFiles());
    for (const replay::Command &command :
         {replay::Command::key(replay::WindowName::Menu, 13), replay::Command::tick(replay::TimerName::OneSec),
          replay::Command::resize(1, 1), replay::Command::close(replay::WindowName::Play),
          replay::Command::click(replay::Control::pBar), replay::Command::state()})
        EXPECT_FALSE(command.writesFiles()) << command.line();
}

using W = replay::WindowName;
using T = replay::TimerName;

// The ranges are tested at both ends against the refusals below. A tick run is accepted up to
// 115200, a resize from 0 to 4000, and shift 7 is the largest accepted while 8 is refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadsACommand,
    ::testing::Values(
        GoodLine{"KeyToMenu", "key menu 13", make(Kind::Key, onWindow(W::Menu), withKey(13))},
        GoodLine{"KeyToPlayWithShift", "key play 39 1", make(Kind::Key, onWindow(W::Play), withKey(39, 1))},
        GoodLine{"KeyWithEveryModifier", "key play 38 7", make(Kind::Key, onWindow(W::Play), withKey(38, 7))},
        GoodLine{"TabsAndBlanksBetweenWords", "\t key   play\t9  ", make(Kind::Key, onWindow(W::Play), withKey(9))},
        GoodLine{"WindowsLineEnd", "key menu 40\r", make(Kind::Key, onWindow(W::Menu), withKey(40))},
        GoodLine{"TickInstant", "tick instant", make(Kind::Tick, onTimer(T::Instant))},
        GoodLine{"TickOneSec", "tick onesec", make(Kind::Tick, onTimer(T::OneSec))},
        GoodLine{"TickRunOfInstant", "tick instant 37", make(Kind::Tick, onTimer(T::Instant), runOf(37))},
        GoodLine{"TickRunOfOneSec", "tick onesec 2", make(Kind::Tick, onTimer(T::OneSec), runOf(2))},
        GoodLine{"TickLongestRun", "tick instant 115200", make(Kind::Tick, onTimer(T::Instant), runOf(115200))},
        GoodLine{"ClickStrip", "click play pBar", make(Kind::Click, onControl(replay::Control::pBar))},
        GoodLine{"ClickPlayfield", "click play Picture1", make(Kind::Click, onControl(replay::Control::Picture1))},
        GoodLine{"ResizeClientArea", "resize 508 379", make(Kind::Resize, sized(508, 379))},
        GoodLine{"ResizeToNothing", "resize 0 0", make(Kind::Resize, sized(0, 0))},
        GoodLine{"ResizeToTheLargest", "resize 4000 4000", make(Kind::Resize, sized(4000, 4000))},
        GoodLine{"ClosePlay", "close play", make(Kind::Close, onWindow(W::Play))},
        GoodLine{"CloseMenu", "close menu", make(Kind::Close, onWindow(W::Menu))},
        GoodLine{"State", "state", make(Kind::State)},
        GoodLine{"Export", "export /tmp/pictures", make(Kind::Export, atPath("/tmp/pictures"))},
        GoodLine{"ScreenshotPlay", "screenshot play shot.png",
                 make(Kind::Screenshot, onWindow(W::Play), atPath("shot.png"))}),
    casenames::byName);

using namespace std::string_view_literals;

// line is a string_view so that the sv literals keep a NUL byte inside the line; a const char *
// would end the line at that NUL.
struct BadLine
{
    const char *name;
    std::string_view line;
    const char *reason; // a part of the message
};

class RefusesALine : public ::testing::TestWithParam<BadLine>
{
};

// Only part of the message has to match, so a case can pin a whole message or just its distinctive
// part. For example, "key needs" stands for both too few and too many words.
TEST_P(RefusesALine, WithAReason)
{
    const replay::ParsedLine parsed = replay::parseLine(GetParam().line);
    const auto *error = std::get_if<replay::SyntaxError>(&parsed);
    ASSERT_NE(error, nullptr) << GetParam().line;
    EXPECT_NE(error->message.find(GetParam().reason), std::string::npos) << error->message;
}

// Extra words are refused rather than ignored, and numbers with trailing letters, signs, fractions
// or exponents are refused rather than read in part. File and folder names that are not valid
// UTF-8 or hold a NUL are refused at parse time.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusesALine,
    ::testing::Values(BadLine{"UnknownCommand", "jump", "unknown command 'jump'"},
                      BadLine{"CommandsAreLowerCase", "STATE", "unknown command 'STATE'"},
                      BadLine{"KeyWithoutCode", "key menu", "key needs"},
                      BadLine{"KeyToNoWindow", "key level 13", "no window named 'level'"},
                      BadLine{"KeyCodeNotANumber", "key menu Enter", "'Enter' is not a number"},
                      BadLine{"KeyCodeWithTrailingLetters", "key menu 13x", "'13x' is not a number"},
                      BadLine{"KeyCodeNegative", "key menu -1", "'-1' is not a number from 0"},
                      BadLine{"KeyCodeTooLarge", "key menu 65536", "'65536' is not a number"},
                      BadLine{"ShiftOutOfRange", "key play 39 8", "shift state '8'"},
                      BadLine{"KeyWithTooManyWords", "key play 39 1 1", "key needs"},
                      BadLine{"TickOfNoTimer", "tick twice", "no timer named 'twice'"},
                      BadLine{"TickWithoutTimer", "tick", "tick needs"},
                      BadLine{"TickRunOfNone", "tick instant 0", "'0' is not a number from 1 to 115200"},
                      BadLine{"TickRunTooLong", "tick onesec 115201", "'115201' is not a number from 1 to 115200"},
                      BadLine{"TickRunNotANumber", "tick instant many", "'many' is not a number"},
                      BadLine{"TickRunWithExtraWords", "tick instant 3 4", "tick needs"},
                      BadLine{"ClickOfNoControl", "click play Image1", "no control named 'Image1'"},
                      BadLine{"ClickInTheMenu", "click menu Picture1", "click needs the play window"},
                      BadLine{"ClickWithoutControl", "click play", "click needs"},
                      BadLine{"ResizeNegative", "resize -1 300",
                              "resize: the width '-1' is not a whole number of pixels from 0 to 4000"},
                      BadLine{"ResizeTooLarge", "resize 300 4001",
                              "resize: the height '4001' is not a whole number of pixels from 0 to 4000"},
                      BadLine{"ResizeHuge", "resize 300 99999999999999999999", "height '99999999999999999999'"},
                      BadLine{"ResizeFractional", "resize 300.5 200", "width '300.5' is not a whole number"},
                      BadLine{"ResizeExponent", "resize 300 1e3", "height '1e3' is not a whole number"},
                      BadLine{"ResizeNotANumber", "resize wide 300", "'wide'"},
                      BadLine{"ResizeNaN", "resize nan 300", "'nan'"},
                      BadLine{"ResizeOneSize", "resize 300", "resize needs the play window's client width and height"},
                      BadLine{"CloseBothWindows", "close menu play", "close needs"},
                      BadLine{"StateWithWords", "state now", "state takes no words"},
                      BadLine{"ExportWithoutFolder", "export", "export needs"},
                      BadLine{"ScreenshotOfNoWindow", "screenshot desktop a.png", "no window named 'desktop'"},
                      // Names that would be written under another name.
                      BadLine{"ScreenshotNameWithNul", "screenshot menu a\0b.png"sv,
                              "the file name holds a NUL byte; it cannot be written as given"},
                      BadLine{"ScreenshotNameNotUtf8", "screenshot menu a\xff.png",
                              "the file name is not valid UTF-8; it cannot be written as given"},
                      BadLine{"ScreenshotNameOverlongUtf8", "screenshot play \xc0\xaf.png", "is not valid UTF-8"},
                      BadLine{"ExportFolderCutUtf8", "export pictures\xc3", "the folder name is not valid UTF-8"},
                      BadLine{"ExportFolderWithNul", "export a\0b"sv, "holds a NUL byte"}),
    casenames::byName);

// A line reads as Blank when it is empty, holds only blanks, tabs or a carriage return, or has '#'
// as its first non-blank character, including "#" alone and an indented comment.
TEST(SkipsALine, WhenBlankOrAComment)
{
    for (const char *line : {"", "   ", "\t\r", "# open the play window", "   #indented comment", "#"}) {
        const replay::ParsedLine parsed = replay::parseLine(line);
        EXPECT_TRUE(std::holds_alternative<replay::Blank>(parsed)) << "'" << line << "'";
    }
}

// Tick and resize lines count as needing play even though their words name no window. Key, close
// and screenshot lines follow the window they name, while state and export never need play.
TEST(CommandNeedsPlay, ExactlyWhenItNamesThePlayWindow)
{
    const auto needs = [](const char *line) {
        // std::get throws if the line does not parse as a Command, so any line given here must be
        // a valid command.
        return std::get<replay::Command>(replay::parseLine(line)).needsPlay();
    };
    EXPECT_TRUE(needs("key play 39"));
    EXPECT_TRUE(needs("tick instant"));
    EXPECT_TRUE(needs("tick onesec"));
    EXPECT_TRUE(needs("resize 300 200"));
    EXPECT_TRUE(needs("close play"));
    EXPECT_TRUE(needs("click play pBar"));
    EXPECT_TRUE(needs("tick instant 37"));
    EXPECT_TRUE(needs("screenshot play a.png"));
    EXPECT_FALSE(needs("key menu 13"));
    EXPECT_FALSE(needs("close menu"));
    EXPECT_FALSE(needs("screenshot menu a.png"));
    EXPECT_FALSE(needs("state"));
    EXPECT_FALSE(needs("export pictures"));
}

} // namespace
