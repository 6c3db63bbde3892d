// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace replay {

// Error lines quote what a script or a recording holds, and a recording
// comes from someone else's machine: its bytes must not reach a terminal
// as they are. An escape sequence could retitle the terminal or clear it,
// and bytes that are not UTF-8 garble the line.

// `text` with every control character (C0, DEL and C1), every format
// character (Unicode's category Cf: the bidirectional controls, the
// zero-width characters, the byte-order mark), the line and paragraph
// separators and every byte that is not part of valid UTF-8 written as
// \xNN, byte by byte; everything else as it is.
std::string shownText(std::string_view text);

// A word of a script as an error line quotes it: in single quotes, shown
// as shownText() shows it, a backslash doubled so that an escape cannot be
// forged, and cut after `limit` characters with a mark that says so.
inline constexpr std::size_t QuotedWordLimit = 32;
std::string quotedWord(std::string_view word, std::size_t limit = QuotedWordLimit);

} // namespace replay
