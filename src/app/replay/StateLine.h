// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace replay {

// What a `state` command prints: the twelve numbers of the play state and
// what the player can see of both windows, on one line of name=value pairs
// in a fixed order, so two runs can be compared line by line.
struct StateLine
{
    // mShared
    double xPosX = 0;
    double xPosY = 0;
    double xLastX = 0;
    double xLastY = 0;
    double xLastSet = 0;
    double xLastFrame = 0;
    double xFrame = 0;
    double xAnimSet = 0;
    // the play window's own
    double xVelY = 0;
    double xVelX = 0;
    double xFrameStep = 0;
    double xStamina = 0;

    std::string caption; // the play window's; empty while it is not open
    int xMenuSelect = 0;
    double cursorTop = 0; // pixels
    bool menuMinimized = false;
    bool playOpen = false;
    enum class Focus { None, Picture1, pBar } focus = Focus::None;
    double scaleWidth = 0; // the playfield's, pixels
    double scaleHeight = 0;
    int beeps = 0;
    int paints = 0;

    std::string format() const;
};

// The shortest decimal that reads back as the same double: 0.1 stays
// "0.1", 0.30000000000000004 keeps all its digits, whole numbers have no
// point, and a negative zero keeps its sign.
std::string shortestDecimal(double value);

} // namespace replay
