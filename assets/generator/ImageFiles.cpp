#include "ImageFiles.h"

#include <QBuffer>
#include <QImageWriter>

#include <cstdint>
#include <map>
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

// One row of indices in RLE8: runs of two or more equal pixels go as
// (count, index) pairs; stretches of differing pixels go in absolute mode,
// which needs at least three pixels and an even byte count.
void encodeRle8Row(const std::uint8_t *row, int width, QByteArray &out)
{
    auto put = [&out](int v) { out.append(static_cast<char>(v)); };
    int x = 0;
    while (x < width) {
        int run = 1;
        while (x + run < width && run < 255 && row[x + run] == row[x])
            ++run;
        if (run >= 2) {
            put(run);
            put(row[x]);
            x += run;
            continue;
        }
        // A literal stretch ends where a run of two begins.
        int end = x + 1;
        while (end < width && end - x < 255 && !(end + 1 < width && row[end] == row[end + 1]))
            ++end;
        const int count = end - x;
        if (count < 3) {
            for (int i = 0; i < count; ++i) {
                put(1);
                put(row[x + i]);
            }
        } else {
            put(0);
            put(count);
            for (int i = 0; i < count; ++i)
                put(row[x + i]);
            if (count % 2 != 0)
                put(0);
        }
        x = end;
    }
}

// GIF's variable-width LZW, codes packed from the least significant bit.
QByteArray lzwCompress(const std::vector<std::uint8_t> &indices, int minCodeSize)
{
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    QByteArray packed;
    std::uint32_t bitBuffer = 0;
    int bitCount = 0;
    int codeSize = minCodeSize + 1;
    auto putCode = [&](int code) {
        bitBuffer |= static_cast<std::uint32_t>(code) << bitCount;
        bitCount += codeSize;
        while (bitCount >= 8) {
            packed.append(static_cast<char>(bitBuffer & 0xff));
            bitBuffer >>= 8;
            bitCount -= 8;
        }
    };

    std::map<std::pair<int, int>, int> table;
    int nextCode = endCode + 1;
    putCode(clearCode);
    int prefix = -1;
    for (const std::uint8_t symbol : indices) {
        if (prefix < 0) {
            prefix = symbol;
            continue;
        }
        const auto found = table.find({prefix, symbol});
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        putCode(prefix);
        if (nextCode < 4096) {
            table.emplace(std::make_pair(prefix, static_cast<int>(symbol)), nextCode);
            // The decoder widens its codes one code later than it adds them.
            if (nextCode == (1 << codeSize) && codeSize < 12)
                ++codeSize;
            ++nextCode;
        } else {
            putCode(clearCode);
            table.clear();
            nextCode = endCode + 1;
            codeSize = minCodeSize + 1;
        }
        prefix = symbol;
    }
    if (prefix >= 0)
        putCode(prefix);
    putCode(endCode);
    if (bitCount > 0)
        packed.append(static_cast<char>(bitBuffer & 0xff));
    return packed;
}

} // namespace

QByteArray encodeRle8Bmp(const QImage &image)
{
    const Indexed pic = toIndexed(image, 256);
    QByteArray data;
    // Rows bottom-up, each closed by end-of-line, the last by end-of-bitmap.
    for (int y = pic.height - 1; y >= 0; --y) {
        encodeRle8Row(pic.indices.data() + static_cast<size_t>(y) * static_cast<size_t>(pic.width), pic.width,
                      data);
        data.append('\0');
        data.append(y == 0 ? '\1' : '\0');
    }
    const int paletteBytes = 256 * 4;
    const std::uint32_t offset = 14 + 40 + paletteBytes;
    ByteWriter out;
    writeBitmapFileHeader(out, offset + static_cast<std::uint32_t>(data.size()), offset);
    writeInfoHeader(out, pic.width, pic.height, 8, 1, static_cast<std::uint32_t>(data.size()), 256);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < static_cast<int>(pic.palette.size()) ? pic.palette[static_cast<size_t>(i)] : 0;
        out.u8(qBlue(c));
        out.u8(qGreen(c));
        out.u8(qRed(c));
        out.u8(0);
    }
    out.bytes(data);
    return out.data();
}

