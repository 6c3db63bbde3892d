// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

#include <vector>

namespace display {

class AccessibleEntries;

// What an assistive technology reads of an EntryList: a list named "Menu"
// whose items are the entries (EntryAccessible), made when first asked for
// and known to Qt by their ids until the list goes. The current entry is
// the list's focus child.
class EntryListAccessible : public QAccessibleWidget
{
public:
    EntryListAccessible(QWidget &widget, const AccessibleEntries &list);
    ~EntryListAccessible() override;
    EntryListAccessible(const EntryListAccessible &) = delete;
    EntryListAccessible &operator=(const EntryListAccessible &) = delete;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    const AccessibleEntries &m_list;
    // Made on demand by the const accessors Qt calls.
    mutable std::vector<QAccessible::Id> m_entryIds;
};

} // namespace display
