// SPDX-License-Identifier: MIT
#include "PixelShapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Projects p onto the line through a and b and clamps the parameter t to 0..1, so past either end
// the nearest point is that endpoint. A zero-length segment gives t = 0, the distance to a.
// Example: a (0,0), b (4,0), p (6,3) gives t = 24 / 16 = 1.5, clamped to 1, so d = (2,3) and the
// distance is about 3.61.
double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    double t = lengthSquared > 0 ? QPointF::dotProduct(p - a, ab) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Every shape test samples a pixel at its centre, never at its corner.
QPointF pixelCentre(int x, int y)
{
    return {x + 0.5, y + 0.5};
}

} // namespace

// All bits start clear. The sizes are widened before multiplying, so the product is not computed
// in int.
Mask::Mask(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_bits(static_cast<size_t>(width) * static_cast<size_t>(height), 0)
{
}

bool Mask::at(int x, int y) const
{
    // Reads outside the mask count as clear, so neighbour probes and subtract or intersect against
    // a smaller mask need no bounds checks.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    return m_bits[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] != 0;
}

void Mask::set(int x, int y, bool on)
{
    // Writes outside the mask are dropped, so shapes may run off its edges.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_bits[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] = on ? 1 : 0;
}

void Mask::addDisc(QPointF centre, double radius)
{
    addEllipse(centre, radius, radius);
}

// Scans the bounding box, padded a pixel each way, and keeps the centres inside the normalised
// ellipse. With centre (5,5) and both radii 2, pixel (6,5) gives 0.75² + 0.25² = 0.625 and is set;
// pixel (6,6) gives 1.125 and is not. Pixels are only ever added, never cleared.
void Mask::addEllipse(QPointF centre, double rx, double ry)
{
    const int x0 = static_cast<int>(std::floor(centre.x() - rx - 1));
    const int x1 = static_cast<int>(std::ceil(centre.x() + rx + 1));
    const int y0 = static_cast<int>(std::floor(centre.y() - ry - 1));
    const int y1 = static_cast<int>(std::ceil(centre.y() + ry + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double dx = (x + 0.5 - centre.x()) / rx;
            const double dy = (y + 0.5 - centre.y()) / ry;
            if (dx * dx + dy * dy <= 1.0)
                set(x, y);
        }
}

void Mask::addCapsule(QPointF a, QPointF b, double radius)
{
    const int x0 = static_cast<int>(std::floor(std::min(a.x(), b.x()) - radius - 1));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x(), b.x()) + radius + 1));
    const int y0 = static_cast<int>(std::floor(std::min(a.y(), b.y()) - radius - 1));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y(), b.y()) + radius + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (distanceToSegment(pixelCentre(x, y), a, b) <= radius)
                set(x, y);
}

// Even-odd test: a ray runs rightwards from each pixel centre, and each crossing of an edge flips
// inside. j trails i, so the last point joins back to the first. An edge only counts when it
// straddles the centre's y, so its two y values differ and the division is never by zero.
void Mask::addPolygon(const std::vector<QPointF> &points)
{
    if (points.size() < 3)
        return;
    double minX = points[0].x(), maxX = minX, minY = points[0].y(), maxY = minY;
    for (const QPointF &p : points) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y)
        for (int x = static_cast<int>(std::floor(minX)); x <= static_cast<int>(std::ceil(maxX)); ++x) {
            const QPointF p = pixelCentre(x, y);
            bool inside = false;
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const QPointF &pi = points[i];
                const QPointF &pj = points[j];
                if ((pi.y() > p.y()) != (pj.y() > p.y())
                    && p.x() < (pj.x() - pi.x()) * (p.y() - pi.y()) / (pj.y() - pi.y()) + pi.x())
                    inside = !inside;
            }
            if (inside)
                set(x, y);
        }
}

// Walks this mask's own area, so pixels beyond other's size stay as they are.
void Mask::subtract(const Mask &other)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (other.at(x, y))
                set(x, y, false);
}

void Mask::intersect(const Mask &other)
{
    // Unlike subtract, pixels beyond other's size are cleared, because other reads them as clear.
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (!other.at(x, y))
                set(x, y, false);
}

Canvas::Canvas(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0)
{
}

bool Canvas::filled(int x, int y) const
{
    return at(x, y) != 0;
}

QRgb Canvas::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

void Canvas::set(int x, int y, QRgb colour)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] = colour;
}

// An empty canvas gives a null QRect.
QRect Canvas::bounds() const
{
    QRect box;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (filled(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The edge pixels are collected before any is painted. Otherwise a freshly outlined pixel would
// count as filled, and the outline would spread across the whole canvas in a single pass.
void Canvas::outline(QRgb colour)
{
    std::vector<std::pair<int, int>> edge;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (!filled(x, y)
                && (filled(x - 1, y) || filled(x + 1, y) || filled(x, y - 1) || filled(x, y + 1)))
                edge.emplace_back(x, y);
    for (const auto &[x, y] : edge)
        set(x, y, colour);
}

} // namespace assetgen
