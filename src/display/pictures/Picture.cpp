// SPDX-License-Identifier: MIT
#include "display/pictures/Picture.h"

#include "display/core/DisplayError.h"
#include "display/core/Spoken.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QList>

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
