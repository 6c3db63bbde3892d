// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;

namespace display {

// A widget of the display layer that tells an assistive technology (a
// screen reader, through the desktop's accessibility bus) more than Qt can
// guess from a plain widget: what it is called and what it holds.
//
// Qt asks for a widget's accessible interface only while an assistive
// technology is listening, and then once per widget: the factory that
// installFactory() puts in place passes the question on to the widget
// itself. Until then nothing of this is built.
class AccessibleSource
{
public:
    // Lets Qt ask the widgets that are AccessibleSources; installing it
    // again changes nothing.
    static void installFactory();

    // A new interface that Qt's accessibility cache will own, or nullptr to
    // leave the widget to Qt's own interface.
    virtual QAccessibleInterface *makeAccessibleInterface() = 0;

protected:
    AccessibleSource() = default;
    ~AccessibleSource() = default;
    AccessibleSource(const AccessibleSource &) = delete;
    AccessibleSource &operator=(const AccessibleSource &) = delete;
};

} // namespace display
