// SPDX-License-Identifier: MIT
#include "KeyCodes.h"

#include <Qt>

namespace display {

namespace {

// One row of the lookup table: a Qt key number and the code it becomes.
struct KeyPair
{
    int qt;
    int code;
};

// Several Qt keys share a code: Backtab and Tab both give Tab, Enter and Return both give Return.
// Keys listed nowhere fall through to 0.
constexpr KeyPair namedKeys[] = {
    {Qt::Key_Backspace, Key::Back},   {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backtab, Key::Tab},      {Qt::Key_Return, Key::Return},
    {Qt::Key_Enter, Key::Return},     {Qt::Key_Shift, Key::Shift},
    {Qt::Key_Control, Key::Control},  {Qt::Key_Alt, Key::Menu},
    {Qt::Key_Pause, 19},              {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, Key::Escape},    {Qt::Key_Space, Key::Space},
    {Qt::Key_PageUp, 33},             {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},                {Qt::Key_Home, 36},
    {Qt::Key_Left, Key::Left},        {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},      {Qt::Key_Down, Key::Down},
    {Qt::Key_Print, 44},              {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},             {Qt::Key_Meta, 91},
    {Qt::Key_NumLock, 144},           {Qt::Key_ScrollLock, 145},
};

} // namespace

int keyCodeFromQt(int qtKey)
{
    // Letters and digits carry the same numbers in both worlds.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // Qt numbers F1 to F24 in a row, so F1 gives 112 and F12 gives 123.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    // A linear scan; the first pair with a matching Qt key wins.
    for (const KeyPair &pair : namedKeys) {
        if (pair.qt == qtKey)
            return pair.code;
    }
    // Any key not matched above yields 0.
    return 0;
}

// Only Shift, Control and Alt are kept; Shift with Control gives Shift|Ctrl, and any other
// modifier bit is dropped.
int shiftFromQt(unsigned qtModifiers)
{
    int shift = 0;
    if (qtModifiers & Qt::ShiftModifier)
        shift |= ShiftMask::Shift;
    if (qtModifiers & Qt::ControlModifier)
        shift |= ShiftMask::Ctrl;
    if (qtModifiers & Qt::AltModifier)
        shift |= ShiftMask::Alt;
    return shift;
}

} // namespace display
