// SPDX-License-Identifier: MIT
#include "PadTarget.h"

#include "Form.h"
#include "KeyCodes.h"
#include "ProgramEnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace display {

namespace {

// The Qt key behind each key code a pad gives; turned back into the code
// where every key-down is.
Qt::Key qtKeyOf(int keyCode)
{
    switch (keyCode) {
    case Key::Left:
        return Qt::Key_Left;
    case Key::Up:
        return Qt::Key_Up;
    case Key::Right:
        return Qt::Key_Right;
    case Key::Down:
        return Qt::Key_Down;
    default:
        return Qt::Key_Return;
    }
}

// The widget a keyboard's key-down would go to in the window.
QWidget *keyReceiver(QWidget &window)
{
    QWidget *focus = window.focusWidget();
    return focus != nullptr ? focus : &window;
}

} // namespace

PadTarget::PadTarget(const ProgramEnd &windows)
    : m_windows(windows)
{
}

Form *PadTarget::activeForm() const
{
    const QWidget *active = QApplication::activeWindow();
    if (active == nullptr)
        return nullptr;
    for (Form *form : m_windows.loaded()) {
        if (form->widget() == active && form->windowState() == WindowState::Normal)
            return form;
    }
    return nullptr;
}

std::optional<PadRole> PadTarget::role() const
{
    const Form *form = activeForm();
    if (form == nullptr)
        return std::nullopt;
    QWidget *window = form->widget();
    return keyReceiver(*window) == window ? PadRole::Choose : PadRole::Play;
}

void PadTarget::deliver(PadInput input, bool repeat)
{
    Form *form = activeForm();
    const std::optional<PadRole> where = role();
    if (form == nullptr || !where)
        return;
    const PadAction action = padAction(*where, input);
    if (action.closesWindow) {
        if (!repeat)
            form->close();
        return;
    }
    if (action.keyCode == 0)
        return;
    QKeyEvent key(QEvent::KeyPress, qtKeyOf(action.keyCode), Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(keyReceiver(*form->widget()), &key);
}

} // namespace display
