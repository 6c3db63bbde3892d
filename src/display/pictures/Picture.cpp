// SPDX-License-Identifier: MIT
#include "display/pictures/Picture.h"

#include "display/core/DisplayError.h"
#include "display/core/Spoken.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QList>
#include <QResource>
#include <QtEndian>

#include <limits>
#include <unordered_map>

namespace display {

namespace {

constexpr int MostIndexedColours = 256;

// The colour table of an 8-bit picture as opaque colours: a picture has no
// alpha, as in 32-bit RGB.
QImage opaqueIndexed(const QImage &indexed)
{
    QList<QRgb> table = indexed.colorTable();
    bool changed = false;
    for (QRgb &colour : table) {
        changed = changed || qAlpha(colour) != 255;
        colour |= 0xff000000U;
    }
    if (!changed)
        return indexed;
    QImage opaque = indexed;
    opaque.setColorTable(table);
    return opaque;
}

// The 32-bit picture as 8-bit indices into a table of exactly its own
// colours; a null image when it has more than a table holds.
QImage exactlyIndexed(const QImage &rgb)
{
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    std::unordered_map<QRgb, uchar> indexOf;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *to = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = from[x] | 0xff000000U;
            auto found = indexOf.find(colour);
            if (found == indexOf.end()) {
                if (table.size() == MostIndexedColours)
                    return QImage();
                found = indexOf.emplace(colour, static_cast<uchar>(table.size())).first;
                table.push_back(colour);
            }
            to[x] = found->second;
        }
    }
    indexed.setColorTable(table);
    return indexed;
}

QImage leastMemory(const QImage &image)
{
    if (image.format() == QImage::Format_Indexed8)
        return opaqueIndexed(image);
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage indexed = exactlyIndexed(rgb);
    return indexed.isNull() ? rgb : indexed;
}

// An 8-bit bitmap with 256 colours, stored uncompressed among the
// resources and top-down (a negative height), is already laid out as a
// QImage of indices: it is shown where it lies in the program's pages,
// with nothing decoded or copied. Qt's reader would first unpack it,
// look through the image-format plugins, and copy it row by row. A null
// image when the picture is not such a bitmap.
QImage inPlace(const QString &name)
{
    const QResource resource(name);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    constexpr qint64 InfoAt = 14;
    constexpr qint64 InfoSize = 40;
    constexpr qint64 PaletteAt = InfoAt + InfoSize;
    constexpr qint64 PaletteSize = MostIndexedColours * 4;
    const uchar *bytes = resource.data();
    const qint64 size = resource.size();
    if (size < PaletteAt || bytes[0] != 'B' || bytes[1] != 'M')
        return {};
    const auto u16 = [bytes](qint64 at) { return qFromLittleEndian<quint16>(bytes + at); };
    const auto u32 = [bytes](qint64 at) { return qFromLittleEndian<quint32>(bytes + at); };
    const auto width = static_cast<qint32>(u32(18));
    const auto height = static_cast<qint32>(u32(22));
    const bool plainIndices = u32(InfoAt) == InfoSize && u16(26) == 1 && u16(28) == 8 && u32(30) == 0
        && u32(46) == MostIndexedColours;
    if (!plainIndices || width <= 0 || height >= 0 || height == std::numeric_limits<qint32>::min())
        return {};
    const qint64 stride = (qint64(width) + 3) / 4 * 4;
    const qint64 pixelsAt = u32(10);
    if (PaletteAt + PaletteSize > pixelsAt || pixelsAt + stride * -qint64(height) > size)
        return {};
    QList<QRgb> table(MostIndexedColours);
    for (qsizetype i = 0; i < table.size(); ++i) {
        const uchar *bgr = bytes + PaletteAt + 4 * i;
        table[i] = qRgb(bgr[2], bgr[1], bgr[0]);
    }
    QImage image(bytes + pixelsAt, width, -height, stride, QImage::Format_Indexed8);
    image.setColorTable(table);
    image.setDotsPerMeterX(static_cast<int>(u32(38)));
    image.setDotsPerMeterY(static_cast<int>(u32(42)));
    return image;
}

} // namespace

Picture::Picture(const QImage &image)
    : m_image(image.isNull() ? QImage() : leastMemory(image))
{
}

Picture Picture::fromResource(const std::string &path)
{
    return Picture(decodeResource(path));
}

QImage Picture::decodeResource(const std::string &path)
{
    const QString name = QString::fromStdString(path);
    if (QImage shown = inPlace(name); !shown.isNull())
        return shown;
    const QByteArray format = QFileInfo(name).suffix().toLower().toLatin1();
    QImageReader reader(name, format);
    // Told its format and not to guess, the reader decodes a bitmap or PNG
    // itself. Guessing, it would first load every image-format plugin to
    // ask whether it reads the file, costing start-up time and memory.
    if (!format.isEmpty())
        reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    // Said by whoever catches it, once.
    if (image.isNull())
        throw PictureError(
            spoken(QCoreApplication::translate("Picture", "cannot load picture %1: %2"), path, reader.errorString()));
    return image;
}

} // namespace display
