// SPDX-License-Identifier: MIT
#include "ShownText.h"

#include <QChar>

#include <array>

namespace replay {

namespace {

std::string escaped(unsigned char byte)
{
    constexpr std::array<char, 16> Digits{'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    return {'\\', 'x', Digits[byte >> 4], Digits[byte & 0xf]};
}

// The length of the valid UTF-8 sequence that starts `text`, or 0 when it
// starts with a byte that begins none (a stray continuation byte, an
// overlong form, a surrogate, a code point beyond U+10FFFF, a cut-off end).
std::size_t utf8Length(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0)
            low = 0xa0;
        else if (lead == 0xed)
            high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0)
            low = 0x90;
        else if (lead == 0xf4)
            high = 0x8f;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xbf)
            return 0;
    }
    return length;
}

// The code point of one valid UTF-8 sequence (utf8Length() said so).
char32_t codePoint(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    constexpr std::array<unsigned char, 5> LeadBits{0, 0x7f, 0x1f, 0x0f, 0x07};
    char32_t point = lead & LeadBits[character.size()];
    for (std::size_t i = 1; i < character.size(); ++i)
        point = (point << 6) | (static_cast<unsigned char>(character[i]) & 0x3fu);
    return point;
}

// Whether a terminal would act on the character or show it as nothing:
// controls (C0, DEL and C1; some terminals take U+009B as the start of an
// escape sequence, as they do ESC [), format characters (a bidirectional
// override makes the rest of the line read in another order than it is
// written; zero-width characters and the byte-order mark hide in a word)
// and the line and paragraph separators, which split a line.
bool isHidden(std::string_view character)
{
    switch (QChar::category(codePoint(character))) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// Appends the next character of `text` as it is shown and returns how
// many bytes of `text` it took.
std::size_t appendShown(std::string &out, std::string_view text, bool doubleBackslash)
{
    const std::size_t length = utf8Length(text);
    if (length == 0) {
        out += escaped(static_cast<unsigned char>(text[0]));
        return 1;
    }
    const std::string_view character = text.substr(0, length);
    if (isHidden(character)) {
        for (const char c : character)
            out += escaped(static_cast<unsigned char>(c));
    } else if (doubleBackslash && character == "\\") {
        out += "\\\\";
    } else {
        out += character;
    }
    return length;
}

} // namespace

std::string shownText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();)
        pos += appendShown(out, text.substr(pos), false);
    return out;
}

std::string quotedWord(std::string_view word, std::size_t limit)
{
    std::string out = "'";
    std::size_t pos = 0;
    for (std::size_t characters = 0; pos < word.size() && characters < limit; ++characters)
        pos += appendShown(out, word.substr(pos), true);
    out += "'";
    if (pos < word.size())
        out += "... (cut, " + std::to_string(word.size()) + " bytes in all)";
    return out;
}

} // namespace replay
