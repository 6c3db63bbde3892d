// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

#include <string>

namespace display {

struct Entry
{
    std::string name;      // the words the window shows for it
    bool available = true; // false: choosing it does nothing yet
};

// The entries of a list as an assistive technology reads them: their
// names, where each lies and which one is current. The list that shows
// them (EntryList) gives them; the screen reader's view only reads.
class AccessibleEntries
{
public:
    virtual int count() const = 0;
    // The entry at `index`, 0 from the top.
    virtual const Entry &entry(int index) const = 0;
    // Where the entry lies in the window's client area, in pixels.
    virtual QRect entryArea(int index) const = 0;
    virtual int current() const = 0;

protected:
    AccessibleEntries() = default;
    ~AccessibleEntries() = default;
    AccessibleEntries(const AccessibleEntries &) = delete;
    AccessibleEntries &operator=(const AccessibleEntries &) = delete;
};

} // namespace display
