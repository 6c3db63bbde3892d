// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace display {

// Whether the kernel knows an input device that could be a game pad: one
// with the buttons only joysticks and pads have. The pads' library is
// loaded only once there is one, since it and the libraries it brings cost
// the game memory on every machine without a pad.
//
// `inputClass` is the folder of the kernel's input devices
// (/sys/class/input); each device there tells its buttons in
// capabilities/key. A folder that cannot be read holds no pad.
bool padPluggedIn(const std::string &inputClass = "/sys/class/input");

// Whether a device's button mask, as the kernel writes it in
// capabilities/key (hexadecimal words, the highest first), holds a
// joystick's or a pad's button. A mask that cannot be read holds none.
bool hasPadButtons(std::string_view keyMask);

} // namespace display
