#include "PlayPictures.h"

#include "Lettering.h"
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

// A height field over the picture, one value a pixel.
class Field
{
public:
    Field()
        : m_values(static_cast<size_t>(Width) * Height, 0.0)
    {
    }
    double at(int x, int y) const
    {
        x = std::clamp(x, 0, Width - 1);
        y = std::clamp(y, 0, Height - 1);
        return m_values[static_cast<size_t>(y) * Width + static_cast<size_t>(x)];
    }
    double &operator()(int x, int y) { return m_values[static_cast<size_t>(y) * Width + static_cast<size_t>(x)]; }

    void raise(const Mask &mask, double amount)
    {
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (mask.at(x, y))
                    (*this)(x, y) += amount;
    }

    // A box blur of the given radius, across and then down, so that the
    // raised shapes get sloped edges.
    void soften(int radius)
    {
        std::vector<double> copy = m_values;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                double sum = 0;
                for (int d = -radius; d <= radius; ++d)
                    sum += copy[static_cast<size_t>(y) * Width + static_cast<size_t>(std::clamp(x + d, 0, Width - 1))];
                m_values[static_cast<size_t>(y) * Width + static_cast<size_t>(x)] = sum / (2 * radius + 1);
            }
        copy = m_values;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                double sum = 0;
                for (int d = -radius; d <= radius; ++d)
                    sum += copy[static_cast<size_t>(std::clamp(y + d, 0, Height - 1)) * Width + static_cast<size_t>(x)];
                m_values[static_cast<size_t>(y) * Width + static_cast<size_t>(x)] = sum / (2 * radius + 1);
            }
    }

private:
    std::vector<double> m_values;
};

// A small repeatable grain so flat areas look like stone, not plastic.
double grain(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<double>(h % 1000) / 1000.0 - 0.5;
}

struct Emblem
{
    Mask ring{Width, Height};
    Mask shield{Width, Height};
    Mask letter{Width, Height};
    Mask stars{Width, Height};
};

Emblem emblemShapes()
{
    Emblem e;
    const QPointF centre(320, 236);
    e.ring.addEllipse(centre, 206, 206);
    Mask hole(Width, Height);
    hole.addEllipse(centre, 188, 188);
    e.ring.subtract(hole);
    // A shield: straight top, round flanks, a point at the foot.
    e.shield.addPolygon({{210, 96}, {430, 96}, {430, 250}, {410, 310}, {370, 350}, {320, 384}, {270, 350},
                         {230, 310}, {210, 250}});
    Mask inner(Width, Height);
    inner.addPolygon({{224, 110}, {416, 110}, {416, 248}, {398, 302}, {362, 338}, {320, 367}, {278, 338},
                      {242, 302}, {224, 248}});
    e.shield.subtract(inner);
    e.letter = lettering::fitToBox(lettering::textPath(lettering::fontFile("DejaVuSerif-Bold.ttf"), "H"),
                                   QRect(262, 136, 116, 156), QSize(Width, Height));
    for (int i = 0; i < 12; ++i) {
        const double a = i * 3.14159265358979 / 6.0;
        e.stars.addDisc(centre + QPointF(197 * std::cos(a), 197 * std::sin(a)), 5.5);
    }
    return e;
}

} // namespace

QImage drawBackground()
{
    const Emblem emblem = emblemShapes();
    Field field;
    field.raise(emblem.ring, 1.0);
    field.raise(emblem.shield, 1.0);
    field.raise(emblem.letter, 1.2);
    field.raise(emblem.stars, -0.8);
    field.soften(2);

    // Light from the upper left: slopes facing it brighten, the others
    // darken. The gain is set so the steepest shadow reaches about 90.
    std::vector<double> slope(static_cast<size_t>(Width) * Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            slope[static_cast<size_t>(y) * Width + static_cast<size_t>(x)] = field.at(x - 1, y - 1) - field.at(x + 1, y + 1);
    std::vector<double> sorted = slope;
    std::sort(sorted.begin(), sorted.end());
    const double steep = sorted[sorted.size() - sorted.size() / 1000 - 1];
    const double base = 222.0;
    const double gain = (base - 88.0) / steep;

    QImage image(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const double s = slope[static_cast<size_t>(y) * Width + static_cast<size_t>(x)];
            // A faint vignette and grain keep the flat ground alive.
            const double dx = (x - 320.0) / 320.0;
            const double dy = (y - 240.0) / 240.0;
            const double v = base - gain * s - 9.0 * (dx * dx + dy * dy) * 0.5 + 3.0 * grain(x, y);
            // Faint colour: the ring a cool blue, the shield a warm gold.
            double r = v;
            double g = v;
            double b = v;
            if (emblem.ring.at(x, y) || emblem.stars.at(x, y)) {
                r -= 7;
                g -= 2;
                b += 6;
            }
            if (emblem.shield.at(x, y) || emblem.letter.at(x, y)) {
                r += 5;
                g += 1;
                b -= 9;
            }
            auto clampByte = [](double c) { return static_cast<int>(std::lround(std::clamp(c, 0.0, 255.0))); };
            image.setPixel(x, y, qRgb(clampByte(r), clampByte(g), clampByte(b)));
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
    Mask helmet(18, 89);
    helmet.addDisc({9.0, 80.0}, 4.6);
    for (int y = 71; y < 89; ++y)
        for (int x = 0; x < 18; ++x) {
            if (!badge.at(x, y))
                continue;
            QRgb colour = frame;
            if (face.at(x, y))
                colour = 0xff2c48a0;
            if (helmet.at(x, y)) {
                colour = palette::Steel.base;
                if (!helmet.at(x - 1, y) || !helmet.at(x, y - 1))
                    colour = palette::Steel.light;
                if (y == 80 && x >= 9)
                    colour = palette::Visor;
                if (y < 76)
                    colour = palette::Plume.base;
            }
            image.setPixel(x, y, colour);
        }
    return image;
}

} // namespace assetgen
