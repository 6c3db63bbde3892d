// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <string>

namespace display {

// A picture as a window holds it: pixels of a fixed size that nothing
// changes once loaded. Kept as 32-bit RGB without alpha, the form every
// raster operation of the layer works on.
class Picture
{
public:
    Picture() = default;
    explicit Picture(const QImage &image);

    // Decodes a picture embedded in the program (a ":/..." resource path).
    // Raises PictureError, naming the picture and the reason, when it is
    // missing or cannot be decoded; it says nothing itself.
    static Picture fromResource(const std::string &path);

    // The embedded picture as stored, alpha included (an icon keeps its
    // transparency). Raises PictureError as fromResource() does.
    static QImage decodeResource(const std::string &path);

    bool isNull() const { return m_image.isNull(); }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    const QImage &image() const { return m_image; }

private:
    QImage m_image;
};

} // namespace display
