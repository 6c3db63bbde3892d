// SPDX-License-Identifier: MIT
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace replay {

// Reads `text` (a word of a script, a value of a state line) as a Number
// of the type asked for: "1.8" is 1.8 as a double and nothing as a long.
// Nothing, too, when any of the text is left over, and for an empty text.
template<typename Number>
std::optional<Number> readNumber(std::string_view text)
{
    Number number{};
    const char *end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, number);
    if (text.empty() || ec != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

} // namespace replay
