// SPDX-License-Identifier: MIT
// The rules every sprite frame keeps, checked on the pictures embedded in the
// program: the frames the image lists load, in their order and sizes, with a
// pure white surround that the SRCAND redraw makes vanish.
#include "AssetPaths.h"
#include "assets/PixelStats.h"
#include "display/pictures/ImageList.h"
#include "display/pictures/Picture.h"
#include "support/CaseNames.h"

#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using casenames::PrintTo;

using pixelstats::isNearWhite;
using pixelstats::isPureWhite;

struct SetCase
{
    const char *name;
    int set;
    std::vector<QSize> sizes; // in frame order
};

const std::vector<QSize> Standing(3, QSize(34, 41));
const std::vector<QSize> Running(4, QSize(34, 41));

const SetCase SetCases[] = {
    {"Standing", 0, Standing},
    {"FromBehind", 1, {{35, 60}, {32, 49}, {33, 58}, {28, 50}, {29, 49}, {32, 36}}},
    {"Rising", 2, {{42, 47}, {39, 47}, {46, 46}, {45, 49}, {55, 44}, {49, 41}, {49, 47}, {54, 43}, {53, 41}}},
    {"Falling",
     3,
     {{42, 45},
      {37, 56},
      {35, 60},
      {38, 56},
      {40, 56},
      {34, 52},
      {32, 49},
      {32, 47},
      {47, 56},
      {46, 56},
      {40, 56},
      {46, 56},
      {43, 55},
      {44, 52},
      {45, 49},
      {34, 56}}},
    {"Running", 4, Running},
};

QString framePath(int set, int frame)
{
    return QString::fromStdString(assets::spriteFramePath(set, frame));
}

// The frame as stored, before the display layer makes it opaque RGB.
QImage storedFrame(int set, int frame)
{
    return QImageReader(framePath(set, frame)).read();
}

class SpriteSetRules : public ::testing::TestWithParam<SetCase>
{
};

// Builds the list from the set's prefix, count and suffix the way the display layer does, then
// reads items as 1-based indices, so item k is compared with sizes[k - 1].
TEST_P(SpriteSetRules, ImageListHoldsTheFramesInOrderAtTheirSizes)
{
    const SetCase &c = GetParam();
    const int count = static_cast<int>(c.sizes.size());
    // The table's size count must match the build's count, or the loops below would check the
    // wrong number of frames.
    ASSERT_EQ(assets::SpriteSetCounts[c.set], count);
    const display::ImageList list =
        display::ImageList::fromResources(assets::spriteSetPrefix(c.set), assets::SpriteSetCounts[c.set], assets::SpriteFrameSuffix);
    ASSERT_EQ(list.count(), count);
    for (int k = 1; k <= count; ++k)
        EXPECT_EQ(QSize(list.item(k).width(), list.item(k).height()), c.sizes[static_cast<size_t>(k - 1)])
            << "frame " << k;
    // A frame just past the count must not exist. For Standing, with a count of 3, frame 4 must be
    // absent, so a frame added to the resources without raising the count is caught.
    EXPECT_FALSE(QFile::exists(framePath(c.set, count + 1))) << "a frame beyond the set's count";
}

TEST_P(SpriteSetRules, StoredAsPlainEightBitBitmapsWithoutTransparency)
{
    const SetCase &c = GetParam();
    for (int k = 1; k <= static_cast<int>(c.sizes.size()); ++k) {
        // Reads the raw resource bytes, not the decoded image, so the check sees 8 bits a pixel,
        // no compression and a negative height as stored.
        EXPECT_EQ(pixelstats::bitmapHeader(pixelstats::resourceBytes(framePath(c.set, k))),
                  pixelstats::PlainTopDownIndexed)
            << "frame " << k;
        const QImage image = storedFrame(c.set, k);
        ASSERT_FALSE(image.isNull()) << "frame " << k;
        // Under the SRCAND redraw the white surround, not a mask, hides the background, so a
        // stored frame must carry no alpha channel.
        EXPECT_FALSE(image.hasAlphaChannel()) << "frame " << k << " carries a mask or transparent colour";
        // The game takes the frame where it lies; it is what Qt's reader reads.
        const QImage taken = display::Picture::decodeResource(framePath(c.set, k).toStdString());
        // Format, colour table and pixels must all agree, so the frame the game takes where it
        // lies looks the same as a normal decode.
        EXPECT_EQ(taken.format(), image.format()) << "frame " << k;
        EXPECT_EQ(taken.colorTable(), image.colorTable()) << "frame " << k;
        EXPECT_TRUE(taken == image) << "frame " << k << ": the pixels differ";
    }
}

