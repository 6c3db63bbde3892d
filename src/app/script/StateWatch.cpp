// SPDX-License-Identifier: MIT
#include "app/script/StateWatch.h"

#include "display/controls/ImageControl.h"
#include "display/controls/PictureBox.h"
#include "menu/Window.h"
#include "play/Level.h"
#include "play/SharedState.h"

namespace replay {

namespace {

// Builds a StateLine from the running game. read() copies the shared state, then the level's state
// when a level exists, then the menu window's values. It takes the caption, the focus and the live
// playfield size only while the play window is loaded. note() keeps the last playfield size so
// that read() can still show it after the window closes. painted() counts each paint of Picture1
// on any play::Level.
bool playOpen(const menu::Window &window)
{
    return window.level() && window.level()->isLoaded();
}

} // namespace

void StateWatch::note(const menu::Window &window)
{
    if (playOpen(window)) {
        const display::PictureBox *field = window.level()->Picture1();
        m_scaleWidth = field->scaleWidth();
        m_scaleHeight = field->scaleHeight();
    }
}

// Only the playfield is counted: every opening's, as it goes with its window.
void StateWatch::painted(const display::Form &form, const display::PictureBox &control)
{
    // The cast skips every form that is not a Level, so paints of other forms are not counted.
    const auto *level = dynamic_cast<const play::Level *>(&form);
    if (level && &control == level->Picture1())
        ++m_paints;
}

StateLine StateWatch::read(int beeps, const play::SharedState &mShared, const menu::Window &window) const
{
    StateLine s;
    static_cast<play::SharedState &>(s) = mShared;
    // A level can exist without being loaded; its state is copied all the same.
    if (const play::Level *l = window.level())
        static_cast<play::LevelState &>(s) = l->state();
    s.xMenuSelect = window.xMenuSelect();
    // Without a cursor, cursorTop keeps its default of 0.
    if (const display::ImageControl *cursor = window.iCursor())
        s.cursorTop = cursor->top();
    s.menuMinimized = window.windowState() == display::WindowState::Minimized;
    s.playOpen = playOpen(window);
    s.scaleWidth = m_scaleWidth;
    s.scaleHeight = m_scaleHeight;
    s.beeps = beeps;
    s.paints = m_paints;
    if (s.playOpen) {
        const play::Level &l = *window.level();
        s.caption = l.caption();
        if (l.Picture1()->hasFocus())
            s.focus = StateLine::Focus::Picture1;
        else if (l.pBar()->hasFocus())
            s.focus = StateLine::Focus::pBar;
        // The physics tick reads the size afresh; so does the state line.
        s.scaleWidth = l.Picture1()->scaleWidth();
        s.scaleHeight = l.Picture1()->scaleHeight();
    }
    return s;
}

} // namespace replay
