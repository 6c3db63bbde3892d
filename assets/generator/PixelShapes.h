// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QRgb>
#include <QRect>

#include <cstdint>
#include <vector>

// Hard-edged pixel shapes and the canvas the character is built on. A pixel
// belongs to a shape when its centre lies inside it, so nothing is
// anti-aliased: every colour on the canvas is one chosen on purpose.
namespace assetgen {

class Mask
{
public:
    Mask(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool at(int x, int y) const;
    void set(int x, int y, bool on = true);

    void addDisc(QPointF centre, double radius);
    void addEllipse(QPointF centre, double rx, double ry);
    // A thick segment with round ends: the pixels within `radius` of it.
    void addCapsule(QPointF a, QPointF b, double radius);
    void addPolygon(const std::vector<QPointF> &points);
    void subtract(const Mask &other);
    void intersect(const Mask &other);

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_bits;
};

// A picture under construction: each pixel is empty or holds a colour.
class Canvas
{
public:
    Canvas(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool filled(int x, int y) const;
    QRgb at(int x, int y) const;
    void set(int x, int y, QRgb colour);
    QRect bounds() const; // of the filled pixels

    // Every empty pixel that touches a filled one side-on gets `colour`.
    void outline(QRgb colour);

private:
    int m_width;
    int m_height;
    std::vector<QRgb> m_pixels; // 0 marks an empty pixel
};

} // namespace assetgen
