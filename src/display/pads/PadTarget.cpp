// SPDX-License-Identifier: MIT
#include "display/pads/PadTarget.h"

#include "display/core/KeyCodes.h"
#include "display/windows/Form.h"
#include "display/windows/LoadedWindows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace display {

namespace {

// The widget a keyboard's key-down would go to in the window.
QWidget *keyReceiver(QWidget &window)
{
    // With no focused child, the key goes to the window itself.
    QWidget *focus = window.focusWidget();
    return focus != nullptr ? focus : &window;
}

} // namespace

PadTarget::PadTarget(const LoadedWindows &windows)
    : m_windows(windows)
{
}

Form *PadTarget::activeForm() const
{
    // This is null when no top-level window of the application is active.
    const QWidget *active = QApplication::activeWindow();
    if (active == nullptr)
        return nullptr;
    // A form counts only when its widget is the active window and its windowState is Normal. A
    // form in any other state yields nullptr, and the pad does nothing.
    for (Form *form : m_windows.windows()) {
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
    // The role is Choose when the window itself would receive the key, and Play when some control
    // inside it has the focus.
    return keyReceiver(*window) == window ? PadRole::Choose : PadRole::Play;
}

void PadTarget::deliver(PadInput input, bool repeat)
{
    Form *form = activeForm();
    // role() looks up the active form again, and both the form and the role are needed before
    // anything is done.
    const std::optional<PadRole> where = role();
    if (form == nullptr || !where)
        return;
    const PadAction action = padAction(*where, input);
    // Closing takes precedence over any key code in the action.
    if (action.closesWindow) {
        if (!repeat)
            form->close();
        return;
    }
    // A zero key code without closing means the input has no meaning in this role.
    if (action.keyCode == 0)
        return;
    // The game's key code is turned into a Qt key by qtKeyFromCode. The repeat flag becomes the
    // event's autorepeat, and the event is sent synchronously to the keyboard's receiver.
    QKeyEvent key(QEvent::KeyPress, qtKeyFromCode(action.keyCode), Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(keyReceiver(*form->widget()), &key);
}

} // namespace display
