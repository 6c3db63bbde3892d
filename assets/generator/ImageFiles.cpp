// SPDX-License-Identifier: MIT
#include "ImageFiles.h"

#include <QBuffer>
#include <QList>
#include <QImageWriter>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

namespace {

// Little-endian byte output, the order of every header field written here.
class ByteWriter
{
public:
    void u8(int v) { m_bytes.append(static_cast<char>(v & 0xff)); }
    void u16(int v)
    {
        u8(v);
        u8(v >> 8);
    }
    void u32(std::uint32_t v)
    {
        u16(static_cast<int>(v & 0xffff));
        u16(static_cast<int>(v >> 16));
    }
    void bytes(const QByteArray &b) { m_bytes.append(b); }
    void text(const char *s) { m_bytes.append(s); }
    int size() const { return static_cast<int>(m_bytes.size()); }
    const QByteArray &data() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The picture as palette indices. The palette lists the colours sorted by
// value, so it depends on nothing but the set of colours used.
struct Indexed
{
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> indices; // row by row, top row first
    int width = 0;
    int height = 0;
};

Indexed toIndexed(const QImage &source, int maxColours)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> colours;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            colours.emplace(line[x] | 0xff000000u, 0);
    }
    if (static_cast<int>(colours.size()) > maxColours)
        throw std::runtime_error("picture uses " + std::to_string(colours.size()) + " colours, more than "
                                 + std::to_string(maxColours));
    Indexed out;
    out.width = image.width();
    out.height = image.height();
    for (auto &[rgb, index] : colours) {
        index = static_cast<int>(out.palette.size());
        out.palette.push_back(rgb);
    }
    out.indices.reserve(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out.indices.push_back(static_cast<std::uint8_t>(colours.at(line[x] | 0xff000000u)));
    }
    return out;
}

void writeBitmapFileHeader(ByteWriter &out, std::uint32_t fileSize, std::uint32_t dataOffset)
{
    out.text("BM");
    out.u32(fileSize);
    out.u32(0);
    out.u32(dataOffset);
}

void writeInfoHeader(ByteWriter &out, int width, int height, int bitCount, int compression,
                     std::uint32_t imageSize, int coloursUsed)
{
    out.u32(40);
    out.u32(static_cast<std::uint32_t>(width));
    out.u32(static_cast<std::uint32_t>(height));
    out.u16(1);
    out.u16(bitCount);
    out.u32(static_cast<std::uint32_t>(compression));
    out.u32(imageSize);
    out.u32(3780); // 96 dpi in pixels per metre
    out.u32(3780);
    out.u32(static_cast<std::uint32_t>(coloursUsed));
    out.u32(0);
}

// The header of a bitmap with an alpha channel (BITMAPV4HEADER): 32-bit
// pixels whose channels the masks name, alpha in the top byte, in sRGB.
void writeAlphaInfoHeader(ByteWriter &out, int width, int height, std::uint32_t imageSize)
{
    out.u32(108);
    out.u32(static_cast<std::uint32_t>(width));
    out.u32(static_cast<std::uint32_t>(height));
    out.u16(1);
    out.u16(32);
    out.u32(3); // BI_BITFIELDS: the masks below
    out.u32(imageSize);
    out.u32(3780); // 96 dpi in pixels per metre
    out.u32(3780);
    out.u32(0);
    out.u32(0);
    for (std::uint32_t mask : {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u})
        out.u32(mask);
    out.u32(0x73524742u); // 'sRGB': the end points and gammas that follow are unused
    for (int unused = 0; unused < 9 + 3; ++unused)
        out.u32(0);
}

// The 256-entry palette of an 8-bit bitmap, unused entries black.
void writePalette(ByteWriter &out, const std::vector<QRgb> &palette)
{
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(i)] : 0;
        out.u8(qBlue(c));
        out.u8(qGreen(c));
        out.u8(qRed(c));
        out.u8(0);
    }
}

} // namespace

QByteArray encodeIndexed8Bmp(const QImage &image)
{
    const Indexed pic = toIndexed(image, 256);
    const int rowBytes = (pic.width + 3) / 4 * 4;
    const auto dataSize = static_cast<std::uint32_t>(rowBytes * pic.height);
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    ByteWriter out;
    writeBitmapFileHeader(out, offset + dataSize, offset);
    // Top-down (a negative height): the rows in a QImage's order.
    writeInfoHeader(out, pic.width, -pic.height, 8, 0, dataSize, 256);
    writePalette(out, pic.palette);
    for (int y = 0; y < pic.height; ++y) {
        QByteArray row(rowBytes, '\0');
        std::copy_n(pic.indices.data() + static_cast<size_t>(y) * static_cast<size_t>(pic.width), pic.width,
                    row.data());
        out.bytes(row);
    }
    return out.data();
}

QByteArray encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // For PNG, Qt maps quality 0 to zlib's strongest compression.
    writer.setQuality(0);
    if (!writer.write(image))
        throw std::runtime_error("cannot write PNG: " + writer.errorString().toStdString());
    return bytes;
}

QByteArray encodeIconBmp(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    std::set<QRgb> opaque;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                opaque.insert(image.pixel(x, y) | 0xff000000u);
    if (opaque.size() > 16)
        throw std::runtime_error("icon image uses more than 16 colours");
    const auto dataSize = static_cast<std::uint32_t>(4 * image.width() * image.height());
    const std::uint32_t offset = 14 + 108;
    ByteWriter out;
    writeBitmapFileHeader(out, offset + dataSize, offset);
    // Top-down (a negative height): the rows in a QImage's order.
    writeAlphaInfoHeader(out, image.width(), -image.height(), dataSize);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            out.u32(qAlpha(p) != 0 ? p | 0xff000000u : 0u); // B, G, R, A
        }
    return out.data();
}

} // namespace assetgen
