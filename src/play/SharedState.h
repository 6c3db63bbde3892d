// SPDX-License-Identifier: MIT
#pragma once

namespace play {

// The module mShared: the eight play-state numbers that live for the whole
// run of the program, whether or not the play window is open. All start at 0.
struct SharedState
{
    double xPosX = 0; // left edge of the sprite box, playfield pixels
    double xPosY = 0; // top edge of the sprite box
    // The record of the last redraw: what the playfield shows.
    double xLastX = 0;
    double xLastY = 0;
    double xLastSet = 0;
    double xLastFrame = 0;
    double xFrame = 0;   // current frame of the current set, counted from 1
    double xAnimSet = 0; // current animation set: 0 standing, 2 rising, 3 falling, 4 running
};

} // namespace play
