// SPDX-License-Identifier: MIT
#include "display/access/EntryListAccessible.h"

#include "display/core/AccessibleEntries.h"
#include "display/access/EntryAccessible.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace display {

EntryListAccessible::EntryListAccessible(QWidget &widget, const AccessibleEntries &list)
    : QAccessibleWidget(&widget, QAccessible::List)
    , m_list(list)
{
}

EntryListAccessible::~EntryListAccessible()
{
    // Each entry interface this list registered is deleted here; until now Qt's cache held it.
    for (const QAccessible::Id id : m_entryIds)
        QAccessible::deleteAccessibleInterface(id);
}

QString EntryListAccessible::text(QAccessible::Text t) const
{
    // The name is always the translated "Menu", in the "EntryList" context; every other text comes
    // from QAccessibleWidget.
    if (t == QAccessible::Name)
        return QCoreApplication::translate("EntryList", "Menu");
    return QAccessibleWidget::text(t);
}

int EntryListAccessible::childCount() const
{
    return m_list.count();
}

QAccessibleInterface *EntryListAccessible::child(int index) const
{
    // An index out of range gives nullptr. This includes the focus child when the current index is
    // out of range.
    if (index < 0 || index >= m_list.count())
        return nullptr;
    // Interfaces are registered in order for every entry up to the count, so an id's position
    // always equals its entry's index. For example, with 3 entries, a first call to child(2)
    // registers entries 0, 1 and 2.
    while (std::ssize(m_entryIds) < m_list.count()) {
        const int next = static_cast<int>(m_entryIds.size());
        // Qt's cache owns the entry from here on; this list's end deletes it.
        m_entryIds.push_back(
            QAccessible::registerAccessibleInterface(std::make_unique<EntryAccessible>(*this, *widget(), m_list, next).release()));
    }
    return QAccessible::accessibleInterface(m_entryIds[static_cast<std::size_t>(index)]);
}

int EntryListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Only entries already made are searched; an interface that has not been made yet gives -1.
    for (int index = 0; index < std::ssize(m_entryIds); ++index) {
        if (QAccessible::accessibleInterface(m_entryIds[static_cast<std::size_t>(index)]) == child)
            return index;
    }
    return -1;
}

QAccessibleInterface *EntryListAccessible::childAt(int x, int y) const
{
    // x and y are screen coordinates, as EntryAccessible::rect() gives. Asking for each child here
    // makes every entry's interface as a side effect.
    for (int index = 0; index < m_list.count(); ++index) {
        QAccessibleInterface *entry = child(index);
        if (entry && entry->rect().contains(x, y))
            return entry;
    }
    return nullptr;
}

QAccessibleInterface *EntryListAccessible::focusChild() const
{
    // The focus child is always the current entry's interface.
    return child(m_list.current());
}

} // namespace display
