// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleInterface>

namespace display {

class EntryListAccessible;

// One entry of an EntryList as an assistive technology reads it: a list
// item with the entry's name, focused and selected while it is current,
// not enabled while it is not available. It has no object of its own and
// lives as long as its list's interface, which deletes it.
class EntryAccessible : public QAccessibleInterface
{
public:
    EntryAccessible(const EntryListAccessible &list, int index);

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
    const EntryListAccessible &m_list;
    int m_index;
};

} // namespace display
