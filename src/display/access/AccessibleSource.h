// SPDX-License-Identifier: MIT
#pragma once

namespace display {

// Where Qt's accessible interfaces of the display layer's widgets come
// from: a widget that describes itself (DescribedWidget) gets the
// interface its description asks for, which tells an assistive technology
// (a screen reader, through the desktop's accessibility bus) what it is
// called and what it holds.
//
// Qt asks for a widget's accessible interface only while an assistive
// technology is listening, and then once per widget. Until then nothing of
// this is built.
class AccessibleSource
{
public:
    // Lets Qt ask the widgets that describe themselves; installing it again
    // changes nothing. Done where the game is put together.
    static void installFactory();

    AccessibleSource() = delete;
};

} // namespace display
