// SPDX-License-Identifier: MIT
#include "app/script/Command.h"

#include "app/script/ReadNumber.h"
#include "app/script/ShownText.h"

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
    // Blanks, tabs, '\r' and '\n' all split words, so a CRLF line end never sticks to the last
    // word.
    explicit Words(std::string_view line)
    {
        const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        std::size_t pos = 0;
        // Scanning stops once five words are held. For "key menu 13 1 x y", size() is 5 and the
        // rest is never read.
        while (pos < line.size() && m_count < m_words.size()) {
            while (pos < line.size() && isBlank(line[pos]))
                ++pos;
            const std::size_t start = pos;
            while (pos < line.size() && !isBlank(line[pos]))
                ++pos;
            // A run of blanks at the end of the line adds no empty word.
            if (pos > start)
                m_words[m_count++] = line.substr(start, pos - start);
        }
    }

    // The number of words, counting up to five.
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    // Indices from size() up to four give an empty view. Callers check size() before reading a
    // word.
    std::string_view operator[](std::size_t i) const { return m_words[i]; }
    // Valid only when not empty(). Every word held has at least one byte.
    std::string_view front() const { return m_words[0]; }

private:
    std::array<std::string_view, 5> m_words{};
    std::size_t m_count = 0;
};

template <typename Name>
struct Word
{
    Name name;
    std::string_view word;
};

// Each table serves both reading (named) and writing (wordOf), so a word added here is parsed and
// printed alike.
constexpr std::array<Word<WindowName>, 2> WindowWords{{{WindowName::Menu, "menu"}, {WindowName::Play, "play"}}};
constexpr std::array<Word<TimerName>, 2> TimerWords{{{TimerName::Instant, "instant"}, {TimerName::OneSec, "onesec"}}};
constexpr std::array<Word<Control>, 2> ControlWords{{{Control::Picture1, "Picture1"}, {Control::pBar, "pBar"}}};

// A plain exact, case-sensitive search: "Menu" names no window.
template <typename Name, std::size_t N>
std::optional<Name> named(const std::array<Word<Name>, N> &words, std::string_view word)
{
    for (const auto &entry : words) {
        if (entry.word == word)
            return entry.name;
    }
    return std::nullopt;
}

template <typename Name, std::size_t N>
std::string_view wordOf(const std::array<Word<Name>, N> &words, Name name)
{
    for (const auto &entry : words) {
        if (entry.name == name)
            return entry.word;
    }
    // A value missing from the table gives an empty word.
    return {};
}

std::optional<WindowName> windowNamed(std::string_view word)
{
    return named(WindowWords, word);
}

// Why a file name cannot be used as the script gives it; empty when it can.
// A NUL byte would cut the name short, and bytes that are not UTF-8 would
// be written as other characters: either way the file would land under
// another name than the one asked for.
std::string unwritableName(std::string_view name)
{
    // The NUL test comes first, so a name with both faults is reported as holding a NUL.
    if (name.find('\0') != std::string_view::npos)
        return "holds a NUL byte";
    const QByteArray bytes(name.data(), static_cast<qsizetype>(name.size()));
    // QString::fromUtf8 replaces bad sequences, so the round trip comes back with other bytes
    // exactly when the name is not valid UTF-8.
    if (QString::fromUtf8(bytes).toUtf8() != bytes)
        return "is not valid UTF-8";
    return {};
}

ParsedLine parseKey(const Words &words)
{
    // Because Words counts up to five, a line with more words than that still shows as too many.
    if (words.size() < 3 || words.size() > 4)
        return SyntaxError{"key needs a window (menu or play), a key code and an optional shift state"};
    const auto window = windowNamed(words[1]);
    if (!window)
        return SyntaxError{"key: no window named " + quotedWord(words[1]) + " (menu or play)"};
    const auto code = readNumber<long>(words[2]);
    // The checks here keep the code within int, which makes the cast below lossless.
    if (!code || *code < 0 || *code > 65535)
        return SyntaxError{"key: the key code " + quotedWord(words[2]) + " is not a number from 0 to 65535"};
    long shift = 0;
    if (words.size() == 4) {
        // Bits 1 Shift, 2 Ctrl, 4 Alt: all a keyboard can hold down.
        const auto bits = readNumber<long>(words[3]);
        if (!bits || *bits < 0 || *bits > 7)
            return SyntaxError{"key: the shift state " + quotedWord(words[3]) + " is not a number from 0 to 7"};
        shift = *bits;
    }
    return Command::key(*window, static_cast<int>(*code), static_cast<int>(shift));
}

ParsedLine parseTick(const Words &words)
{
    // Without a third word, one event is run.
    if (words.size() < 2 || words.size() > 3)
        return SyntaxError{"tick needs one timer, instant or onesec, and an optional number of events"};
    const auto timer = named(TimerWords, words[1]);
    if (!timer)
        return SyntaxError{"tick: no timer named " + quotedWord(words[1]) + " (instant or onesec)"};
    long count = 1;
    if (words.size() == 3) {
        const auto events = readNumber<long>(words[2]);
        if (!events || *events < 1 || *events > MaxTickRun)
            return SyntaxError{"tick: the number of events " + quotedWord(words[2]) + " is not a number from 1 to "
                               + std::to_string(MaxTickRun)};
        count = *events;
    }
    return Command::tick(*timer, static_cast<int>(count));
}

