// SPDX-License-Identifier: MIT
#include "DeviceContexts.h"

#include "display/PictureBox.h"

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
        // A new surface may live where a gone one lived: that handle is dead.
        if (surface.box == &box && !surface.boxAlive.expired())
            return handle;
    }
    const int handle = newHandle();
    if (handle != 0) {
        m_surfaces[handle].box = &box;
        m_surfaces[handle].boxAlive = box.lifetime();
    }
    return handle;
}

DeviceContexts::Surface *DeviceContexts::find(int handle)
{
    const auto found = m_surfaces.find(handle);
    if (found == m_surfaces.end())
        return nullptr;
    Surface &surface = found->second;
    if (surface.box && surface.boxAlive.expired())
        return nullptr;
    return &surface;
}

const DeviceContexts::Surface *DeviceContexts::find(int handle) const
{
    return const_cast<DeviceContexts *>(this)->find(handle);
}

int DeviceContexts::createMemorySurface(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    QImage pixels(width, height, QImage::Format_RGB32);
    if (pixels.isNull())
        return 0;
    pixels.fill(Qt::black);
    const int handle = newHandle();
    if (handle != 0)
        m_surfaces[handle].memory = std::move(pixels);
    return handle;
}

bool DeviceContexts::release(int handle)
{
    return m_surfaces.erase(handle) > 0;
}

// A picture surface may replace its buffer when it is resized, so the
// buffer is looked up at every use rather than kept.
QImage &DeviceContexts::pixels(Surface &surface)
{
    return surface.box ? surface.box->buffer() : surface.memory;
}

QImage *DeviceContexts::image(int handle)
{
    Surface *surface = find(handle);
    return surface ? &pixels(*surface) : nullptr;
}

const QImage *DeviceContexts::image(int handle) const
{
    return const_cast<DeviceContexts *>(this)->image(handle);
}

int DeviceContexts::TransparentBlt(int destDC, int destX, int destY, int destWidth, int destHeight,
                                   int srcDC, int srcX, int srcY, int srcWidth, int srcHeight,
                                   int keyColour)
{
    Surface *destination = find(destDC);
    const QImage *src = image(srcDC);
    if (!destination || !src)
        return 0;
    QImage *dest = &pixels(*destination);
    if (destWidth <= 0 || destHeight <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return 0;

    // Edges are worked out in 64 bits: a rectangle may reach past the ends
    // of the 32-bit range.
    using Wide = std::int64_t;
    if (srcX < 0 || srcY < 0 || Wide{srcX} + srcWidth > src->width()
        || Wide{srcY} + srcHeight > src->height())
        return 0;

    const Wide left = std::max<Wide>(destX, 0);
    const Wide top = std::max<Wide>(destY, 0);
    const Wide right = std::min<Wide>(Wide{destX} + destWidth, dest->width());
    const Wide bottom = std::min<Wide>(Wide{destY} + destHeight, dest->height());
    if (left >= right || top >= bottom)
        return 1;

    // A second reference to the source pixels: should the destination be
    // the same surface, writing to it detaches it, and this copy still
    // holds the pixels as they were before the call. Both sides are read
    // and written as 0xAARRGGBB words, so another format is converted
    // first (an RGB32 source is shared, not copied).
    const QImage source = src->convertToFormat(QImage::Format_RGB32);
    if (dest->format() != QImage::Format_RGB32)
        dest->convertTo(QImage::Format_RGB32);
    const auto key = static_cast<std::uint32_t>(keyColour);
    const QRgb keyRgb = qRgb(key & 0xFF, (key >> 8) & 0xFF, (key >> 16) & 0xFF) & RGB_MASK;

    // Each destination pixel takes the source pixel at the same fraction of
    // the rectangle; without stretching that is a plain offset, worked out
    // once per row rather than divided out per pixel.
    const bool stretched = srcWidth != destWidth || srcHeight != destHeight;
    const auto sourceIndex = [](Wide pos, Wide destPos, Wide srcPos, Wide srcSize, Wide destSize) {
        return srcPos + (pos - destPos) * srcSize / destSize;
    };
    for (Wide y = top; y < bottom; ++y) {
        const Wide sy = sourceIndex(y, destY, srcY, srcHeight, destHeight);
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(static_cast<int>(sy)));
        auto *to = reinterpret_cast<QRgb *>(dest->scanLine(static_cast<int>(y)));
        if (stretched) {
            for (Wide x = left; x < right; ++x) {
                const QRgb pixel = from[sourceIndex(x, destX, srcX, srcWidth, destWidth)];
                if ((pixel & RGB_MASK) != keyRgb)
                    to[x] = pixel;
            }
            continue;
        }
        const QRgb *fromLeft = from + (srcX + (left - destX));
        for (Wide x = 0; x < right - left; ++x) {
            const QRgb pixel = fromLeft[x];
            if ((pixel & RGB_MASK) != keyRgb)
                to[left + x] = pixel;
        }
    }

    if (destination->box) {
        destination->box->bufferChanged(QRect(static_cast<int>(left), static_cast<int>(top),
                                               static_cast<int>(right - left),
                                               static_cast<int>(bottom - top)));
    }
    return 1;
}

} // namespace blit
