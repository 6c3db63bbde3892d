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
// order the game handled it, without the game knowing it is watched. A
// Platform holds at most one. Each event is ignored unless an observer
// says otherwise.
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
    virtual void keyDown(const Form &, const PictureBox *, int /*keyCode*/, int /*shift*/) {}
    virtual void timerEvent(const Form &, const Timer &) {}
    virtual void resized(const Form &, QSize /*clientSize*/) {}
    virtual void focusClicked(const Form &, const PictureBox &) {}
    virtual void closed(const Form &) {}
    virtual void painted(const Form &, const PictureBox &) {}
};

} // namespace display
