// SPDX-License-Identifier: MIT
#include "play/PlayfieldRedraw.h"

#include "display/controls/PictureBox.h"
#include "display/core/DisplayError.h"
#include "display/pictures/ImageList.h"
#include "play/SpriteSet.h"

namespace play {

namespace {

// The recorded values are compared with the current ones by exact double equality, so even a
// fractional move counts as a change.
bool unchangedSinceLastRedraw(const SharedState &s)
{
    return s.xLastFrame == s.xFrame && s.xLastSet == s.xAnimSet && s.xLastX == s.xPosX
        && s.xLastY == s.xPosY;
}

} // namespace

void redrawPlayfield(SharedState &mShared, display::PictureBox &Picture1, const display::ImageListArray &iList)
{
    // A frame beyond the set is lowered before the comparison below: with a four-frame set, xFrame
    // 6 becomes 4, and if 4 was drawn last, nothing is redrawn. A set number that names no set
    // skips this step and leaves xFrame as it is.
    display::skipOnError([&] {
        const int count = spriteSet(iList, mShared.xAnimSet).count();
        if (mShared.xFrame > count)
            mShared.xFrame = count;
    });

    if (unchangedSinceLastRedraw(mShared))
        return;

    // A 100 by 100 square is copied from the playfield's own background at the old corner onto the
    // same place.
    display::skipOnError([&] {
        const auto x = static_cast<float>(mShared.xLastX);
        const auto y = static_cast<float>(mShared.xLastY);
        Picture1.paintPicture(Picture1.picture(), x, y,
                              {.x2 = x, .y2 = y, .width2 = RepairSquare, .height2 = RepairSquare,
                               .rop = display::RasterOp::SrcCopy});
    });

    // The record is written before the new frame is painted, so a later tick with the same state
    // returns early even if that paint was skipped.
    mShared.xLastSet = mShared.xAnimSet;
    mShared.xLastFrame = mShared.xFrame;
    mShared.xLastX = mShared.xPosX;
    mShared.xLastY = mShared.xPosY;

    display::skipOnError([&] {
        Picture1.paintPicture(spriteFrame(iList, mShared.xAnimSet, mShared.xFrame),
                              static_cast<float>(mShared.xPosX), static_cast<float>(mShared.xPosY),
                              {.rop = display::RasterOp::SrcAnd});
    });
}

} // namespace play
