// SPDX-License-Identifier: MIT
#include "display/core/KeyCodes.h"

#include <Qt>

namespace display {

namespace {

// One row of the lookup table: a Qt key value and the game's key code for it.
struct KeyPair
{
    int qt;
    int code;
};

// Some codes have more than one Qt key: Backtab and Tab both give Tab, so Shift+Tab reaches a
// handler as Tab, with its Shift bit taken from the modifiers.
constexpr KeyPair namedKeys[] = {
    {Qt::Key_Backspace, Key::Back},     {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backtab, Key::Tab},        {Qt::Key_Return, Key::Return},
    {Qt::Key_Enter, Key::Return},       {Qt::Key_Shift, Key::Shift},
    {Qt::Key_Control, Key::Control},    {Qt::Key_Alt, Key::Menu},
    {Qt::Key_Pause, Key::Pause},        {Qt::Key_CapsLock, Key::CapsLock},
    {Qt::Key_Escape, Key::Escape},      {Qt::Key_Space, Key::Space},
    {Qt::Key_PageUp, Key::PageUp},      {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_End, Key::End},            {Qt::Key_Home, Key::Home},
    {Qt::Key_Left, Key::Left},          {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},        {Qt::Key_Down, Key::Down},
    {Qt::Key_Print, Key::PrintScreen},  {Qt::Key_Insert, Key::Insert},
    {Qt::Key_Delete, Key::Delete},      {Qt::Key_Meta, Key::Meta},
    {Qt::Key_NumLock, Key::NumLock},    {Qt::Key_ScrollLock, Key::ScrollLock},
};

} // namespace

int keyCodeFromQt(int qtKey)
{
    // Letters and digits carry the same numbers in both worlds.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    // Function keys run one by one in both numberings, so one offset maps them all: Qt::Key_F5
    // gives Key::F1 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return Key::F1 + (qtKey - Qt::Key_F1);
    for (const KeyPair &pair : namedKeys) {
        if (pair.qt == qtKey)
            return pair.code;
    }
    // A key in neither range nor the table, such as a comma, gives 0.
    return 0;
}

int qtKeyFromCode(int keyCode)
{
    // Qt's values for letters and digits are their capitals' ASCII codes, the same numbers the
    // game uses, so a code in these ranges is returned unchanged.
    if ((keyCode >= Qt::Key_A && keyCode <= Qt::Key_Z) || (keyCode >= Qt::Key_0 && keyCode <= Qt::Key_9))
        return keyCode;
    // The bound is F1 + 24: codes 112 to 135 are F1 to F24, and 136 and up fall through to the
    // table.
    if (keyCode >= Key::F1 && keyCode < Key::F1 + (Qt::Key_F24 - Qt::Key_F1) + 1)
        return Qt::Key_F1 + (keyCode - Key::F1);
    // The first Qt key of a code is its own (Return, not Enter).
    for (const KeyPair &pair : namedKeys) {
        if (pair.code == keyCode)
            return pair.qt;
    }
    return 0;
}

// Only Shift, Control and Alt are kept; any other modifier bit is dropped. Ctrl with Shift gives 1
// | 2 = 3.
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
