// SPDX-License-Identifier: MIT
#include "Command.h"

#include "ShownText.h"
#include "WholeNumber.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <tuple>

namespace replay {

namespace {

// The words of a line, split at blanks and tabs. No command has more than
// four words, so a line keeps only its first five: whether there are more
// is all that matters then, and a long line costs no memory.
class Words
{
public:
    // Splits the line in one pass: skip blanks, take the run of non-blanks, repeat. For example,
    // "key play 13 1 x y" keeps key, play, 13, 1 and x, so size() is 5 and parseKey refuses the
    // line as too long.
    explicit Words(std::string_view line)
    {
        // Carriage return and newline count as blanks, so a line that still ends in "\r\n" gives
        // no stray "\r" on its last word.
        const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        std::size_t pos = 0;
        // The scan stops once five words are stored, and the rest of the line is never read.
        while (pos < line.size() && m_count < m_words.size()) {
            while (pos < line.size() && isBlank(line[pos]))
                ++pos;
            const std::size_t start = pos;
            while (pos < line.size() && !isBlank(line[pos]))
                ++pos;
            // With trailing blanks, pos equals start after the last word, so no empty word is
            // added.
            if (pos > start)
                m_words[m_count++] = line.substr(start, pos - start);
        }
    }

    // The number of words, counting up to five.
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    // An index from size() up to 4 gives an empty view, because the array is value-initialised;
    // callers check size() before indexing.
    std::string_view operator[](std::size_t i) const { return m_words[i]; }
    // On a line with no words this is an empty view, which is why parseLine tests empty() before
    // looking at its first character.
    std::string_view front() const { return m_words[0]; }

private:
    std::array<std::string_view, 5> m_words{};
    std::size_t m_count = 0;
};

// One entry pairs an enum value with its script word, so a single table serves both reading
// (named) and writing (wordOf).
template <typename Name>
struct Word
{
    Name name;
    std::string_view word;
};

// Words match exactly and by case, so "picture1" or "Menu" is not found.
constexpr std::array<Word<WindowName>, 2> WindowWords{{{WindowName::Menu, "menu"}, {WindowName::Play, "play"}}};
constexpr std::array<Word<TimerName>, 2> TimerWords{{{TimerName::Instant, "instant"}, {TimerName::OneSec, "onesec"}}};
constexpr std::array<Word<Control>, 2> ControlWords{{{Control::Picture1, "Picture1"}, {Control::pBar, "pBar"}}};

// A linear search that returns the first entry whose word matches, or nullopt when none does.
template <typename Name, std::size_t N>
std::optional<Name> named(const std::array<Word<Name>, N> &words, std::string_view word)
{
    for (const auto &entry : words) {
        if (entry.word == word)
            return entry.name;
    }
    return std::nullopt;
}

// Gives an empty view for a value that is not in the table.
template <typename Name, std::size_t N>
std::string_view wordOf(const std::array<Word<Name>, N> &words, Name name)
{
    for (const auto &entry : words) {
        if (entry.name == name)
            return entry.word;
    }
    return {};
}

std::optional<WindowName> windowNamed(std::string_view word)
{
    return named(WindowWords, word);
}

std::string quoted(std::string_view word)
{
    return quotedWord(word);
}

// Why a file name cannot be used as the script gives it; empty when it can.
// A NUL byte would cut the name short, and bytes that are not UTF-8 would
// be written as other characters: either way the file would land under
// another name than the one asked for.
std::string unwritableName(std::string_view name)
{
    if (name.find('\0') != std::string_view::npos)
        return "holds a NUL byte";
    const QByteArray bytes(name.data(), static_cast<qsizetype>(name.size()));
    // fromUtf8 replaces each invalid sequence with U+FFFD, so re-encoding differs from the input;
    // for example, a lone 0xFF byte comes back as EF BF BD.
    if (QString::fromUtf8(bytes).toUtf8() != bytes)
        return "is not valid UTF-8";
    return {};
}

ParsedLine parseKey(const Words &words)
{
    // Because Words stops counting at five, a line with any number of extra words shows size 5 and
    // is refused here.
    if (words.size() < 3 || words.size() > 4)
        return SyntaxError{"key needs a window (menu or play), a key code and an optional shift state"};
    Command command;
    command.kind = Command::Kind::Key;
    const auto window = windowNamed(words[1]);
    if (!window)
        return SyntaxError{"key: no window named " + quoted(words[1]) + " (menu or play)"};
    command.window = *window;
    // The range is tested on the long value, so the cast below always fits in an int; 70000 gets
    // this message instead of a narrowed value.
    const auto code = wholeNumber<long>(words[2]);
    if (!code || *code < 0 || *code > 65535)
        return SyntaxError{"key: the key code " + quoted(words[2]) + " is not a number from 0 to 65535"};
    command.keyCode = static_cast<int>(*code);
    // Without a fourth word the shift keeps whatever value Command starts with.
    if (words.size() == 4) {
        // Bits 1 Shift, 2 Ctrl, 4 Alt: all a keyboard can hold down.
        const auto shift = wholeNumber<long>(words[3]);
        if (!shift || *shift < 0 || *shift > 7)
            return SyntaxError{"key: the shift state " + quoted(words[3]) + " is not a number from 0 to 7"};
        command.shift = static_cast<int>(*shift);
    }
    return command;
}

ParsedLine parseTick(const Words &words)
{
    if (words.size() < 2 || words.size() > 3)
        return SyntaxError{"tick needs one timer, instant or onesec, and an optional number of events"};
    Command command;
    command.kind = Command::Kind::Tick;
    const auto timer = named(TimerWords, words[1]);
    if (!timer)
        return SyntaxError{"tick: no timer named " + quoted(words[1]) + " (instant or onesec)"};
    command.timer = *timer;
    // Without a third word the count keeps whatever value Command starts with.
    if (words.size() == 3) {
        const auto count = wholeNumber<long>(words[2]);
        if (!count || *count < 1 || *count > MaxTickRun)
            return SyntaxError{"tick: the number of events " + quoted(words[2]) + " is not a number from 1 to "
                               + std::to_string(MaxTickRun)};
        command.count = static_cast<int>(*count);
    }
    return command;
}

ParsedLine parseResize(const Words &words)
{
    if (words.size() != 3)
        return SyntaxError{"resize needs the play window's client width and height in pixels"};
    Command command;
    command.kind = Command::Kind::Resize;
    const auto width = wholeNumber<long>(words[1]);
    const auto height = wholeNumber<long>(words[2]);
    // Both sizes share one message; width is checked first, so when both are bad only the width is
    // named.
    for (const auto &[value, word, what] :
         {std::tuple{width, words[1], "width"}, std::tuple{height, words[2], "height"}}) {
        if (!value || *value < 0 || *value > MaxResizePixels) {
            return SyntaxError{std::string("resize: the ") + what + " " + quoted(word)
                               + " is not a whole number of pixels from 0 to " + std::to_string(MaxResizePixels)};
        }
    }
    // Both optionals hold values here, because the loop returns on any empty or out-of-range one.
    command.width = static_cast<int>(*width);
    command.height = static_cast<int>(*height);
    return command;
}

ParsedLine parseClose(const Words &words)
{
    if (words.size() != 2)
        return SyntaxError{"close needs a window, menu or play"};
    const auto window = windowNamed(words[1]);
    if (!window)
        return SyntaxError{"close: no window named " + quoted(words[1]) + " (menu or play)"};
    Command command;
    command.kind = Command::Kind::Close;
    command.window = *window;
    return command;
}

ParsedLine parseClick(const Words &words)
{
    // Only the play window is accepted, so "click menu pBar" gets this general message, not the
    // no-window one.
    if (words.size() != 3 || words[1] != "play")
        return SyntaxError{"click needs the play window and a control, Picture1 or pBar"};
    Command command;
    command.kind = Command::Kind::Click;
    command.window = WindowName::Play;
    const auto control = named(ControlWords, words[2]);
    if (!control)
        return SyntaxError{"click: no control named " + quoted(words[2]) + " (Picture1 or pBar)"};
    command.control = *control;
    return command;
}

ParsedLine parseExport(const Words &words)
{
    if (words.size() != 2)
        return SyntaxError{"export needs one folder (a path without blanks)"};
    // An empty reason means the name can be used as given.
    if (const std::string why = unwritableName(words[1]); !why.empty())
        return SyntaxError{"export: the folder name " + why + "; it cannot be written as given"};
    Command command;
    command.kind = Command::Kind::Export;
    command.path = std::string(words[1]);
    return command;
}

ParsedLine parseScreenshot(const Words &words)
{
    if (words.size() != 3)
        return SyntaxError{"screenshot needs a window (menu or play) and a file (a path without blanks)"};
    const auto window = windowNamed(words[1]);
    if (!window)
        return SyntaxError{"screenshot: no window named " + quoted(words[1]) + " (menu or play)"};
    if (const std::string why = unwritableName(words[2]); !why.empty())
        return SyntaxError{"screenshot: the file name " + why + "; it cannot be written as given"};
    Command command;
    command.kind = Command::Kind::Screenshot;
    command.window = *window;
    command.path = std::string(words[2]);
    return command;
}

} // namespace

std::string_view scriptWord(WindowName window)
{
    return wordOf(WindowWords, window);
}

std::string_view scriptWord(TimerName timer)
{
    return wordOf(TimerWords, timer);
}

std::string_view scriptWord(Control control)
{
    return wordOf(ControlWords, control);
}

// Tick, Resize and Click always act on the play window; Key, Close and Screenshot do so only when
// aimed at play; State and Export never do. The driver refuses a command that needs play while no
// level is loaded, so the code that carries it out can use the level.
bool Command::needsPlay() const
{
    switch (kind) {
    case Kind::Tick:
    case Kind::Resize:
        return true;
    case Kind::Click:
        return true;
    case Kind::Key:
    case Kind::Close:
    case Kind::Screenshot:
        return window == WindowName::Play;
    case Kind::State:
    case Kind::Export:
        return false;
    }
    // Reached only for a kind value outside the listed enumerators.
    return false;
}

ParsedLine parseLine(std::string_view line)
{
    const Words words(line);
    // A first word that starts with '#' makes the whole line a comment, as in "#note" or "# note".
    // A '#' later in the line is an ordinary word: "key menu 13 #x" is read as a shift state and
    // refused.
    if (words.empty() || words.front().front() == '#')
        return Blank{};
    const std::string_view verb = words.front();
    if (verb == "key")
        return parseKey(words);
    if (verb == "tick")
        return parseTick(words);
    if (verb == "resize")
        return parseResize(words);
    if (verb == "close")
        return parseClose(words);
    if (verb == "click")
        return parseClick(words);
    // State takes no arguments, so it is built here and needs no parser of its own.
    if (verb == "state") {
        if (words.size() != 1)
            return SyntaxError{"state takes no words after it"};
        Command command;
        command.kind = Command::Kind::State;
        return command;
    }
    if (verb == "export")
        return parseExport(words);
    if (verb == "screenshot")
        return parseScreenshot(words);
    // Verbs are matched by exact case, so "Key" falls through to here.
    return SyntaxError{"unknown command " + quoted(verb), true};
}

} // namespace replay
