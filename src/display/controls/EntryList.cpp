// SPDX-License-Identifier: MIT
#include "display/controls/EntryList.h"

#include "display/core/DescribedWidget.h"
#include "display/core/DisplayError.h"
#include "display/windows/Form.h"

#include <QAccessible>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace display {

// The list's place in the window: a widget that paints nothing and lets
// clicks through, there only so that the list has a place among the
// window's controls when an assistive technology reads them.
class EntryListWidget : public QWidget, public DescribedWidget
{
public:
    EntryListWidget(const EntryList &list, QWidget *parent)
        : QWidget(parent)
        , m_list(list)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    AccessibleKind accessibleKind() const override { return std::cref<AccessibleEntries>(m_list); }

    // The current entry takes the focus, which is what a screen reader
    // announces; it is the only one selected.
    void announceCurrent(int previous)
    {
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(this);
        if (!list)
            return;
        QAccessible::State selection;
        selection.selected = true;
        if (QAccessibleInterface *left = list->child(previous)) {
            QAccessibleStateChangeEvent deselected(left, selection);
            QAccessible::updateAccessibility(&deselected);
        }
        announceFocus();
        if (QAccessibleInterface *entry = list->child(m_list.current())) {
            QAccessibleStateChangeEvent selected(entry, selection);
            QAccessible::updateAccessibility(&selected);
        }
    }

protected:
    // A window that becomes active tells its own focus first; the current
    // entry's follows it, so that a screen reader reads the entry on
    // arriving in the window, as in any menu.
    bool event(QEvent *event) noexcept override
    {
        if (event->type() == QEvent::WindowActivate && QAccessible::isActive())
            QMetaObject::invokeMethod(this, [this] { announceFocus(); }, Qt::QueuedConnection);
        return QWidget::event(event);
    }

private:
    void announceFocus()
    {
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(this);
        if (!list || !isActiveWindow())
            return;
        if (QAccessibleInterface *entry = list->child(m_list.current())) {
            QAccessibleEvent focus(entry, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }

    const EntryList &m_list;
};

EntryList::EntryList(Form &owner, std::vector<Entry> entries, const QRect &area)
    : m_entries(std::move(entries))
{
    if (!owner.widget())
        throw DisplayError("a list of entries needs a loaded window");
    if (m_entries.empty())
        throw DisplayError("a list of entries needs at least one entry");
    if (!area.isValid() || area.height() < count())
        throw DisplayError("the entries need an area of at least a pixel each");
    m_widget = std::make_unique<EntryListWidget>(*this, owner.widget());
    m_widget->setGeometry(area);
    m_widget->show();
}

EntryList::~EntryList() = default;

void EntryList::checkIndex(int index) const
{
    if (index < 0 || index >= count())
        throw DisplayError("no entry " + std::to_string(index) + " in a list of " + std::to_string(count()));
}

const Entry &EntryList::entry(int index) const
{
    checkIndex(index);
    return m_entries[static_cast<std::size_t>(index)];
}

QRect EntryList::entryArea(int index) const
{
    checkIndex(index);
    const QRect area = m_widget->geometry();
    const int height = area.height() / count();
    return {area.left(), area.top() + index * height, area.width(), height};
}

void EntryList::setCurrent(int index)
{
    checkIndex(index);
    if (index == m_current)
        return;
    const int previous = m_current;
    m_current = index;
    // Nothing is built for the events while nobody listens.
    if (QAccessible::isActive())
        m_widget->announceCurrent(previous);
}

} // namespace display
