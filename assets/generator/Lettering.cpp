// SPDX-License-Identifier: MIT
#include "Lettering.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace assetgen::lettering {

// Turns text into hard-edged pixel masks in two ways. Font outlines go through textPath, can be
// distorted by handLettered, and are then pixelated by fitToBox, which renders with render and
// measures the result with bounds. The built-in eight-row glyph table goes through glyphFor,
// smallText and smallTextWidth, and pixelText doubles it with rounded diagonals. grown and bounds
// are helpers that both routes and their callers share.
QString fontFile(const char *name)
{
    const QString path = QStringLiteral("/usr/share/fonts/truetype/dejavu/") + QString::fromLatin1(name);
    // The fonts live only in this fixed directory, so a missing file stops generation at once with
    // the package to install.
    if (!QFile::exists(path))
        throw std::runtime_error("font " + path.toStdString() + " is missing: install fonts-dejavu-core");
    return path;
}

QPainterPath textPath(const QString &fontPath, const QString &text, double pixelSize)
{
    const QRawFont font(fontPath, pixelSize, QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::runtime_error("cannot read font " + fontPath.toStdString());
    // Each glyph is placed at the sum of the advances of the glyphs before it, starting at the
    // origin on the baseline.
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QPainterPath path;
    QPointF pen(0, 0);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    return path;
}

QPainterPath handLettered(const QPainterPath &path, double slant, double wave, double ripple)
{
    // The distortions scale with the whole outline's height, so the same parameters give the same
    // look at any pixel size.
    const double height = path.boundingRect().height();
    QPainterPath out;
    out.setFillRule(Qt::WindingFill);
    for (const QPolygonF &polygon : path.toSubpathPolygons()) {
        QPolygonF moved;
        for (const QPointF &p : polygon) {
            // This is a shear. Points above the baseline have negative y, so they move right. With
            // slant 0.16, a point at y = -70 shifts right by 11.2.
            const double x = p.x() - p.y() * slant;
            // The slow wave has a wavelength of 2π·1.6 times the height, so a word rises and falls
            // gently along its length. The ripple adds a faster sine in x and y.
            const double y = p.y() + wave * height * std::sin(p.x() / (1.6 * height))
                             + ripple * height * std::sin(p.x() * 0.9 / height * 7.0 + p.y() / height * 3.0);
            moved << QPointF(x + ripple * height * std::cos(p.y() / height * 9.0), y);
        }
        // Every subpath is rebuilt as a closed polygon. Winding fill keeps overlapping contours of
        // the distorted glyphs filled.
        out.addPolygon(moved);
        out.closeSubpath();
    }
    return out;
}

namespace {

Mask render(const QPainterPath &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        // Antialiasing is off, so each pixel is either fully white or black. The red-channel test
        // then just reads which pixels the path covered.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPath(path);
    }
    Mask mask(size.width(), size.height());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (qRed(image.pixel(x, y)) > 127)
                mask.set(x, y);
    return mask;
}

} // namespace

Mask fitToBox(const QPainterPath &path, QRect box, QSize size)
{
    const QRectF from = path.boundingRect();
    QRectF target(box.x(), box.y(), box.width(), box.height());
    // Scaling the outline to the box does not land its pixels exactly on the box, so the target is
    // corrected up to 40 times. Each edge moves by 0.6 of its miss. For example, if the pixels
    // start at column 47 and the box at 46, the target's left edge moves 0.6 to the left.
    for (int attempt = 0; attempt < 40; ++attempt) {
        QTransform t;
        t.translate(target.x(), target.y());
        t.scale(target.width() / from.width(), target.height() / from.height());
        t.translate(-from.x(), -from.y());
        Mask mask = render(t.map(path), size);
        const QRect got = bounds(mask);
        if (got == box)
            return mask;
        // Move each edge of the target by what the pixels missed.
        target.setLeft(target.left() + 0.6 * (box.left() - got.left()));
        target.setTop(target.top() + 0.6 * (box.top() - got.top()));
        target.setRight(target.right() + 0.6 * (box.right() - got.right()));
        target.setBottom(target.bottom() + 0.6 * (box.bottom() - got.bottom()));
    }
    throw std::runtime_error("cannot fit lettering to its box");
}

