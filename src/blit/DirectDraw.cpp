// SPDX-License-Identifier: MIT
#include "blit/DirectDraw.h"

#include "blit/DeviceContexts.h"
#include "blit/OverflowError.h"

#include <string>

namespace blit {

// The overflow checks stand for 32-bit arithmetic only where int is 32 bits.
static_assert(sizeof(int) == 4);

namespace {

// Every sum and difference of the blitter goes through these two: a result
// outside the 32-bit range stops the operation where it stands.
int plus(int a, int b)
{
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw OverflowError("the sum " + std::to_string(a) + " + " + std::to_string(b)
                            + " is outside the 32-bit range");
    return sum;
}

int minus(int a, int b)
{
    int difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        throw OverflowError("the difference " + std::to_string(a) + " - " + std::to_string(b)
                            + " is outside the 32-bit range");
    return difference;
}

// One axis of the clip: cut at the far edge if the span passes it, else at
// the near edge if it starts before 0. clip 0 leaves the span alone.
void clipSpan(int &destPos, int &size, int &srcPos, int clip)
{
    if (clip == 0)
        return;
    if (plus(destPos, size) > clip) {
        size = minus(clip, destPos);
    } else if (destPos < 0) {
        srcPos = minus(srcPos, destPos);
        size = plus(size, destPos);
        destPos = 0;
    }
}

// The sprite's left (top) edge from its anchor point.
int nearEdge(int anchorPos, int anchor, int size)
{
    return minus(anchorPos, anchor == DirectDraw::AnchorCentre ? size / 2 : anchor);
}

} // namespace

DirectDraw::DirectDraw(DeviceContexts &contexts)
    : m_contexts(contexts)
{
}

int DirectDraw::ClippedTransparentBlt(int destDC, int destX, int destY, int width, int height,
                                      int srcDC, int srcX, int srcY, int keyColour,
                                      int clipWidth, int clipHeight)
{
    clipSpan(destX, width, srcX, clipWidth);
    clipSpan(destY, height, srcY, clipHeight);
    return m_contexts.TransparentBlt(destDC, destX, destY, width, height, srcDC, srcX, srcY, keyColour);
}

void DirectDraw::DrawSpriteAt(int destDC, int srcDC, int x, int y, int width, int height,
                              int clipWidth, int clipHeight, std::int16_t wrap,
                              int anchorX, int anchorY)
{
    const auto draw = [&](int atX, int atY) {
        ClippedTransparentBlt(destDC, atX, atY, width, height, srcDC, 0, 0, SpriteKeyColour,
                              clipWidth, clipHeight);
    };
    // Widened with its sign, so -1 has every bit of both sizes set.
    const int wrapBits = wrap;

    x = nearEdge(x, anchorX, width);
    y = nearEdge(y, anchorY, height);

    // The copies look at the left and top edges alone: a sprite still
    // starting inside the surface is only cut at the far edge.
    if ((clipWidth & wrapBits) != 0) {
        if (x < 0)
            draw(plus(x, clipWidth), y);
        else if (x >= clipWidth)
            draw(minus(x, clipWidth), y);
    }
    if ((clipHeight & wrapBits) != 0) {
        if (y < 0)
            draw(x, plus(y, clipHeight));
        else if (y >= clipHeight)
            draw(x, minus(y, clipHeight));
    }
    draw(x, y);
}

} // namespace blit