QByteArray encodeRgb24Bmp(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int rowBytes = (image.width() * 3 + 3) / 4 * 4;
    const auto dataSize = static_cast<std::uint32_t>(rowBytes * image.height());
    ByteWriter out;
    writeBitmapFileHeader(out, 54 + dataSize, 54);
    writeInfoHeader(out, image.width(), image.height(), 24, 0, dataSize, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out.u8(qBlue(line[x]));
            out.u8(qGreen(line[x]));
            out.u8(qRed(line[x]));
        }
        for (int pad = image.width() * 3; pad < rowBytes; ++pad)
            out.u8(0);
    }
    return out.data();
}

QByteArray encodeGif(const QImage &image)
{
    const Indexed pic = toIndexed(image, 256);
    ByteWriter out;
    out.text("GIF87a");
    out.u16(pic.width);
    out.u16(pic.height);
    out.u8(0xf7); // global table of 2^8 entries, 8 bits per primary
    out.u8(0);
    out.u8(0);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < static_cast<int>(pic.palette.size()) ? pic.palette[static_cast<size_t>(i)] : 0;
        out.u8(qRed(c));
        out.u8(qGreen(c));
        out.u8(qBlue(c));
    }
    out.u8(0x2c);
    out.u16(0);
    out.u16(0);
    out.u16(pic.width);
    out.u16(pic.height);
    out.u8(0);
    const int minCodeSize = 8;
    out.u8(minCodeSize);
    const QByteArray packed = lzwCompress(pic.indices, minCodeSize);
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const qsizetype n = std::min<qsizetype>(255, packed.size() - at);
        out.u8(static_cast<int>(n));
        out.bytes(packed.mid(at, n));
    }
    out.u8(0);
    out.u8(0x3b);
    return out.data();
}

QByteArray encodeIco(const QList<QImage> &images)
{
    std::vector<QByteArray> bodies;
    for (const QImage &source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        const int w = image.width();
        const int h = image.height();
        // Transparent pixels keep index 0 (black) under a set mask bit.
        std::map<QRgb, int> colours{{qRgb(0, 0, 0), 0}};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    colours.emplace(image.pixel(x, y) | 0xff000000u, 0);
        if (colours.size() > 16)
            throw std::runtime_error("icon image uses more than 16 colours");
        std::vector<QRgb> palette;
        for (auto &[rgb, index] : colours) {
            index = static_cast<int>(palette.size());
            palette.push_back(rgb);
        }
        const int colourRow = (w * 4 + 31) / 32 * 4;
        const int maskRow = (w + 31) / 32 * 4;
        ByteWriter body;
        writeInfoHeader(body, w, 2 * h, 4, 0, static_cast<std::uint32_t>((colourRow + maskRow) * h), 16);
        for (int i = 0; i < 16; ++i) {
            const QRgb c = i < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(i)] : 0;
            body.u8(qBlue(c));
            body.u8(qGreen(c));
            body.u8(qRed(c));
            body.u8(0);
        }
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(colourRow, '\0');
            for (int x = 0; x < w; ++x) {
                const QRgb p = image.pixel(x, y);
                const int index = qAlpha(p) != 0 ? colours.at(p | 0xff000000u) : 0;
                row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
            }
            body.bytes(row);
        }
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(maskRow, '\0');
            for (int x = 0; x < w; ++x)
                if (qAlpha(image.pixel(x, y)) == 0)
                    row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            body.bytes(row);
        }
        bodies.push_back(body.data());
    }

    ByteWriter out;
    out.u16(0);
    out.u16(1);
    out.u16(static_cast<int>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const auto &body = bodies[static_cast<size_t>(i)];
        out.u8(images[i].width() % 256);
        out.u8(images[i].height() % 256);
        out.u8(16);
        out.u8(0);
        out.u16(1);
        out.u16(4);
        out.u32(static_cast<std::uint32_t>(body.size()));
        out.u32(offset);
        offset += static_cast<std::uint32_t>(body.size());
    }
    for (const auto &body : bodies)
        out.bytes(body);
    return out.data();
}

QByteArray encodeJpeg(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        throw std::runtime_error("cannot write JPEG: " + writer.errorString().toStdString());
    return bytes;
}

} // namespace assetgen
