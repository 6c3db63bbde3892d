// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QWidget>

#include <vector>

// A window's accessible tree as an assistive technology walks it, through
// Qt's accessibility interfaces (which answer on the offscreen platform
// too, though no events reach a handler there).
namespace accessible_tree {

inline QAccessibleInterface *of(QWidget *window)
{
    return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

inline std::vector<QAccessibleInterface *> children(const QAccessibleInterface *parent)
{
    std::vector<QAccessibleInterface *> result;
    for (int i = 0; parent && i < parent->childCount(); ++i)
        result.push_back(parent->child(i));
    return result;
}

// The first child with the role; nullptr when there is none.
inline QAccessibleInterface *childWithRole(const QAccessibleInterface *parent, QAccessible::Role role)
{
    for (QAccessibleInterface *child : children(parent)) {
        if (child && child->role() == role)
            return child;
    }
    return nullptr;
}

inline QStringList names(const QAccessibleInterface *parent)
{
    QStringList result;
    for (QAccessibleInterface *child : children(parent))
        result << (child ? child->text(QAccessible::Name) : QStringLiteral("<none>"));
    return result;
}

// The entries that say they are focused, by index.
inline std::vector<int> focused(const QAccessibleInterface *list)
{
    std::vector<int> result;
    const auto entries = children(list);
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        if (entries[static_cast<std::size_t>(i)]->state().focused)
            result.push_back(i);
    }
    return result;
}

inline std::vector<int> selected(const QAccessibleInterface *list)
{
    std::vector<int> result;
    const auto entries = children(list);
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        if (entries[static_cast<std::size_t>(i)]->state().selected)
            result.push_back(i);
    }
    return result;
}

} // namespace accessible_tree
