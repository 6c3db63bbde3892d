// SPDX-License-Identifier: MIT
#include "MenuPictures.h"

#include "Figure.h"
#include "Lettering.h"
#include "Palette.h"
#include "PixelShapes.h"
#include "SpriteSets.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

constexpr QSize BackdropSize(370, 448);

// The title's face runs from light to deep blue; its depth is a darker blue.
constexpr QRgb TitleFace[5] = {0xff6a9cf4, 0xff4c84ec, 0xff3a70e0, 0xff2a5cd0, 0xff1e4cbc};
constexpr QRgb TitleHighlight = 0xffa8c8ff;
constexpr QRgb TitleDepth = 0xff1c3484;
constexpr QRgb TitleDepthEdge = 0xff2a48a4;
constexpr QRgb TitleOutline = 0xff0a1446;
constexpr QRgb Subtitle = 0xff2a3a78;
constexpr QRgb SubtitleShadow = 0xffb4c4ec;
constexpr QRgb Ornament = 0xff8aa6e0;

constexpr QRgb LabelFace = 0xff2e9a3a;
constexpr QRgb LabelLight = 0xff72cc62;
constexpr QRgb LabelShadow = 0xff1c6c26;
constexpr QRgb LabelOutline = 0xff0c3a14;
constexpr QRgb LabelDrop = 0xffbcd8be;

// The title's columns and rows, its depth included.
constexpr QRect TitleBox(45, 5, 316, 106);
constexpr int TitleDepthPixels = 7;
constexpr QRect SubtitleBox(62, 129, 282, 17);
// The frame round title and subtitle: the title stands 9 pixels inside its
// outer rule on both sides, and the frame ends above the cursor's rows.
constexpr QRect FrameOuter(QPoint(36, 0), QPoint(369, 158));
constexpr int LabelCentre = 236;

void fill(QImage &image, const Mask &mask, QRgb colour)
{
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.at(x, y))
                image.setPixel(x, y, colour);
}

Mask shifted(const Mask &mask, int dx, int dy)
{
    Mask out(mask.width(), mask.height());
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.at(x - dx, y - dy))
                out.set(x, y);
    return out;
}

void drawTitle(QImage &image)
{
    using namespace lettering;
    const QPainterPath path = textPath(fontFile("DejaVuSerif-Bold.ttf"), QStringLiteral("Hopsel"));
    // The face with its outline fills the box less the depth below and right.
    const QRect faceBox(TitleBox.x() + 1, TitleBox.y() + 1, TitleBox.width() - TitleDepthPixels - 2,
                        TitleBox.height() - TitleDepthPixels - 2);
    const Mask face = fitToBox(path, faceBox, BackdropSize);
    const Mask outlined = grown(face);

    Mask depth(BackdropSize.width(), BackdropSize.height());
    for (int d = 1; d <= TitleDepthPixels; ++d) {
        const Mask layer = shifted(outlined, d, d);
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                if (layer.at(x, y))
                    depth.set(x, y);
    }
    fill(image, depth, TitleDepth);
    // The depth's silhouette and the far edge are drawn darker, the edge
    // next to the face a little lighter, so the letters read as blocks.
    const Mask far = shifted(outlined, TitleDepthPixels, TitleDepthPixels);
    for (int y = 0; y < depth.height(); ++y)
        for (int x = 0; x < depth.width(); ++x) {
            if (!depth.at(x, y))
                continue;
            if (!depth.at(x + 1, y) || !depth.at(x, y + 1) || (far.at(x, y) && !far.at(x - 1, y - 1)))
                image.setPixel(x, y, TitleOutline);
            else if (outlined.at(x - 1, y - 1) && !outlined.at(x, y))
                image.setPixel(x, y, TitleDepthEdge);
        }
    fill(image, outlined, TitleOutline);
    // The face in flat pixel-art shading: a bright rim where the light
    // comes from, a shine band across the upper part, a deeper blue below
    // it and a shaded rim on the far side, no smooth gradient.
    const QRect faceBounds = bounds(face);
    const int shineTop = faceBounds.top() + faceBounds.height() * 18 / 100;
    const int shineBottom = faceBounds.top() + faceBounds.height() * 30 / 100;
    const int lowerTop = faceBounds.top() + faceBounds.height() * 62 / 100;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            if (!face.at(x, y))
                continue;
            QRgb colour = TitleFace[2];
            if (y < shineTop)
                colour = TitleFace[1];
            else if (y <= shineBottom)
                colour = TitleFace[0];
            else if (y >= lowerTop)
                colour = TitleFace[3];
            // One dithered row eases each step.
            if ((y == shineTop - 1 || y == shineBottom + 1 || y == lowerTop) && (x + y) % 2 == 0)
                colour = y == lowerTop ? TitleFace[2] : TitleFace[1];
            if (!face.at(x - 1, y) || !face.at(x, y - 1) || !face.at(x - 1, y - 1))
                colour = TitleHighlight;
            else if (!face.at(x + 1, y) || !face.at(x, y + 1) || !face.at(x + 1, y + 1))
                colour = TitleFace[4];
            image.setPixel(x, y, colour);
        }
}

