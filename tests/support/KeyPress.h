// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// A key-down as the desktop delivers it to a widget; auto-repeat marks a
// key held down.
inline void pressKey(QWidget *target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     bool autoRepeat = false)
{
    QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(target, &event);
}
