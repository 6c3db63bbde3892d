// SPDX-License-Identifier: MIT
#include "app/replay/KeyStroke.h"

#include "display/core/KeyCodes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace replay {

namespace {

// The Qt key that the display layer turns into `keyCode`, found by asking
// the layer's own translation rather than keeping a second table: printable
// keys lie below 0x100, the named and function keys in 0x01000000..ff.
std::optional<int> qtKeyFor(int keyCode)
{
    if (keyCode == 0)
        return std::nullopt;
    for (int key = Qt::Key_Space; key <= 0xff; ++key) {
        if (display::keyCodeFromQt(key) == keyCode)
            return key;
    }
    for (int key = Qt::Key_Escape; key <= Qt::Key_Escape + 0xff; ++key) {
        if (display::keyCodeFromQt(key) == keyCode)
            return key;
    }
    return std::nullopt;
}

int qtModifiersFor(int shift)
{
    int modifiers = Qt::NoModifier;
    if (shift & display::ShiftMask::Shift)
        modifiers |= Qt::ShiftModifier;
    if (shift & display::ShiftMask::Ctrl)
        modifiers |= Qt::ControlModifier;
    if (shift & display::ShiftMask::Alt)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

} // namespace

std::optional<KeyStroke> KeyStroke::forCode(int keyCode, int shift)
{
    const std::optional<int> key = qtKeyFor(keyCode);
    if (!key)
        return std::nullopt;
    return KeyStroke(*key, qtModifiersFor(shift));
}

void KeyStroke::sendTo(QWidget *window) const
{
    if (!window)
        return;
    QWidget *target = window->focusWidget();
    if (!target)
        target = window;
    QKeyEvent event(QEvent::KeyPress, m_qtKey, Qt::KeyboardModifiers(m_qtModifiers));
    QApplication::sendEvent(target, &event);
}

} // namespace replay
