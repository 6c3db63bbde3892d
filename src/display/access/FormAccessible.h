// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

namespace display {

// What an assistive technology reads of a Form's window: a window named by
// its caption, also while it is minimised (Qt would read the empty icon
// text then), so the menu keeps its name in the task list while play is open.
class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(QWidget &window);

    QString text(QAccessible::Text t) const override;
};

} // namespace display