void drawSubtitle(QImage &image, const QString &text)
{
    using namespace lettering;
    // The pixel font's 16 rows and a one-pixel shadow below and right fill
    // the subtitle's rows, centred under the title and no wider than it.
    const int width = pixelTextWidth(text) + 1;
    if (width > TitleBox.width())
        throw std::runtime_error("the subtitle \"" + text.toStdString() + "\" is "
                                 + std::to_string(width) + " pixels wide, wider than the title");
    const QPoint at(SubtitleBox.center().x() - width / 2 + 1, SubtitleBox.y());
    const Mask letters = pixelText(text, at, BackdropSize);
    if (bounds(letters).isNull())
        throw std::runtime_error("the pixel font lacks a letter of the subtitle \"" + text.toStdString()
                                 + "\": draw it in Lettering.cpp");
    fill(image, shifted(letters, 1, 1), SubtitleShadow);
    fill(image, letters, Subtitle);
    // A thin rule with a diamond under the subtitle.
    const int y = 151;
    const int centre = FrameOuter.center().x();
    for (int x = centre - 92; x <= centre + 92; ++x)
        if (std::abs(x - centre) > 6)
            image.setPixel(x, y, Ornament);
    for (int d = 0; d <= 3; ++d)
        for (int x = centre - (3 - d); x <= centre + (3 - d); ++x) {
            image.setPixel(x, y - d, Ornament);
            image.setPixel(x, y + d, Ornament);
        }
}

// The widest a label's face may be: clear of the cursor on the left and of
// the picture's edge, with its outline and drop, on the right.
constexpr int MostLabelWidth = 240;

void drawLabel(QImage &image, const QString &text, const LabelRows &rows, double pixelsPerUnit)
{
    using namespace lettering;
    const QPainterPath path = handLettered(textPath(fontFile("DejaVuSans-Bold.ttf"), text), 0.16, 0.02, 0.0);
    int width = static_cast<int>(std::lround(path.boundingRect().width() * pixelsPerUnit));
    // The face sits one pixel inside the rows so its outline meets them.
    int height = rows.bottom - rows.top - 1;
    int top = rows.top + 1;
    // A long word is lettered smaller, in the middle of its rows, rather
    // than run into the cursor or off the picture.
    if (width > MostLabelWidth) {
        const int smaller = static_cast<int>(std::lround(height * double(MostLabelWidth) / width));
        top += (height - smaller) / 2;
        height = smaller;
        width = MostLabelWidth;
    }
    const QRect face(LabelCentre - width / 2, top, width, height);
    const Mask letters = fitToBox(path, face, BackdropSize);
    const Mask outlined = grown(letters);
    fill(image, shifted(outlined, 2, 0), LabelDrop);
    fill(image, outlined, LabelOutline);
    for (int y = 0; y < letters.height(); ++y)
        for (int x = 0; x < letters.width(); ++x) {
            if (!letters.at(x, y))
                continue;
            QRgb colour = LabelFace;
            if (!letters.at(x, y - 1) || !letters.at(x - 1, y))
                colour = LabelLight;
            else if (!letters.at(x, y + 1) || !letters.at(x + 1, y))
                colour = LabelShadow;
            image.setPixel(x, y, colour);
        }
}

// A double rule round the title and the subtitle, with the title centred
// in it. It closes above the first place of the cursor, which must only ever
// cover white.
void drawTitleFrame(QImage &image)
{
    for (int i = 0; i < 2; ++i) {
        const QRect r = i == 0 ? FrameOuter : FrameOuter.adjusted(3, 3, -3, -3);
        const QRgb colour = i == 0 ? TitleDepth : Ornament;
        // The outer rule leaves its corner pixels out, so the corners round.
        const int cut = i == 0 ? 1 : 0;
        for (int x = r.left() + cut; x <= r.right() - cut; ++x) {
            image.setPixel(x, r.top(), colour);
            image.setPixel(x, r.bottom(), colour);
        }
        for (int y = r.top() + cut; y <= r.bottom() - cut; ++y) {
            image.setPixel(r.left(), y, colour);
            image.setPixel(r.right(), y, colour);
        }
    }
}

// A pale sky behind the title, fading to white in dithered steps. Its
// lightest tint is still nearly white, so it reads as paper, not as ink.
void drawSky(QImage &image)
{
    constexpr QRgb Tints[4] = {0xffe2eafa, 0xffe9effb, 0xfff0f4fd, 0xfff6f8fe};
    constexpr int Bayer[2][2] = {{0, 2}, {3, 1}};
    const QRect inside = FrameOuter.adjusted(4, 4, -4, -4);
    const int top = inside.top();
    const int rows = 68;
    for (int y = top; y < top + rows; ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // Position in the fade, in quarters of a band, dithered 2 x 2.
            const int level = (y - top) * 4 * 4 / rows + Bayer[y % 2][x % 2] / 2;
            const int band = level / 4;
            if (band < 4)
                image.setPixel(x, y, Tints[band]);
        }
}

constexpr QRgb IconBlue = 0xff2456d0;
constexpr QRgb IconLight = 0xff6c98f4;
constexpr QRgb IconDark = 0xff163a9c;
constexpr QRgb IconBoltEdge = 0xff10286c;
constexpr QRgb IconOutline = 0xff0a1446;

// The bolt at 16 pixels, set by hand: at that size a scaled outline melts
// into a blob, so each stroke is two pixels wide and the jog one row.
constexpr const char *SmallBolt[16] = {
    "................", //
    "................", //
    "................", //
    "................", //
    "................", //
    ".........##.....", //
    "........###.....", //
    ".......###......", //
    "......######....", //
    ".........###....", //
    "........###.....", //
    ".......##.......", //
    "......#.........", //
    "................", //
    "................", //
    "................", //
};

Mask iconBolt(int size)
{
    const double s = size;
    Mask bolt(size, size);
    if (size <= 16) {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (SmallBolt[y][x] == '#')
                    bolt.set(x, y);
        return bolt;
    }
    bolt.addPolygon({{s * 0.56, s * 0.28},
                     {s * 0.33, s * 0.62},
                     {s * 0.49, s * 0.62},
                     {s * 0.40, s * 0.86},
                     {s * 0.69, s * 0.50},
                     {s * 0.53, s * 0.50},
                     {s * 0.66, s * 0.28}});
    return bolt;
}

} // namespace

QImage drawIcon(int size)
{
    const double s = size;
    Mask triangle(size, size);
    triangle.addPolygon({{s * 0.5, s * 0.02}, {s * 0.98, s * 0.93}, {s * 0.02, s * 0.93}});
    const Mask bolt = iconBolt(size);
    Canvas canvas(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (!triangle.at(x, y))
                continue;
            QRgb colour = IconBlue;
            if (!triangle.at(x - 1, y) || !triangle.at(x, y - 1))
                colour = IconLight;
            else if (!triangle.at(x, y + 1) || !triangle.at(x + 1, y))
                colour = IconDark;
            if (bolt.at(x, y))
                colour = 0xffffffff;
            else if (bolt.at(x - 1, y) || bolt.at(x, y - 1) || bolt.at(x + 1, y) || bolt.at(x, y + 1))
                colour = IconBoltEdge;
            canvas.set(x, y, colour);
        }
    canvas.outline(IconOutline);
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, canvas.filled(x, y) ? canvas.at(x, y) : 0x00000000u);
    return image;
}

QImage drawBackdrop(const BackdropWords &words)
{
    QImage image(BackdropSize, QImage::Format_RGB32);
    image.fill(palette::White);
    drawSky(image);
    drawTitleFrame(image);
    drawTitle(image);
    drawSubtitle(image, QString::fromUtf8(words.subtitle));
    const QPainterPath reference =
        lettering::textPath(lettering::fontFile("DejaVuSans-Bold.ttf"), QStringLiteral("New Play"));
    // Every language's labels are lettered at the size of the English ones.
    const double pixelsPerUnit = 118.0 / reference.boundingRect().width();
    for (int i = 0; i < 4; ++i)
        drawLabel(image, QString::fromUtf8(words.labels[i]), MenuLabelRows[i], pixelsPerUnit);
    return image;
}

QImage drawCursor()
{
    const QSize size(87, 76);
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette::White);
    Mask oval(size.width(), size.height());
    oval.addEllipse({43.5, 38.0}, 42.5, 37.0);
    Mask inner(size.width(), size.height());
    inner.addEllipse({43.5, 38.0}, 39.5, 34.0);
    Mask sheen(size.width(), size.height());
    sheen.addEllipse({39.0, 30.0}, 33.0, 26.0);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            if (!oval.at(x, y))
                continue;
            QRgb colour = 0xff16246c;
            if (!inner.at(x, y))
                colour = 0xff0a1240;
            else if (!sheen.at(x, y) && !sheen.at(x + 2, y + 2) && y < 40)
                colour = 0xff23388c;
            image.setPixel(x, y, colour);
        }
    // A pool of lighter blue behind the character, which stands in it large,
    // set off by a pale rim.
    Mask pool(size.width(), size.height());
    pool.addEllipse({43.5, 44.0}, 24.0, 27.0);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (pool.at(x, y) && inner.at(x, y))
                image.setPixel(x, y, (x + y) % 2 == 0 || pool.at(x - 3, y - 3) ? 0xff2c48a8 : 0xff23388c);
    const QImage figure = drawFigure(spriteSets().front().front().pose, QSize(44, 54), Anchor::Feet, 1.1, 1.3);
    const QPoint at(22, 12);
    auto isFigure = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < figure.width() && y < figure.height()
               && figure.pixel(x, y) != palette::White;
    };
    for (int y = -1; y <= figure.height(); ++y)
        for (int x = -1; x <= figure.width(); ++x) {
            if (isFigure(x, y))
                image.setPixel(at.x() + x, at.y() + y, figure.pixel(x, y));
            else if (isFigure(x - 1, y) || isFigure(x + 1, y) || isFigure(x, y - 1) || isFigure(x, y + 1))
                image.setPixel(at.x() + x, at.y() + y, 0xffb8ccf8);
        }
    return image;
}

} // namespace assetgen
