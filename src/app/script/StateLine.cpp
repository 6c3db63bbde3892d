// SPDX-License-Identifier: MIT
#include "app/script/StateLine.h"

#include "app/script/ReadNumber.h"

#include <algorithm>
#include <charconv>

namespace replay {

// Writes and reads the state line, driven by the table StateLineFields. Each field's variant
// picks, through std::visit, a Writer overload that turns its value into text or a Reader overload
// that checks text and stores it. format() joins the name=value pairs with single blanks. parse()
// walks the same table in the same order and needs each name and '=' in its place. valueLength()
// finds where each value ends, and parse() stops at the first error. shortestDecimal() calls
// std::to_chars with no precision, which gives the shortest text that reads back as the same
// double.
std::string shortestDecimal(double value)
{
    std::array<char, 64> text{};
    const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc())
        return "?";
    return std::string(text.data(), end);
}

namespace {

constexpr std::array<std::string_view, 3> FocusWords{"none", "Picture1", "pBar"};

// Writes one field's value.
struct Writer
{
    const StateLine &s;

    std::string operator()(double StateLine::*member) const { return shortestDecimal(s.*member); }
    std::string operator()(int StateLine::*member) const { return std::to_string(s.*member); }
    std::string operator()(Bracketed b) const { return "[" + s.*b.member + "]"; }
    std::string operator()(Switch w) const { return std::string(s.*w.member ? w.yes : w.no); }
    std::string operator()(FocusWord f) const
    {
        // The Focus enumerators None, Picture1 and pBar are used as indices into FocusWords, so
        // both must keep the same order; Reader converts back by the same index.
        return std::string(FocusWords.at(static_cast<std::size_t>(s.*f.member)));
    }
};

std::string inQuotes(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// Reads one field's value into the state; says what is wrong when it cannot.
struct Reader
{
    StateLine &s;
    std::string_view text;

    std::string operator()(double StateLine::*member) const { return read(member, "a number"); }
    std::string operator()(int StateLine::*member) const { return read(member, "a whole number"); }
    std::string operator()(Bracketed b) const
    {
        // The value needs at least "[]". Only the outer brackets are stripped; blanks and brackets
        // inside the caption are kept as they are.
        if (text.size() < 2 || text.front() != '[' || text.back() != ']')
            return inQuotes(text) + " is not a text in brackets";
        s.*b.member = std::string(text.substr(1, text.size() - 2));
        return {};
    }
    std::string operator()(Switch w) const
    {
        if (text != w.no && text != w.yes)
            return inQuotes(text) + " is neither " + std::string(w.no) + " nor " + std::string(w.yes);
        // Only the yes word gives true; the check above has already rejected every other word.
        s.*w.member = text == w.yes;
        return {};
    }
    std::string operator()(FocusWord f) const
    {
        const auto word = std::find(FocusWords.begin(), FocusWords.end(), text);
        if (word == FocusWords.end())
            return inQuotes(text) + " is not none, Picture1 or pBar";
        s.*f.member = static_cast<StateLine::Focus>(word - FocusWords.begin());
        return {};
    }

    template<typename Number>
    std::string read(Number StateLine::*member, const char *kind) const
    {
        const std::optional<Number> number = readNumber<Number>(text);
        if (!number)
            return inQuotes(text) + " is not " + kind;
        s.*member = *number;
        return {};
    }
};

const StateLineField *fieldNamed(std::string_view name)
{
    const auto field = std::find_if(StateLineFields.begin(), StateLineFields.end(),
                                    [name](const StateLineField &f) { return f.name == name; });
    // A null result tells value() to return nothing for a name that is not on the line.
    return field == StateLineFields.end() ? nullptr : &*field;
}

// Where the value of field `index` ends in `rest`, which starts with it. A
// value in brackets may hold blanks, so it runs to the last "] " in front of
// the next field's name (a caption could hold that text too, but nothing
// after the caption can); every other value runs to the next blank.
std::size_t valueLength(std::size_t index, std::string_view rest)
{
    const bool last = index + 1 == StateLineFields.size();
    if (std::holds_alternative<Bracketed>(StateLineFields[index].value) && !last) {
        const std::string next = " " + std::string(StateLineFields[index + 1].name) + "=";
        // Example: for caption, next is " xMenuSelect=". In rest "[a] b] xMenuSelect=0", rfind
        // finds "]" at 5, so the value is "[a] b]", 6 characters.
        if (const std::size_t end = rest.rfind("]" + next); end != std::string_view::npos)
            return end + 1;
        // With no closing bracket the value runs up to the next field's name, so Reader reports it
        // as not in brackets. If that name is missing too, npos is clamped to the whole rest.
        return std::min(rest.rfind(next), rest.size()); // no closing bracket: an error to show
    }
    // The last field, or a value with no blank after it, runs to the end of rest.
    return std::min(rest.find(' '), rest.size());
}

} // namespace

std::string StateLine::format() const
{
    std::string line;
    for (const StateLineField &field : StateLineFields) {
        if (!line.empty())
            line += ' ';
        line += field.name;
        line += '=';
        line += std::visit(Writer{*this}, field.value);
    }
    return line;
}

std::optional<std::string> StateLine::value(std::string_view name) const
{
    const StateLineField *field = fieldNamed(name);
    if (!field)
        return std::nullopt;
    return std::visit(Writer{*this}, field->value);
}

ParsedState StateLine::parse(std::string_view line)
{
    StateLine state;
    std::string_view rest = line;
    for (std::size_t i = 0; i < StateLineFields.size(); ++i) {
        const StateLineField &field = StateLineFields[i];
        // The first field has no blank in front of it; every later field needs exactly one.
        const std::string start = (i == 0 ? "" : " ") + std::string(field.name) + "=";
        if (rest.substr(0, start.size()) != start)
            return {std::nullopt, "not a state line: " + inQuotes(start.substr(i == 0 ? 0 : 1)) + " expected at "
                                      + (rest.empty() ? "the end" : inQuotes(rest.substr(0, 24)))};
        rest.remove_prefix(start.size());
        const std::size_t length = valueLength(i, rest);
        // Reader writes straight into `state`. On an error the partly filled state is dropped,
        // because only nullopt is returned.
        const std::string error = std::visit(Reader{state, rest.substr(0, length)}, field.value);
        if (!error.empty())
            return {std::nullopt, "not a state line: " + std::string(field.name) + ": " + error};
        rest.remove_prefix(length);
    }
    // For example "… paints=3 extra": the value ends at the blank, and " extra" is left over.
    if (!rest.empty())
        return {std::nullopt, "not a state line: " + inQuotes(rest) + " after its last field"};
    return {state, {}};
}

} // namespace replay
