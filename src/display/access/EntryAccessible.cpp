// SPDX-License-Identifier: MIT
#include "display/access/EntryAccessible.h"

#include "display/core/AccessibleEntries.h"

#include <QAccessible>
#include <QWidget>

namespace display {

EntryAccessible::EntryAccessible(const QAccessibleInterface &list, const QWidget &listWidget,
                                 const AccessibleEntries &entries, int index)
    : m_list(list)
    , m_listWidget(listWidget)
    , m_entries(entries)
    , m_index(index)
{
}

bool EntryAccessible::isValid() const
{
    // The entry is valid exactly as long as its list's interface is. It only refers to that
    // interface, the list's widget and the entries.
    return m_list.isValid();
}

QWindow *EntryAccessible::window() const
{
    return m_list.window();
}

QAccessibleInterface *EntryAccessible::parent() const
{
    // The parent is whatever interface Qt's cache holds for the list's widget.
    return QAccessible::queryAccessibleInterface(m_list.object());
}

QString EntryAccessible::text(QAccessible::Text t) const
{
    // Only the name has text; every other kind of text is empty.
    if (t == QAccessible::Name)
        return QString::fromStdString(m_entries.entry(m_index).name);
    return {};
}

// The entry's place on the screen, as the list's own is.
QRect EntryAccessible::rect() const
{
    // entryArea is in the coordinates of the list widget's parent, so it is mapped to the screen
    // from there; with no parent, the result is an empty rectangle.
    const QWidget *window = m_listWidget.parentWidget();
    if (!window)
        return {};
    const QRect area = m_entries.entryArea(m_index);
    return {window->mapToGlobal(area.topLeft()), area.size()};
}

QAccessible::State EntryAccessible::state() const
{
    const AccessibleEntries &list = m_entries;
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    // Focused and selected both follow the current entry. disabled follows the entry's
    // availability, and invisible follows whether the list widget is shown.
    state.focused = list.current() == m_index;
    state.selected = state.focused;
    state.disabled = !list.entry(m_index).available;
    state.invisible = !m_listWidget.isVisible();
    return state;
}

} // namespace display
