// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <map>

namespace display {
class PictureBox;
}

namespace blit {

// Picture surfaces named by 32-bit handles, and the colour-keyed copy
// between them that the sprite blitter is written against.
//
// Whoever draws by handle creates one registry for its surfaces and drops
// it before them: a handle names a surface, not a copy of it. attach()
// names a picture surface's persistent buffer. A handle is never 0, and 0
// is never a surface; handles are never shared between registries.
class DeviceContexts
{
public:
    DeviceContexts();
    ~DeviceContexts();
    DeviceContexts(const DeviceContexts &) = delete;
    DeviceContexts &operator=(const DeviceContexts &) = delete;

    // The handle of a picture surface; attaching it again gives the same
    // handle. Drawing through it repaints the surface on screen.
    int attach(display::PictureBox &box);

    // The pixels behind a handle, nullptr for an unknown handle. Writing a
    // picture surface's pixels directly bypasses its repaint.
    QImage *image(int handle);
    const QImage *image(int handle) const;

    // Copies the width x height rectangle at (srcX, srcY) of the source to
    // (destX, destY) of the destination, except source pixels of the key
    // colour (0x00BBGGRR; the top byte is ignored) which leave the
    // destination as it was. Only the part inside the destination surface
    // is drawn; a rectangle lying wholly outside it is drawn as nothing and
    // still counts as a success.
    //
    // Result: 1 on success, 0 on failure, and nothing is drawn on failure.
    // It fails for an unknown handle, for a zero or negative width or
    // height (there is nothing to copy), for a source rectangle that is not
    // wholly inside the source surface (pixels that do not exist cannot be
    // copied, and drawing only part of the request would hide the caller's
    // mistake), and for a surface whose pixels someone has given another
    // format than RGB32 through image().
    //
    // Source and destination may be the same surface, even overlapping: the
    // copy reads the source as it was before the call.
    int TransparentBlt(int destDC, int destX, int destY, int width, int height,
                       int srcDC, int srcX, int srcY, int keyColour);

private:
    display::PictureBox *find(int handle) const;
    int newHandle();

    std::map<int, display::PictureBox *> m_surfaces;
    int m_lastHandle = 0;
};

} // namespace blit
