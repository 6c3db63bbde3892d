// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleInterface>

class QWidget;

namespace display {

class AccessibleEntries;

// One entry of an EntryList as an assistive technology reads it: a list
// item with the entry's name, focused and selected while it is current,
// not enabled while it is not available. It has no object of its own and
// lives as long as its list's interface, which deletes it.
class EntryAccessible : public QAccessibleInterface
{
public:
    // `list`: the list's own interface; `listWidget`: the list's place in the
    // window, for the entry's place on the screen.
    EntryAccessible(const QAccessibleInterface &list, const QWidget &listWidget,
                    const AccessibleEntries &entries, int index);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    const QAccessibleInterface &m_list;
    const QWidget &m_listWidget;
    const AccessibleEntries &m_entries;
    int m_index;
};

} // namespace display
