// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <string>

namespace display {

// A picture as a window holds it: pixels of a fixed size that nothing
// changes once loaded, without alpha. Kept in the least memory that holds
// them exactly: a picture of at most 256 colours (every picture the game
// ships) as 8-bit indices into its colour table, a quarter of 32-bit RGB,
// any other as 32-bit RGB. Either way a pixel reads as the same opaque
// colour (QImage::pixel()); the raster operations read both forms.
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
    // Format_Indexed8 (opaque colours) or Format_RGB32.
    const QImage &image() const { return m_image; }

private:
    QImage m_image;
};

} // namespace display
