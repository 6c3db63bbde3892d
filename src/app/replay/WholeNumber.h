// SPDX-License-Identifier: MIT
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace replay {

// A number that is the whole of `text` (a word of a script, a value of a
// state line); nothing for anything else, an empty text included.
template<typename Number>
std::optional<Number> wholeNumber(std::string_view text)
{
    Number number{};
    const char *end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, number);
    if (text.empty() || ec != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

} // namespace replay
