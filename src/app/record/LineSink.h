// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace record {

// Where a recording's lines go. Lines are gathered by append() and written
// out by flush(); once a write has failed nothing more is written, and
// what was written holds whole lines only.
class LineSink
{
public:
    virtual ~LineSink() = default;
    // Adds one line (without its line end) to what the next flush writes.
    virtual void append(std::string_view line) = 0;
    // Writes out what was appended; false when the write failed.
    virtual bool flush() = 0;
    // Why the last write failed, in words a player can act on.
    virtual std::string error() const = 0;
};

} // namespace record
