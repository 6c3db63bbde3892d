// SPDX-License-Identifier: MIT
#include "EntryAccessible.h"

#include "EntryList.h"
#include "EntryListAccessible.h"

#include <QAccessible>
#include <QWidget>

namespace display {

EntryAccessible::EntryAccessible(const EntryListAccessible &list, int index)
    : m_list(list)
    , m_index(index)
{
}

bool EntryAccessible::isValid() const
{
    return m_list.isValid();
}

QWindow *EntryAccessible::window() const
{
    return m_list.window();
}

QAccessibleInterface *EntryAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_list.object());
}

QString EntryAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return QString::fromStdString(m_list.list().entry(m_index).name);
    return {};
}

// The entry's place on the screen, as the list's own is.
QRect EntryAccessible::rect() const
{
    const QWidget *window = m_list.listWidget()->parentWidget();
    if (!window)
        return {};
    const QRect area = m_list.list().entryArea(m_index);
    return {window->mapToGlobal(area.topLeft()), area.size()};
}

QAccessible::State EntryAccessible::state() const
{
    const EntryList &list = m_list.list();
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    state.focused = list.current() == m_index;
    state.selected = state.focused;
    state.disabled = !list.entry(m_index).available;
    state.invisible = !m_list.listWidget()->isVisible();
    return state;
}

} // namespace display
