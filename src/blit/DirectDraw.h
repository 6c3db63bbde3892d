// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <limits>

namespace blit {

class DeviceContexts;

// Colour-keyed sprite drawing with clipping and wrap-around, onto surfaces
// named by handles of a DeviceContexts.
//
// ClippedTransparentBlt cuts a rectangle to the destination's size and
// copies it with a transparent colour; DrawSpriteAt places a whole sprite by
// an anchor point, magenta being transparent, and may add one copy shifted by
// the surface's width and one shifted by its height. Both do their sums and
// differences in 32-bit signed integers and raise OverflowError when one
// overflows; draws already made stay. Every drawing goes through
// DeviceContexts::TransparentBlt and nothing else.
class DirectDraw
{
public:
    // In anchorX or anchorY: the anchor is the sprite's centre, half its
    // width or height truncated toward zero.
    static constexpr int AnchorCentre = std::numeric_limits<int>::min();
    // DrawSpriteAt's transparent colour, 0x00BBGGRR: magenta.
    static constexpr int SpriteKeyColour = 0xFF00FF;

    explicit DirectDraw(DeviceContexts &contexts);

    // Copies the width x height rectangle at (srcX, srcY) of srcDC to
    // (destX, destY) of destDC, source pixels of keyColour left out.
    // clipWidth and clipHeight are the destination's size; 0 switches
    // clipping off on that axis. Each axis is cut at most once, the far edge
    // first: a rectangle overhanging both edges is cut at the far one only
    // and the destination surface leaves out the rest. Returns the result of
    // TransparentBlt: nonzero on success, 0 on failure.
    int ClippedTransparentBlt(int destDC, int destX, int destY, int width, int height,
                              int srcDC, int srcX, int srcY, int keyColour,
                              int clipWidth, int clipHeight);

    // Draws the width x height sprite at (0, 0) of srcDC with its anchor
    // point (anchorX, anchorY from its top-left corner) at (x, y). wrap is
    // tested bit by bit against clipWidth and clipHeight; where an axis
    // wraps and the sprite's left (top) edge lies outside the surface, a
    // copy shifted by the surface's size is drawn first. Order: the
    // horizontal copy, the vertical copy, the sprite in place; never a
    // diagonal copy. Failed copies are not reported.
    void DrawSpriteAt(int destDC, int srcDC, int x, int y, int width, int height,
                      int clipWidth, int clipHeight, std::int16_t wrap, int anchorX, int anchorY);

private:
    DeviceContexts &m_contexts;
};

} // namespace blit