TEST_P(SpriteSetRules, PureWhiteSurroundCoversFortyOneToSixtyEightPercent)
{
    const SetCase &c = GetParam();
    for (int k = 1; k <= static_cast<int>(c.sizes.size()); ++k) {
        // The share is taken over the whole frame. For a 34 x 41 frame of 1394 pixels, 0.41 needs
        // at least 572 pure white pixels, and 0.68 allows at most 947.
        const double share = pixelstats::whiteShare(storedFrame(c.set, k));
        EXPECT_GE(share, 0.41) << "frame " << k;
        EXPECT_LE(share, 0.68) << "frame " << k;
    }
}

// Under SRCAND anything near white would leave a pale fringe on the
// playfield, so the only light pixels are the pure white surround.
TEST_P(SpriteSetRules, NoPixelButTheSurroundIsNearWhite)
{
    const SetCase &c = GetParam();
    for (int k = 1; k <= static_cast<int>(c.sizes.size()); ++k) {
        const QImage image = storedFrame(c.set, k);
        int nearWhite = 0;
        QPoint first;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // The post-increment compares the old count, so only the first near-white pixel in
                // row order is recorded in first, while the count keeps growing for the report.
                if (!isPureWhite(p) && isNearWhite(p) && nearWhite++ == 0)
                    first = QPoint(x, y);
            }
        EXPECT_EQ(nearWhite, 0) << "frame " << k << ", first at (" << first.x() << ", " << first.y() << ")";
    }
}

// Every figure pixel that meets the surround side-on belongs to the dark
// outline.
TEST_P(SpriteSetRules, FigureIsOutlinedInBlackOrDarkGrey)
{
    const SetCase &c = GetParam();
    for (int k = 1; k <= static_cast<int>(c.sizes.size()); ++k) {
        const QImage image = storedFrame(c.set, k);
        const QRect r = image.rect();
        // Positions outside the frame count as not white, so a figure pixel on the frame's border
        // is an edge only if one of its inside neighbours is white.
        auto white = [&](int x, int y) { return r.contains(x, y) && isPureWhite(image.pixel(x, y)); };
        int edge = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // Skips the surround itself and figure pixels with no white four-neighbour. Each
                // remaining pixel must have every channel at 64 or less.
                if (isPureWhite(p) || !(white(x - 1, y) || white(x + 1, y) || white(x, y - 1) || white(x, y + 1)))
                    continue;
                ++edge;
                EXPECT_LE(std::max({qRed(p), qGreen(p), qBlue(p)}), 64)
                    << "frame " << k << " outline pixel (" << x << ", " << y << ")";
            }
        // A frame that is all white, or has no white surround at all, yields no edge pixels and
        // fails here.
        EXPECT_GT(edge, 0) << "frame " << k << " shows no figure";
    }
}

TEST_P(SpriteSetRules, EveryFrameFitsInsideTheRepairSquare)
{
    const SetCase &c = GetParam();
    for (int k = 1; k <= static_cast<int>(c.sizes.size()); ++k) {
        const QImage image = storedFrame(c.set, k);
        // The limits equal the largest sizes in the table: 55 wide in Rising and 60 high in
        // FromBehind and Falling.
        EXPECT_LE(image.width(), 55) << "frame " << k;
        EXPECT_LE(image.height(), 60) << "frame " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(AllSets, SpriteSetRules, ::testing::ValuesIn(SetCases),
                         casenames::byName);

// One character in all 38 frames: the frames share a small palette, and each
// shows the red plume of the helmet.
TEST(SpriteCharacter, AllFramesShareOnePaletteAndShowThePlume)
{
    std::set<QRgb> all;
    int frames = 0;
    for (int set = 0; set < assets::SpriteSetCount; ++set)
        for (int k = 1; k <= assets::SpriteSetCounts[set]; ++k) {
            const QImage image = storedFrame(set, k);
            ASSERT_FALSE(image.isNull()) << "set " << set << " frame " << k;
            bool plume = false;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    // Forcing alpha to opaque counts one RGB colour once, whatever alpha the
                    // decoder reports.
                    const QRgb p = image.pixel(x, y) | 0xff000000u;
                    all.insert(p);
                    plume = plume || (qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90);
                }
            EXPECT_TRUE(plume) << "set " << set << " frame " << k;
            ++frames;
        }
    // The sets in the table hold 3 + 6 + 9 + 16 + 4 = 38 frames, so a change in any build count
    // shows up here.
    EXPECT_EQ(frames, 38);
    // The pure white of the surround is counted in the 40 as well.
    EXPECT_LE(all.size(), 40u) << "the frames use more colours than one character's palette";
}

} // namespace