ParsedLine parseResize(const Words &words)
{
    if (words.size() != 3)
        return SyntaxError{"resize needs the play window's client width and height in pixels"};
    const auto width = readNumber<long>(words[1]);
    const auto height = readNumber<long>(words[2]);
    // Width is checked before height, so when both are bad only the width is reported.
    for (const auto &[value, word, what] :
         {std::tuple{width, words[1], "width"}, std::tuple{height, words[2], "height"}}) {
        if (!value || *value < 0 || *value > MaxResizePixels) {
            return SyntaxError{std::string("resize: the ") + what + " " + quotedWord(word)
                               + " is not a whole number of pixels from 0 to " + std::to_string(MaxResizePixels)};
        }
    }
    // Both optionals were checked in the loop, so they can be dereferenced here.
    return Command::resize(static_cast<int>(*width), static_cast<int>(*height));
}

ParsedLine parseClose(const Words &words)
{
    if (words.size() != 2)
        return SyntaxError{"close needs a window, menu or play"};
    const auto window = windowNamed(words[1]);
    if (!window)
        return SyntaxError{"close: no window named " + quotedWord(words[1]) + " (menu or play)"};
    return Command::close(*window);
}

ParsedLine parseClick(const Words &words)
{
    // Only the play window has controls to click, so "play" is matched directly and no other
    // window word is accepted.
    if (words.size() != 3 || words[1] != "play")
        return SyntaxError{"click needs the play window and a control, Picture1 or pBar"};
    const auto control = named(ControlWords, words[2]);
    if (!control)
        return SyntaxError{"click: no control named " + quotedWord(words[2]) + " (Picture1 or pBar)"};
    return Command::click(*control);
}

ParsedLine parseExport(const Words &words)
{
    if (words.size() != 2)
        return SyntaxError{"export needs one folder (a path without blanks)"};
    // A usable name is kept byte for byte as the script gave it.
    if (const std::string why = unwritableName(words[1]); !why.empty())
        return SyntaxError{"export: the folder name " + why + "; it cannot be written as given"};
    return Command::exportTo(std::string(words[1]));
}

ParsedLine parseScreenshot(const Words &words)
{
    if (words.size() != 3)
        return SyntaxError{"screenshot needs a window (menu or play) and a file (a path without blanks)"};
    const auto window = windowNamed(words[1]);
    if (!window)
        return SyntaxError{"screenshot: no window named " + quotedWord(words[1]) + " (menu or play)"};
    if (const std::string why = unwritableName(words[2]); !why.empty())
        return SyntaxError{"screenshot: the file name " + why + "; it cannot be written as given"};
    return Command::screenshot(*window, std::string(words[2]));
}

} // namespace

// Each overload gives the word parseLine reads for that value, and an empty word for a value not
// in its table.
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

Command Command::key(WindowName window, int keyCode, int shift)
{
    // Fields not named here keep their defaults from Command's declaration.
    return {.kind = Kind::Key, .window = window, .keyCode = keyCode, .shift = shift};
}

Command Command::tick(TimerName timer, int count)
{
    return {.kind = Kind::Tick, .timer = timer, .count = count};
}

Command Command::resize(int width, int height)
{
    return {.kind = Kind::Resize, .width = width, .height = height};
}

Command Command::close(WindowName window)
{
    return {.kind = Kind::Close, .window = window};
}

Command Command::click(Control control)
{
    // Click always records the play window, so needsPlay() and line() agree with parseClick, which
    // accepts no other window.
    return {.kind = Kind::Click, .window = WindowName::Play, .control = control};
}

Command Command::state()
{
    // A default-built Command is the state command, so its defaults are what state carries.
    return Command{};
}

Command Command::exportTo(std::string folder)
{
    return {.kind = Kind::Export, .path = std::move(folder)};
}

Command Command::screenshot(WindowName window, std::string file)
{
    return {.kind = Kind::Screenshot, .window = window, .path = std::move(file)};
}

// Writes the command back in script form and leaves out defaults, shift 0 and count 1. key(Play,
// 13, 0) gives "key play 13" and tick(OneSec, 5) gives "tick onesec 5", lines parseLine reads back
// as the same command.
std::string Command::line() const
{
    const auto words = [](auto... parts) {
        std::string text;
        ((text += (text.empty() ? "" : " "), text += parts), ...);
        return text;
    };
    switch (kind) {
    case Kind::Key:
        return words("key", scriptWord(window), std::to_string(keyCode)) + (shift != 0 ? " " + std::to_string(shift) : "");
    case Kind::Tick:
        return words("tick", scriptWord(timer)) + (count != 1 ? " " + std::to_string(count) : "");
    case Kind::Resize:
        return words("resize", std::to_string(width), std::to_string(height));
    case Kind::Close:
        return words("close", scriptWord(window));
    case Kind::Click:
        return words("click", scriptWord(WindowName::Play), scriptWord(control));
    case Kind::State:
        return "state";
    case Kind::Export:
        return words("export", path);
    case Kind::Screenshot:
        return words("screenshot", scriptWord(window), path);
    }
    return {};
}

// Whether the play window must be open. Tick, resize and click always need it, key, close and
// screenshot only when aimed at play, and state and export never do.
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
    return false;
}

ParsedLine parseLine(std::string_view line)
{
    const Words words(line);
    // A comment is any line whose first word starts with '#', leading blanks allowed. Comments and
    // empty lines both come back as Blank.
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
    if (verb == "state") {
        if (words.size() != 1)
            return SyntaxError{"state takes no words after it"};
        return Command::state();
    }
    if (verb == "export")
        return parseExport(words);
    if (verb == "screenshot")
        return parseScreenshot(words);
    // The true marks an unknown command, the one error to which ScriptReader::explained() may add
    // a newer-version note.
    return SyntaxError{"unknown command " + quotedWord(verb), true};
}

} // namespace replay
