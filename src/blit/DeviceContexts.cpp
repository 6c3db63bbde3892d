// SPDX-License-Identifier: MIT
#include "blit/DeviceContexts.h"

#include "display/controls/PictureBox.h"

#include <QRect>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace blit {

DeviceContexts::DeviceContexts() = default;
DeviceContexts::~DeviceContexts() = default;

int DeviceContexts::newHandle()
{
    if (m_lastHandle == std::numeric_limits<int>::max())
        return 0;
    return ++m_lastHandle;
}

int DeviceContexts::attach(display::PictureBox &box)
{
    for (const auto &[handle, surface] : m_surfaces) {
        if (surface == &box)
            return handle;
    }
    const int handle = newHandle();
    if (handle != 0)
        m_surfaces[handle] = &box;
    return handle;
}

display::PictureBox *DeviceContexts::find(int handle) const
{
    const auto found = m_surfaces.find(handle);
    return found == m_surfaces.end() ? nullptr : found->second;
}

// A picture surface may replace its buffer when it is resized, so the
// buffer is looked up at every use rather than kept.
QImage *DeviceContexts::image(int handle)
{
    display::PictureBox *box = find(handle);
    return box ? &box->buffer() : nullptr;
}

const QImage *DeviceContexts::image(int handle) const
{
    const display::PictureBox *box = find(handle);
    return box ? &box->buffer() : nullptr;
}

int DeviceContexts::TransparentBlt(int destDC, int destX, int destY, int width, int height,
                                   int srcDC, int srcX, int srcY, int keyColour)
{
    display::PictureBox *destination = find(destDC);
    const QImage *src = image(srcDC);
    if (!destination || !src || width <= 0 || height <= 0)
        return 0;
    QImage &dest = destination->buffer();
    // Both sides are read and written as 0xffRRGGBB words.
    if (src->format() != QImage::Format_RGB32 || dest.format() != QImage::Format_RGB32)
        return 0;

    // Edges are worked out in 64 bits: a rectangle may reach past the ends
    // of the 32-bit range.
    using Wide = std::int64_t;
    if (srcX < 0 || srcY < 0 || Wide{srcX} + width > src->width() || Wide{srcY} + height > src->height())
        return 0;

    const Wide left = std::max<Wide>(destX, 0);
    const Wide top = std::max<Wide>(destY, 0);
    const Wide right = std::min<Wide>(Wide{destX} + width, dest.width());
    const Wide bottom = std::min<Wide>(Wide{destY} + height, dest.height());
    if (left >= right || top >= bottom)
        return 1;

    // A second reference to the source pixels: should the destination be
    // the same surface, writing to it detaches it, and this copy still
    // holds the pixels as they were before the call.
    const QImage source = *src;
    const auto key = static_cast<std::uint32_t>(keyColour);
    const QRgb keyRgb = qRgb(key & 0xFF, (key >> 8) & 0xFF, (key >> 16) & 0xFF) & RGB_MASK;

    for (Wide y = top; y < bottom; ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(static_cast<int>(srcY + (y - destY))))
                         + (srcX + (left - destX));
        auto *to = reinterpret_cast<QRgb *>(dest.scanLine(static_cast<int>(y))) + left;
        for (Wide x = 0; x < right - left; ++x) {
            if ((from[x] & RGB_MASK) != keyRgb)
                to[x] = from[x];
        }
    }

    destination->bufferChanged(QRect(static_cast<int>(left), static_cast<int>(top),
                                     static_cast<int>(right - left), static_cast<int>(bottom - top)));
    return 1;
}

} // namespace blit
