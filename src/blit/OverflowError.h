// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace blit {

// Raised when a sum or difference of the blitter's 32-bit arithmetic falls
// outside -2147483648..2147483647. The operation stops where it was; what it
// drew before stays on the surface.
class OverflowError : public std::overflow_error
{
public:
    explicit OverflowError(const std::string &what)
        : std::overflow_error(what)
    {
    }
};

} // namespace blit
