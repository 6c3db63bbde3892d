// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <variant>

namespace display {

class AccessibleEntries;

// A window, named by its caption, also while it is minimised.
struct AccessibleWindow
{
};

// A picture with the name the game gives it.
struct AccessiblePicture
{
    std::string name;
};

// What a widget is to a screen reader; std::monostate: no more than Qt
// guesses from a plain widget.
using AccessibleKind = std::variant<std::monostate, AccessibleWindow, std::reference_wrapper<const AccessibleEntries>,
                                    AccessiblePicture>;

// A widget of the display layer that tells an assistive technology more
// than Qt can guess from a plain widget, in plain terms: the screen
// reader's view (display/access) makes Qt's interface from it, when Qt
// first asks, and only while an assistive technology is listening.
class DescribedWidget
{
public:
    virtual AccessibleKind accessibleKind() const = 0;

protected:
    DescribedWidget() = default;
    ~DescribedWidget() = default;
    DescribedWidget(const DescribedWidget &) = delete;
    DescribedWidget &operator=(const DescribedWidget &) = delete;
};

} // namespace display
