// SPDX-License-Identifier: MIT
#pragma once

#include <QTest>
#include <QWidget>

// Mouse input as the desktop delivers it to a widget, at a point in the
// widget's own coordinates. QTest marks the events as coming from the
// desktop, so a click gives the focus to a control that takes it by
// clicking, as a real click does.
inline void clickMouse(QWidget *target, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(target, button, Qt::NoModifier, at);
}

inline void moveMouse(QWidget *target, QPoint at)
{
    QTest::mouseMove(target, at);
}
