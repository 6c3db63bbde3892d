// SPDX-License-Identifier: MIT
#pragma once

#include "display/core/AccessibleEntries.h"

#include <QRect>

#include <memory>
#include <string>
#include <vector>

namespace display {

class Form;
class EntryListWidget;

// The entries of a window that draws them itself (a menu in a picture),
// told to an assistive technology as a list of items: their names, which
// one is current and which are not available. It shows nothing and takes
// no keys or clicks; the window keeps the current entry in step with what
// it draws.
//
// While no assistive technology listens, setCurrent() only notes the
// number; while one does, it also raises the events a screen reader
// announces (the new entry gets the focus).
class EntryList final : public AccessibleEntries
{
public:
    // `area`: where the entries lie in the window's client area, in
    // pixels, one under the other, each of the same height.
    EntryList(Form &owner, std::vector<Entry> entries, const QRect &area);
    ~EntryList();
    EntryList(const EntryList &) = delete;
    EntryList &operator=(const EntryList &) = delete;

    int count() const override { return static_cast<int>(m_entries.size()); }
    // The entry at `index`, 0 from the top; DisplayError outside the list.
    const Entry &entry(int index) const override;
    // Where the entry lies in the window's client area, in pixels.
    QRect entryArea(int index) const override;
    int current() const override { return m_current; }
    // DisplayError outside the list, and the current entry stays.
    void setCurrent(int index);

private:
    void checkIndex(int index) const;

    std::vector<Entry> m_entries;
    int m_current = 0;
    std::unique_ptr<EntryListWidget> m_widget;
};

} // namespace display
