// SPDX-License-Identifier: MIT
#include "display/pads/PadMapping.h"

#include "display/core/KeyCodes.h"

namespace display {

namespace {

// In a choosing window both the d-pad and the stick move up and down, and A or Start confirms.
// Left, right, B, Back and the rest fall to the empty action.
PadAction chooseAction(PadInput input)
{
    switch (input) {
    case PadInput::DpadUp:
    case PadInput::StickUp:
        return {Key::Up};
    case PadInput::DpadDown:
    case PadInput::StickDown:
        return {Key::Down};
    case PadInput::A:
    case PadInput::Start:
        return {Key::Return};
    default:
        return {};
    }
}

// StickUp, StickDown and Start reach the default and mean nothing here.
PadAction playAction(PadInput input)
{
    switch (input) {
    case PadInput::DpadLeft:
    case PadInput::StickLeft:
        return {Key::Left};
    case PadInput::DpadRight:
    case PadInput::StickRight:
        return {Key::Right};
    case PadInput::DpadUp:
    case PadInput::A:
        return {Key::Up};
    case PadInput::B:
    case PadInput::Back:
        // No key code, but closesWindow is set, so none() is false even though no key is sent.
        return {0, true};
    default:
        return {};
    }
}

} // namespace

PadAction padAction(PadRole role, PadInput input)
{
    // Any role other than Choose is played on.
    return role == PadRole::Choose ? chooseAction(input) : playAction(input);
}

} // namespace display
