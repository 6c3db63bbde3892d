// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace display {

// Raised when the display layer refuses an operation: a negative size, an
// image-list index or item that does not exist, a picture that cannot be
// decoded. Handlers that must go on after a refused step catch it.
class DisplayError : public std::runtime_error
{
public:
    explicit DisplayError(const std::string &what)
        : std::runtime_error(what)
    {
    }
};

// Runs one step of a handler that goes on when a display operation is
// refused: the step is skipped without a message.
template<typename Step>
void skipOnError(Step &&step)
{
    try {
        step();
    } catch (const DisplayError &) {
    }
}

} // namespace display
