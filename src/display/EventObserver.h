// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

namespace display {

class Form;
class PictureBox;
class Timer;

// Sees the events that reach the game's windows, where they enter the
// game, just before their handlers run: whoever watches a session (the
// recorder, the scripted driver's state line) learns what happened in the
// order the game handled it,
// without the game knowing it is watched. A Platform holds at most one.
//
//   keyDown       a key-down with the game's code and shift bits, for the
//                 control that has the focus (nullptr: the window itself);
//                 Tab included, which moves the focus instead of reaching
//                 a handler
//   timerEvent    a Timer event that is raised
//   resized       the window's client area has a new size (pixels)
//   focusClicked  a click moved the focus to a control
//   closed        the user closes the window (its Unload handler follows)
//
// and, from inside the handlers, what they do to the windows:
//
//   painted       a PaintPicture changed a surface's buffer
class EventObserver
{
public:
    virtual ~EventObserver() = default;
    virtual void keyDown(const Form &form, const PictureBox *control, int keyCode, int shift) = 0;
    virtual void timerEvent(const Form &form, const Timer &timer) = 0;
    virtual void resized(const Form &form, QSize clientSize) = 0;
    virtual void focusClicked(const Form &form, const PictureBox &control) = 0;
    virtual void closed(const Form &form) = 0;
    virtual void painted(const Form &form, const PictureBox &control) = 0;
};

} // namespace display
