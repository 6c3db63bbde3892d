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

// The fields of a bitmap's headers that say how its pixels lie.
struct BitmapLayout
{
    qint64 pixelsAt = 0;
    qint64 infoSize = 0;
    qint32 width = 0;
    qint32 height = 0; // negative: the rows go from the top
    int bitsPerPixel = 0;
    quint32 compression = 0;
};

constexpr qint64 InfoAt = 14;
constexpr qint64 PlainInfoSize = 40;   // BITMAPINFOHEADER
constexpr qint64 MaskedInfoSize = 108; // BITMAPV4HEADER, with channel masks
constexpr quint32 Uncompressed = 0;
constexpr quint32 ChannelMasks = 3;

quint32 u32(const uchar *at)
{
    return qFromLittleEndian<quint32>(at);
}

// A bitmap's bytes: among the program's pages, or unpacked into a byte
// array that the image over them owns and lets go of with `release`.
struct Bitmap
{
    const uchar *bytes;
    qint64 size;
    QImageCleanupFunction release = nullptr;
    QByteArray *owner = nullptr;
};

// The image over the bitmap's pixels when they lie as a QImage of
// `format` with rows of `stride` bytes: top-down, after the headers and
// within the bytes; a null image otherwise.
QImage viewOf(const Bitmap &bitmap, const BitmapLayout &layout, QImage::Format format, qint64 stride,
              qint64 headersEnd)
{
    const uchar *bytes = bitmap.bytes;
    if (layout.width <= 0 || layout.height >= 0 || layout.height == std::numeric_limits<qint32>::min())
        return {};
    if (headersEnd > layout.pixelsAt || layout.pixelsAt + stride * -qint64(layout.height) > bitmap.size)
        return {};
    QImage image(bytes + layout.pixelsAt, layout.width, -layout.height, stride, format, bitmap.release,
                 bitmap.owner);
    image.setDotsPerMeterX(static_cast<int>(u32(bytes + 38)));
    image.setDotsPerMeterY(static_cast<int>(u32(bytes + 42)));
    return image;
}

// 8 bits a pixel, 256 colours: indices, as the menu's backdrop and cursor.
QImage indexedView(const Bitmap &bitmap, const BitmapLayout &layout)
{
    const uchar *bytes = bitmap.bytes;
    const qint64 paletteAt = InfoAt + PlainInfoSize;
    const qint64 paletteEnd = paletteAt + MostIndexedColours * 4;
    if (layout.infoSize != PlainInfoSize || layout.compression != Uncompressed
        || u32(bytes + 46) != MostIndexedColours)
        return {};
    const qint64 stride = (qint64(layout.width) + 3) / 4 * 4;
    QImage image = viewOf(bitmap, layout, QImage::Format_Indexed8, stride, paletteEnd);
    if (image.isNull())
        return {};
    QList<QRgb> table(MostIndexedColours);
    for (qsizetype i = 0; i < table.size(); ++i) {
        const uchar *bgr = bytes + paletteAt + 4 * i;
        table[i] = qRgb(bgr[2], bgr[1], bgr[0]);
    }
    image.setColorTable(table);
    return image;
}

// 32 bits a pixel, blue, green, red and alpha in that order: a QImage's
// ARGB32, as the program icon.
QImage argbView(const Bitmap &bitmap, const BitmapLayout &layout)
{
    const uchar *bytes = bitmap.bytes;
    constexpr quint32 Masks[] = {0x00ff0000U, 0x0000ff00U, 0x000000ffU, 0xff000000U}; // red, green, blue, alpha
    if (layout.infoSize != MaskedInfoSize || layout.compression != ChannelMasks)
        return {};
    for (int i = 0; i < 4; ++i) {
        if (u32(bytes + InfoAt + PlainInfoSize + 4 * i) != Masks[i])
            return {};
    }
    return viewOf(bitmap, layout, QImage::Format_ARGB32, qint64(layout.width) * 4, InfoAt + MaskedInfoSize);
}

// The image over a bitmap whose rows go from the top, as 8-bit indices
// into 256 colours or as 32-bit ARGB: such a bitmap is already laid out as
// a QImage. A null image when the bitmap is not such a one.
QImage viewOfBitmap(const Bitmap &bitmap)
{
    const uchar *bytes = bitmap.bytes;
    const qint64 size = bitmap.size;
    if (size < InfoAt + PlainInfoSize || bytes[0] != 'B' || bytes[1] != 'M'
        || qFromLittleEndian<quint16>(bytes + 26) != 1)
        return {};
    const BitmapLayout layout{u32(bytes + 10),
                              u32(bytes + InfoAt),
                              static_cast<qint32>(u32(bytes + 18)),
                              static_cast<qint32>(u32(bytes + 22)),
                              qFromLittleEndian<quint16>(bytes + 28),
                              u32(bytes + 30)};
    if (layout.bitsPerPixel == 8)
        return indexedView(bitmap, layout);
    if (layout.bitsPerPixel == 32 && size >= InfoAt + MaskedInfoSize)
        return argbView(bitmap, layout);
    return {};
}

// A bitmap among the resources laid out as a QImage is shown as it lies:
// stored uncompressed, in the program's pages, with nothing decoded or
// copied; compressed, in the bytes it unpacks to. Qt's reader would look
// through the image-format plugins and copy it row by row as well. A null
// image when the picture is not such a bitmap, or when unpacking it would
// take more memory than Qt's reader may take for a picture (its allocation
// limit, QT_IMAGEIO_MAXALLOC): the reader then says why it refuses.
QImage inPlace(const QString &name)
{
    const QResource resource(name);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return viewOfBitmap({resource.data(), resource.size()});
    auto *unpacked = new QByteArray(resource.uncompressedData());
    QImage view = viewOfBitmap({reinterpret_cast<const uchar *>(unpacked->constData()), unpacked->size(),
                                [](void *owner) { delete static_cast<QByteArray *>(owner); }, unpacked});
    if (view.isNull()) {
        delete unpacked; // no image took it
        return {};
    }
    // Counted as Qt's reader counts a picture, at 32 bits a pixel.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limit > 0 && qint64(view.width()) * view.height() * 4 > limit)
        return {};
    return view;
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