namespace {

// The small font, eight rows a glyph: rows 0-1 only ascenders reach, 2-5
// are the x-height, 6-7 the descenders.
struct Glyph
{
    char c;
    std::array<const char *, 8> rows;
};

// A glyph's width is the length of its first row, and every row of a glyph has that length.
constexpr Glyph Font[] = {
    {'a', {"....", "....", ".###", "#..#", "#..#", ".###", "....", "...."}},
    {'b', {"#...", "#...", "###.", "#..#", "#..#", "###.", "....", "...."}},
    {'c', {"...", "...", ".##", "#..", "#..", ".##", "...", "..."}},
    {'d', {"...#", "...#", ".###", "#..#", "#..#", ".###", "....", "...."}},
    {'e', {"....", "....", ".##.", "####", "#...", ".###", "....", "...."}},
    {'f', {".##", "#..", "###", "#..", "#..", "#..", "...", "..."}},
    {'g', {"....", "....", ".###", "#..#", "#..#", ".###", "...#", ".##."}},
    {'h', {"#...", "#...", "###.", "#..#", "#..#", "#..#", "....", "...."}},
    {'i', {"#", ".", "#", "#", "#", "#", ".", "."}},
    {'k', {"#...", "#...", "#..#", "#.#.", "###.", "#..#", "....", "...."}},
    {'l', {"#.", "#.", "#.", "#.", "#.", ".#", "..", ".."}},
    {'n', {"....", "....", "###.", "#..#", "#..#", "#..#", "....", "...."}},
    {'o', {"....", "....", ".##.", "#..#", "#..#", ".##.", "....", "...."}},
    {'p', {"....", "....", "###.", "#..#", "#..#", "###.", "#...", "#..."}},
    {'r', {"....", "....", "#.##", "##..", "#...", "#...", "....", "...."}},
    {'s', {"....", "....", ".###", "##..", "..##", "###.", "....", "...."}},
    {'t', {"...", ".#.", "###", ".#.", ".#.", "..#", "...", "..."}},
    {'u', {"....", "....", "#..#", "#..#", "#..#", ".###", "....", "...."}},
    {'v', {".....", ".....", "#...#", "#...#", ".#.#.", "..#..", ".....", "....."}},
    {'w', {".....", ".....", "#...#", "#...#", "#.#.#", ".#.#.", ".....", "....."}},
    {'y', {"....", "....", "#..#", "#..#", "#..#", ".###", "...#", ".##."}},
    {',', {"..", "..", "..", "..", "..", ".#", "#.", ".."}},
    {' ', {"..", "..", "..", "..", "..", "..", "..", ".."}},
};

// A linear search over the table. It returns nullptr for any character the table lacks.
const Glyph *glyphFor(QChar c)
{
    for (const Glyph &glyph : Font)
        if (QChar::fromLatin1(glyph.c) == c)
            return &glyph;
    return nullptr;
}

int glyphWidth(const Glyph &glyph)
{
    return static_cast<int>(std::string(glyph.rows[0]).size());
}

// The text at its own size, one column between glyphs.
Mask smallText(const QString &text, int width)
{
    Mask mask(width, 8);
    int x = 0;
    for (const QChar c : text) {
        const Glyph *glyph = glyphFor(c);
        // One unknown character blanks the whole line, so a caller can detect it by bounds
        // returning a null rectangle.
        if (!glyph)
            return Mask(width, 8);
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < glyphWidth(*glyph); ++col)
                if (glyph->rows[static_cast<size_t>(row)][col] == '#')
                    mask.set(x + col, row);
        // A glyph occupies its own width plus one empty column.
        x += glyphWidth(*glyph) + 1;
    }
    return mask;
}

// Unlike smallText, unknown characters are skipped here. The final spacing column is dropped. For
// example, "on" gives 4+1+4+1 = 10, less 1, which is 9. Empty text gives 0.
int smallTextWidth(const QString &text)
{
    int width = 0;
    for (const QChar c : text)
        if (const Glyph *glyph = glyphFor(c))
            width += glyphWidth(*glyph) + 1;
    return std::max(0, width - 1);
}

} // namespace

int pixelTextWidth(const QString &text)
{
    return 2 * smallTextWidth(text);
}

Mask pixelText(const QString &text, QPoint at, QSize size)
{
    const int width = smallTextWidth(text);
    const Mask small = smallText(text, width);
    Mask out(size.width(), size.height());
    // Each pixel becomes four; a corner whose two neighbours agree and
    // differ from the other two takes their value, which rounds the steps
    // of a diagonal into a smooth run.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < width; ++x) {
            const bool p = small.at(x, y);
            const bool up = small.at(x, y - 1);
            const bool down = small.at(x, y + 1);
            const bool left = small.at(x - 1, y);
            const bool right = small.at(x + 1, y);
            // Each corner starts as the pixel's own value and changes only on a clean diagonal.
            bool corner[4] = {p, p, p, p}; // top-left, top-right, bottom-left, bottom-right
            // If the pixel is set, left and up are clear, and down and right are set, the top-left
            // quarter is cleared. This cuts the step of the diagonal.
            if (left == up && left != down && up != right)
                corner[0] = up;
            if (up == right && up != left && right != down)
                corner[1] = right;
            if (down == left && down != right && left != up)
                corner[2] = left;
            if (right == down && right != up && down != left)
                corner[3] = down;
            for (int i = 0; i < 4; ++i)
                if (corner[i])
                    out.set(at.x() + 2 * x + i % 2, at.y() + 2 * y + i / 2);
        }
    return out;
}

Mask grown(const Mask &mask)
{
    // Neighbours are read from the original mask, not from `out`, so the growth stays one pixel
    // and does not spread across the row.
    Mask out = mask;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.at(x - 1, y) || mask.at(x + 1, y) || mask.at(x, y - 1) || mask.at(x, y + 1))
                out.set(x, y);
    return out;
}

QRect bounds(const Mask &mask)
{
    // A default QRect is null, and uniting with it gives the first pixel's rectangle. A mask with
    // no set pixel returns that null rectangle.
    QRect box;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.at(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace assetgen::lettering
