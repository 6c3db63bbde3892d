// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <map>
#include <memory>

namespace display {
class PictureBox;
}

namespace blit {

// Drawing surfaces named by 32-bit handles, and the colour-keyed copy
// between them that the sprite blitter is written against.
//
// Whoever draws by handle creates one registry and keeps it for as long as
// its handles are in use; handles are never shared between registries.
// attach() names a picture surface's persistent buffer; once the surface is
// gone its handle names nothing, as if it had been released.
// createMemorySurface() makes an off-screen surface that the registry owns
// until release(). A handle is never 0, and 0 is never a surface.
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

    // A new off-screen RGB32 surface, black to begin with; 0 when the size
    // is not positive.
    int createMemorySurface(int width, int height);

    // Forgets the handle; a memory surface goes with it. False when the
    // handle names no surface.
    bool release(int handle);

    // The pixels behind a handle, nullptr for an unknown handle. Writing a
    // picture surface's pixels directly bypasses its repaint.
    QImage *image(int handle);
    const QImage *image(int handle) const;

    // Copies the source rectangle onto the destination rectangle, except
    // source pixels of the key colour (0x00BBGGRR; the top byte is ignored)
    // which leave the destination as it was. Only the part inside the
    // destination surface is drawn; a rectangle lying wholly outside it is
    // drawn as nothing and still counts as a success.
    //
    // When the two rectangles differ in size the source is stretched or
    // shrunk: each destination pixel takes the source pixel at the same
    // fraction of the rectangle, rounded down (nearest neighbour).
    //
    // Result: 1 on success, 0 on failure, and nothing is drawn on failure.
    // It fails for an unknown handle, for a zero or negative width or height
    // of either rectangle (there is nothing to copy), and for a source
    // rectangle that is not wholly inside the source surface: pixels that
    // do not exist cannot be copied, and drawing only part of the request
    // would hide the caller's mistake.
    //
    // Source and destination may be the same surface, even overlapping: the
    // copy reads the source as it was before the call.
    //
    // Surfaces are RGB32; a surface that a caller has given another format
    // through image() is converted to RGB32 when it is drawn on.
    int TransparentBlt(int destDC, int destX, int destY, int destWidth, int destHeight,
                       int srcDC, int srcX, int srcY, int srcWidth, int srcHeight,
                       int keyColour);

private:
    struct Surface
    {
        display::PictureBox *box = nullptr;        // set for a picture surface
        std::weak_ptr<const void> boxAlive; // expires with that surface
        QImage memory;                    // a memory surface's pixels
    };

    // The surface behind a handle, nullptr when there is none or its
    // picture surface has gone.
    Surface *find(int handle);
    const Surface *find(int handle) const;
    static QImage &pixels(Surface &surface);

    int newHandle();

    std::map<int, Surface> m_surfaces;
    int m_lastHandle = 0;
};

} // namespace blit
