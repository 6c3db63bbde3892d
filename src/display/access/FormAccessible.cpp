// SPDX-License-Identifier: MIT
#include "display/access/FormAccessible.h"

#include <QWidget>

namespace display {

FormAccessible::FormAccessible(QWidget &window)
    : QAccessibleWidget(&window, QAccessible::Window)
{
}

QString FormAccessible::text(QAccessible::Text t) const
{
    // The name is the window title in every state of the window; every other text is what
    // QAccessibleWidget gives.
    if (t == QAccessible::Name)
        return widget()->windowTitle();
    return QAccessibleWidget::text(t);
}

} // namespace display
