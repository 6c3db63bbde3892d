// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

class QWidget;

namespace replay {

// A key-down made the way the desktop makes one: a Qt key event sent to the
// window's focused control (or to the window itself when it holds none), so
// it goes through the display layer's own translation to key codes, focus
// moves on Tab included.
class KeyStroke
{
public:
    // A key-down of `keyCode` with the modifier bits `shift` (1 Shift,
    // 2 Ctrl, 4 Alt). Empty when no key of the keyboard gives that code.
    static std::optional<KeyStroke> forCode(int keyCode, int shift);

    int qtKey() const { return m_qtKey; }
    int qtModifiers() const { return m_qtModifiers; }

    // Sends the key-down to the control of `window` that has the focus.
    void sendTo(QWidget *window) const;

private:
    KeyStroke(int qtKey, int qtModifiers)
        : m_qtKey(qtKey)
        , m_qtModifiers(qtModifiers)
    {
    }

    int m_qtKey;
    int m_qtModifiers;
};

} // namespace replay
