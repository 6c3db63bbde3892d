// SPDX-License-Identifier: MIT
// Drawing a large picture band by band: every pixel lands where one
// drawing would put it, and Qt starts no thread pool for it.
#include "display/pictures/BandedPaint.h"
#include "display/pictures/Surface.h"
#include "support/CaseNames.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>

namespace {

using casenames::PrintTo;

// Threads of Qt's pool, by the name Qt gives them. A pool once started
// keeps its threads, and their memory, for half a minute after each use;
// drawing the playfield on every tick would keep them for good.
int pooledThreads()
{
    int count = 0;
    for (const QString &task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name("/proc/self/task/" + task + "/comm");
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled)"))
            ++count;
    }
    return count;
}

// A picture whose every pixel differs from its neighbours, so a band in
// the wrong place shows.
QImage numbered(QSize size, QImage::Format format)
{
    if (format == QImage::Format_Indexed8) {
        // At most 256 colours, as an 8-bit picture holds.
        QImage indexed(size, QImage::Format_Indexed8);
        QList<QRgb> table;
        for (int i = 0; i < 256; ++i)
            table.push_back(qRgb(i, 255 - i, (i * 7) % 256));
        indexed.setColorTable(table);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                indexed.setPixel(x, y, static_cast<uint>((x + 3 * y) % 256));
        return indexed;
    }
    QImage rgb(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            rgb.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256 + 16 * (y / 256)) % 256));
    return rgb;
}

struct BandCase
{
    const char *name;
    QSize picture;
    QImage::Format format;
    QRect source;
};

class DrawInBands : public ::testing::TestWithParam<BandCase>
{
};

TEST_P(DrawInBands, DrawsThePartInPlaceOnOneThread)
{
    const BandCase &c = GetParam();
    const QImage picture = numbered(c.picture, c.format);
    const QPoint target(7, 5);
    // The backing store of a window is 32-bit with alpha.
    QImage screen(c.source.size() + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::black);
    const int threadsBefore = pooledThreads();
    {
        QPainter painter(&screen);
        // A window repaints a region of several rectangles at times, and
        // Qt draws through such a clip row by row.
        painter.setClipRegion(QRegion(QRect(target, c.source.size())) + QRegion(0, screen.height() - 1, 1, 1));
        display::drawInBands(painter, target, picture, c.source);
    }
    EXPECT_EQ(pooledThreads(), threadsBefore) << "Qt started its thread pool";

    const QImage expected = picture.copy(c.source).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(screen.copy(QRect(target, c.source.size())), expected);
    EXPECT_EQ(screen.pixel(target - QPoint(1, 1)), qRgb(0, 0, 0)) << "drawn outside its place";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DrawInBands,
    ::testing::Values(
        // The playfield of a large window, and the tall, narrow strip the
        // knight's fall damages: many rows of few pixels.
        BandCase{"WholeRgb", {1200, 900}, QImage::Format_RGB32, {0, 0, 1200, 900}},
        BandCase{"TallNarrowRgb", {640, 900}, QImage::Format_RGB32, {300, 20, 60, 800}},
        BandCase{"WholeIndexed", {640, 480}, QImage::Format_Indexed8, {0, 0, 640, 480}},
        BandCase{"TallNarrowIndexed", {640, 480}, QImage::Format_Indexed8, {100, 3, 40, 470}}),
    casenames::byName);

// A surface that keeps no whole buffer works out the part shown band by
// band: the tall, narrow strip of a fall is drawn on one thread too.
TEST(SurfaceShown, DrawsATallNarrowPartInPlaceOnOneThread)
{
    const QImage picture = numbered({640, 480}, QImage::Format_Indexed8);
    display::Surface surface(display::Picture(picture), Qt::black);
    surface.resize(QSize(640, 480));
    const QRect part(100, 3, 40, 470);
    const QPoint target(7, 5);
    QImage screen(part.size() + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::black);
    const int threadsBefore = pooledThreads();
    {
        QPainter painter(&screen);
        painter.setClipRegion(QRegion(QRect(target, part.size())) + QRegion(0, screen.height() - 1, 1, 1));
        surface.show(painter, target, part);
    }
    EXPECT_EQ(pooledThreads(), threadsBefore) << "Qt started its thread pool";
    EXPECT_EQ(screen.copy(QRect(target, part.size())),
              picture.copy(part).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace
