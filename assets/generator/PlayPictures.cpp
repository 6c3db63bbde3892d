// SPDX-License-Identifier: MIT
#include "PlayPictures.h"

#include "Palette.h"
#include "PixelShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen {

namespace {

constexpr int Width = 640;
constexpr int Height = 480;

// The tones of the background, grey unless tinted. Each is chosen for the
// AND of the sprite redraw: the ground (219, 0b11011011), the tints (251) and
// the highlights (255) hold every high bit of the figure's colours, so the
// knight keeps its colours over them. The soft groove (211) costs a figure
// colour at most 12; only the two shadow tones darken it for real.
constexpr int Ground = 219;
constexpr int Tint = 251;
constexpr int Highlight = 255;
constexpr int Groove = 211;
constexpr int HalfShadow = 155;
constexpr int DeepShadow = 91;

// The emblem is composed for the playfield the window shows at its starting
// size, 490 x 354 pixels from the picture's top-left corner.
constexpr QPointF EmblemCentre(245, 175);

// How high each pixel stands: 0 the ground, each raised layer one more.
class Relief
{
public:
    Relief()
        : m_levels(static_cast<size_t>(Width) * Height, 0)
    {
    }
    int at(int x, int y) const
    {
        x = std::clamp(x, 0, Width - 1);
        y = std::clamp(y, 0, Height - 1);
        return m_levels[static_cast<size_t>(y) * Width + static_cast<size_t>(x)];
    }
    void raise(const Mask &mask, int to)
    {
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (mask.at(x, y)) {
                    int &level = m_levels[static_cast<size_t>(y) * Width + static_cast<size_t>(x)];
                    level = std::max(level, to);
                }
    }
    // Lower `mask` by one level below what lies around it: a groove.
    void cut(const Mask &mask)
    {
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (mask.at(x, y)) {
                    int &level = m_levels[static_cast<size_t>(y) * Width + static_cast<size_t>(x)];
                    level = level - 1;
                }
    }

private:
    std::vector<int> m_levels;
};

enum class Colour { Grey, Blue, Gold };

struct Emblem
{
    Relief relief;
    std::vector<Colour> colours = std::vector<Colour>(static_cast<size_t>(Width) * Height, Colour::Grey);

    void colour(const Mask &mask, Colour c)
    {
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (mask.at(x, y))
                    colours[static_cast<size_t>(y) * Width + static_cast<size_t>(x)] = c;
    }
};

Mask ring(QPointF centre, double outer, double inner)
{
    Mask m(Width, Height);
    m.addDisc(centre, outer);
    Mask hole(Width, Height);
    hole.addDisc(centre, inner);
    m.subtract(hole);
    return m;
}

// A heater shield: a straight top, straight flanks, curving to a point.
std::vector<QPointF> shieldOutline(QPointF top, double halfWidth, double height)
{
    std::vector<QPointF> points{top + QPointF(-halfWidth, 0), top + QPointF(halfWidth, 0)};
    const double flank = height * 0.42;
    points.push_back(top + QPointF(halfWidth, flank));
    // The right curve down to the point, then the left one back up.
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double a = t * 3.14159265358979 / 2;
        points.push_back(top + QPointF(halfWidth * std::cos(a), flank + (height - flank) * std::sin(a)));
    }
    for (int i = steps - 1; i >= 0; --i) {
        const double t = static_cast<double>(i) / steps;
        const double a = t * 3.14159265358979 / 2;
        points.push_back(top + QPointF(-halfWidth * std::cos(a), flank + (height - flank) * std::sin(a)));
    }
    return points;
}

// A block capital H with square serifs, drawn on the pixel grid.
Mask letterH(QPoint topLeft, int width, int height)
{
    Mask m(Width, Height);
    const int stem = width / 4;
    const int serif = stem / 3 + 1;
    auto box = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                m.set(topLeft.x() + x, topLeft.y() + y);
    };
    box(serif, 0, serif + stem - 1, height - 1);
    box(width - serif - stem, 0, width - serif - 1, height - 1);
    box(0, 0, 2 * serif + stem - 1, serif - 1);
    box(0, height - serif, 2 * serif + stem - 1, height - 1);
    box(width - 2 * serif - stem, 0, width - 1, serif - 1);
    box(width - 2 * serif - stem, height - serif, width - 1, height - 1);
    const int barHeight = stem * 3 / 4;
    box(serif + stem, (height - barHeight) / 2, width - serif - stem - 1, (height - barHeight) / 2 + barHeight - 1);
    return m;
}

Emblem emblemShapes()
{
    Emblem e;
    const QPointF c = EmblemCentre;
    // A broad ring with rivets, its band a cool blue.
    const Mask band = ring(c, 158, 136);
    e.relief.raise(band, 1);
    e.colour(band, Colour::Blue);
    e.relief.cut(ring(c, 147.5, 146.5));
    for (int i = 0; i < 16; ++i) {
        const double a = (i + 0.5) * 3.14159265358979 / 8.0;
        Mask rivet(Width, Height);
        rivet.addDisc(c + QPointF(147 * std::cos(a), 147 * std::sin(a)), 4.5);
        e.relief.raise(rivet, 2);
        e.colour(rivet, Colour::Grey);
    }
    // The shield in the ring, a warm gold, with a raised rim.
    Mask shield(Width, Height);
    shield.addPolygon(shieldOutline(c + QPointF(0, -104), 86, 214));
    e.relief.raise(shield, 1);
    e.colour(shield, Colour::Gold);
    Mask field(Width, Height);
    field.addPolygon(shieldOutline(c + QPointF(0, -94), 76, 194));
    Mask rim = shield;
    rim.subtract(field);
    e.relief.raise(rim, 2);
    e.colour(rim, Colour::Grey);
    // The knight's letter on the shield.
    const Mask letter = letterH(QPoint(static_cast<int>(c.x()) - 46, static_cast<int>(c.y()) - 62), 92, 112);
    e.relief.raise(letter, 3);
    e.colour(letter, Colour::Grey);
    return e;
}

int tinted(int grey, Colour colour, int channel)
{
    if (grey != Ground)
        return grey;
    if (colour == Colour::Blue && channel == 2)
        return Tint;
    if (colour == Colour::Gold && channel != 2)
        return Tint;
    return grey;
}

// The joints of the stone blocks the ground is laid in: 64 x 32 blocks, each
// course shifted half a block. 1 on a joint, 2 on the lit lip below or right
// of it, 0 elsewhere. The blocks stop short of the ring.
int stoneJoint(int x, int y)
{
    if (std::hypot(x + 0.5 - EmblemCentre.x(), y + 0.5 - EmblemCentre.y()) < 166)
        return 0;
    const int course = y / 32;
    const int row = y % 32;
    const int column = (x + (course % 2) * 32) % 64;
    if (row == 31 || column == 63)
        return 1;
    if (row == 0 || column == 0)
        return 2;
    return 0;
}

} // namespace

QImage drawBackground()
{
    const Emblem emblem = emblemShapes();
    const Relief &relief = emblem.relief;
    // Light from the upper left, in hard steps: the edge a raised shape turns
    // to the light is bright, the edge it turns away is half in shadow, and
    // it casts a dark shadow on the lower level beside it.
    QImage image(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const int here = relief.at(x, y);
            const int lit = relief.at(x - 1, y - 1);
            const int away = relief.at(x + 1, y + 1);
            int grey = Ground;
            if (lit < here)
                grey = Highlight;
            else if (lit > here)
                grey = DeepShadow;
            else if (relief.at(x - 2, y - 2) > here)
                grey = HalfShadow;
            else if (away < here)
                grey = Groove;
            else if (here == 0 && stoneJoint(x, y) != 0)
                grey = stoneJoint(x, y) == 1 ? Groove : Highlight;
            const Colour colour = emblem.colours[static_cast<size_t>(y) * Width + static_cast<size_t>(x)];
            image.setPixel(x, y, qRgb(tinted(grey, colour, 0), tinted(grey, colour, 1), tinted(grey, colour, 2)));
        }
    return image;
}

QImage drawStrip()
{
    const QRgb frame = 0xff202434;
    const QRgb bar = 0xfff0cc20;
    const QRgb barLight = 0xfff8e070;
    const QRgb barDark = 0xffb08810;
    QImage image(18, 89, QImage::Format_RGB32);
    image.fill(palette::White);
    // The frame: columns 4..13, rows 1..70, with the bars inside.
    for (int y = 1; y <= 70; ++y)
        for (int x = 4; x <= 13; ++x) {
            const bool edge = x == 4 || x == 13 || y == 1 || y == 70;
            if (edge) {
                image.setPixel(x, y, frame);
                continue;
            }
            const int inBar = (y - 2) % 4;
            QRgb colour = inBar == 3 ? barDark : bar;
            if (inBar == 0 && colour == bar)
                colour = barLight;
            if (x == 5 && inBar != 3)
                colour = barLight;
            if (x == 12 && inBar != 3)
                colour = barDark;
            image.setPixel(x, y, colour);
        }
    // The badge: a ring round the character's helmet, under the gauge.
    Mask badge(18, 89);
    badge.addDisc({9.0, 79.5}, 8.4);
    Mask face(18, 89);
    face.addDisc({9.0, 79.5}, 7.0);
    for (int y = 71; y < 89; ++y)
        for (int x = 0; x < 18; ++x)
            if (badge.at(x, y))
                image.setPixel(x, y, face.at(x, y) ? 0xff2c48a0 : frame);
    // The knight's great helm in the badge, set pixel by pixel: plume,
    // crown, visor slit with a glowing eye, breathing holes.
    constexpr const char *Helm[12] = {
        "...pPP.....", //
        "..pPPPP....", //
        ".pP..LLSS..", //
        ".p..LSSSSS.", //
        "...LSSSSSSo", //
        "...LSSSSSSo", //
        "...LSVVVEVo", //
        "...LSSSSSSo", //
        "...LSSSdSdo", //
        "...dSSSSSSo", //
        "....ddddddo", //
        "...........", //
    };
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 11; ++col) {
            QRgb colour = 0;
            switch (Helm[row][col]) {
            case 'P': colour = palette::Plume.base; break;
            case 'p': colour = palette::Plume.dark; break;
            case 'L': colour = palette::Steel.light; break;
            case 'S': colour = palette::Steel.base; break;
            case 'd': colour = palette::Steel.dark; break;
            case 'V': colour = palette::Visor; break;
            case 'E': colour = palette::EyeGlow; break;
            case 'o': colour = palette::Outline; break;
            default: break;
            }
            if (colour != 0)
                image.setPixel(3 + col, 74 + row, colour);
        }
    return image;
}

} // namespace assetgen
