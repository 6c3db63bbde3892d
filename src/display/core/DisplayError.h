// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>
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

// A picture that cannot be decoded. Unlike a refused step, the player
// should hear of it: whoever catches it says it, once.
class PictureError : public DisplayError
{
public:
    using DisplayError::DisplayError;
};

// Where a failure the game goes on after is said: the program's message
// handler takes it to the player (or to the scripted driver).
Q_DECLARE_LOGGING_CATEGORY(lcFailure)

// Says a picture failure that a handler goes on after.
void reportSkipped(const PictureError &error);

// Runs one step of a handler that goes on when a display operation is
// refused: the step is skipped. A refused step is skipped without a word; a
// picture that cannot be decoded is said, as the player misses it.
template<typename Step>
void skipOnError(Step &&step)
{
    try {
        step();
    } catch (const PictureError &error) {
        reportSkipped(error);
    } catch (const DisplayError &) {
    }
}

} // namespace display
