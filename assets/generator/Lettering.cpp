#include "Lettering.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <cmath>
#include <stdexcept>

namespace assetgen::lettering {

QString fontFile(const char *name)
{
    const QString path = QStringLiteral("/usr/share/fonts/truetype/dejavu/") + QString::fromLatin1(name);
    if (!QFile::exists(path))
        throw std::runtime_error("font " + path.toStdString() + " is missing: install fonts-dejavu-core");
    return path;
}

QPainterPath textPath(const QString &fontPath, const QString &text, double pixelSize)
{
    const QRawFont font(fontPath, pixelSize, QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::runtime_error("cannot read font " + fontPath.toStdString());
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
    const double height = path.boundingRect().height();
    QPainterPath out;
    out.setFillRule(Qt::WindingFill);
    for (const QPolygonF &polygon : path.toSubpathPolygons()) {
        QPolygonF moved;
        for (const QPointF &p : polygon) {
            const double x = p.x() - p.y() * slant;
            const double y = p.y() + wave * height * std::sin(p.x() / (1.6 * height))
                             + ripple * height * std::sin(p.x() * 0.9 / height * 7.0 + p.y() / height * 3.0);
            moved << QPointF(x + ripple * height * std::cos(p.y() / height * 9.0), y);
        }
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

Mask grown(const Mask &mask)
{
    Mask out = mask;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.at(x - 1, y) || mask.at(x + 1, y) || mask.at(x, y - 1) || mask.at(x, y + 1))
                out.set(x, y);
    return out;
}

QRect bounds(const Mask &mask)
{
    QRect box;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.at(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace assetgen::lettering
