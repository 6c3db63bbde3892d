// SPDX-License-Identifier: MIT
// The pictures of the two windows as the program embeds them: present, at
// their sizes and in their formats, and laid out so the menu cursor only ever
// covers white and the playfield stays light.
#include "AssetPaths.h"
#include "assets/DefaultLocale.h"
#include "assets/PixelStats.h"
#include "display/pictures/Picture.h"
#include "support/CaseNames.h"

#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <QResource>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

namespace {

using casenames::PrintTo;

using pixelstats::inkBounds;
using pixelstats::isPureWhite;

struct PictureCase
{
    const char *name;
    const char *path;
    QSize size;
    const char *format; // as QImageReader names it
};

const PictureCase PictureCases[] = {
    {"Icon32", assets::ProgramIcon32, {32, 32}, "bmp"},
    {"Icon16", assets::ProgramIcon16, {16, 16}, "bmp"},
    {"Backdrop", assets::MenuBackdrop, {370, 448}, "bmp"},
    {"Cursor", assets::MenuCursor, {87, 76}, "bmp"},
    {"Background", assets::PlayBackground, {640, 480}, "bmp"},
    {"Strip", assets::PlayStrip, {18, 89}, "bmp"},
};

class EmbeddedPicture : public ::testing::TestWithParam<PictureCase>
{
};

TEST_P(EmbeddedPicture, IsEmbeddedAndDecodesAtItsSize)
{
    const PictureCase &c = GetParam();
    ASSERT_TRUE(QFile::exists(c.path));
    QImageReader reader(c.path);
    EXPECT_EQ(reader.format().toStdString(), c.format);
    const display::Picture picture = display::Picture::fromResource(c.path);
    EXPECT_EQ(QSize(picture.width(), picture.height()), c.size);
}

// However the game reads a picture, in place or through Qt's reader, it
// gets what Qt's reader makes of the file: the same format, colour table,
// pixels and resolution.
TEST_P(EmbeddedPicture, ReadsAsQtsReaderReadsIt)
{
    const QImage read = QImageReader(GetParam().path).read();
    const QImage decoded = display::Picture::decodeResource(GetParam().path);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(decoded.format(), read.format());
    EXPECT_EQ(decoded.colorTable(), read.colorTable());
    EXPECT_TRUE(decoded == read) << "the pixels differ";
    EXPECT_EQ(decoded.dotsPerMeterX(), read.dotsPerMeterX());
    EXPECT_EQ(decoded.dotsPerMeterY(), read.dotsPerMeterY());
}

INSTANTIATE_TEST_SUITE_P(Pictures, EmbeddedPicture, ::testing::ValuesIn(PictureCases),
                         casenames::byName);

// The pictures read before the menu first shows, in English, lie among the
// program's pages as they are shown: nothing is decoded, and the picture a
// window holds is no copy, so it costs no memory of its own.
TEST(StoredFormats, TheMenusPicturesAreShownWhereTheyLie)
{
    for (const char *path : {assets::ProgramIcon32, assets::ProgramIcon16, assets::MenuBackdrop, assets::MenuCursor}) {
        const QResource stored(path);
        const QImage decoded = display::Picture::decodeResource(path);
        EXPECT_EQ(decoded.constBits(), stored.data() + (stored.size() - decoded.sizeInBytes())) << path;
    }
    // The window keeps the 8-bit pictures as they lie; the icon goes to
    // the window system, which takes a copy anyway.
    for (const char *path : {assets::MenuBackdrop, assets::MenuCursor}) {
        const QResource stored(path);
        const uchar *pixels = display::Picture::fromResource(path).image().constBits();
        EXPECT_GE(pixels, stored.data()) << path;
        EXPECT_LT(pixels, stored.data() + stored.size()) << path;
    }
}

TEST(StoredFormats, MenuBitmapsArePlainAndTopDown)
{
    // The backdrop and the cursor, read before the menu first shows, are
    // plain top-down bitmaps, laid out as they are shown: nothing decodes
    // them. The cursor and the English backdrop are stored as they are; the
    // other languages' backdrops are compressed, as three more plain would
    // make the program 0.5 MB larger.
    for (const char *path : {assets::MenuBackdrop, assets::MenuCursor})
        EXPECT_EQ(pixelstats::bitmapHeader(pixelstats::resourceBytes(path)), pixelstats::PlainTopDownIndexed) << path;
    EXPECT_EQ(QResource(assets::MenuCursor).compressionAlgorithm(), QResource::NoCompression);
    EXPECT_EQ(QResource(assets::MenuBackdrop).compressionAlgorithm(), QResource::NoCompression);
    for (const QLocale::Language language : {QLocale::German, QLocale::French, QLocale::Spanish}) {
        const QResource translated(assets::MenuBackdrop, QLocale(language));
        EXPECT_EQ(translated.compressionAlgorithm(), QResource::ZlibCompression) << QLocale::languageToCode(language).toStdString();
        EXPECT_NE(translated.data(), QResource(assets::MenuBackdrop).data()) << "a backdrop of its own";
    }
}

// The background and the strip are read when play opens, beside
// everything the menu holds: plain top-down 8-bit bitmaps, compressed
// among the resources, which the game takes as 8-bit indices in the bytes
// they unpack to, never a 32-bit copy, with no bitmap reader. The
// background's stone blocks and plain light areas pack small.
TEST(StoredFormats, PlayPicturesArePlainEightBitBitmapsStoredCompressed)
{
    for (const char *path : {assets::PlayBackground, assets::PlayStrip}) {
        EXPECT_EQ(pixelstats::bitmapHeader(pixelstats::resourceBytes(path)), pixelstats::PlainTopDownIndexed) << path;
        EXPECT_EQ(QResource(path).compressionAlgorithm(), QResource::ZlibCompression) << path;
        EXPECT_EQ(display::Picture::fromResource(path).image().format(), QImage::Format_Indexed8) << path;
    }
    EXPECT_LT(QResource(assets::PlayBackground).size(), 640 * 480 / 4);
}

// Qt decodes bitmaps by itself; most other formats would load an
// image-format plugin when the picture is first shown, and even a PNG
// brings the PNG library's code into memory: both cost start-up time and
// memory.
TEST(StoredFormats, NoPictureNeedsAnImageFormatPlugin)
{
    std::vector<std::string> paths = {assets::ProgramIcon32, assets::ProgramIcon16, assets::MenuBackdrop,
                                      assets::MenuCursor, assets::PlayBackground, assets::PlayStrip};
    for (int n = 0; n < assets::SpriteSetCount; ++n)
        for (int k = 1; k <= assets::SpriteSetCounts[n]; ++k)
            paths.push_back(assets::spriteFramePath(n, k));
    for (const std::string &path : paths)
        EXPECT_FALSE(display::Picture::fromResource(path).isNull()) << path;
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no /proc/self/maps to see the loaded libraries in";
    EXPECT_FALSE(maps.readAll().contains("/imageformats/")) << "an image-format plugin was loaded";
}

// Each size of the icon has at most 16 opaque colours and an alpha channel
// that is all or nothing, the icon's mask: transparent corners round a white
// bolt.
TEST(ProgramIcon, EachSizeHasSixteenColoursAndTransparency)
{
    for (const auto &[path, size] : {std::pair{assets::ProgramIcon32, 32}, std::pair{assets::ProgramIcon16, 16}}) {
        const pixelstats::BitmapHeader header = pixelstats::bitmapHeader(pixelstats::resourceBytes(path));
        EXPECT_EQ(header.bitsPerPixel, 32) << path;
        EXPECT_EQ(header.compression, 3) << path << " names no channel masks, so no alpha";
        const QImage image = QImageReader(path).read();
        ASSERT_EQ(image.size(), QSize(size, size)) << path;
        ASSERT_TRUE(image.hasAlphaChannel()) << path;
        std::set<QRgb> opaque;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb p = image.pixel(x, y);
                EXPECT_TRUE(qAlpha(p) == 0 || qAlpha(p) == 255) << path << " at " << x << ", " << y;
                if (qAlpha(p) != 0)
                    opaque.insert(p);
            }
        EXPECT_LE(opaque.size(), 16u) << path;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << path;
        EXPECT_EQ(qAlpha(image.pixel(size - 1, 0)), 0) << path;
        // The bolt in the middle is white and opaque.
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size * 5 / 8)), 255) << path;
    }
}

// --- The menu backdrop ------------------------------------------------------

// The menu window shows the backdrop at (16, 8) and the cursor, 87 x 76, at
// (24, 176 + 70 x entry).
constexpr QPoint BackdropAt(16, 8);
QRect cursorInBackdrop(int entry)
{
    return QRect(24, 176 + 70 * entry, 87, 76).translated(-BackdropAt);
}

// The backdrop of each language the game ships, as the menu reads it with
// that language the default: English, and every language the build lists.
struct BackdropLanguage
{
    std::string name;
    QLocale locale;
};

std::vector<BackdropLanguage> backdropLanguages()
{
    std::vector<BackdropLanguage> languages = {{"English", QLocale::c()}};
    for (const char *language : assets::BackdropLanguages)
        languages.push_back({language, QLocale(QString::fromLatin1(language))});
    return languages;
}

bool isEnglish(const BackdropLanguage &language)
{
    return language.locale == QLocale::c();
}

class BackdropBase
{
protected:
    void load(const BackdropLanguage &language)
    {
        const DefaultLocale chosen(language.locale);
        m_image = display::Picture::fromResource(assets::MenuBackdrop).image();
        ASSERT_EQ(m_image.size(), QSize(370, 448));
    }
    // Where the labels stand, clear of the picture's edges.
    static QRect inner(int top, int bottom) { return QRect(QPoint(6, top), QPoint(363, bottom)); }
    // Inside the double rule of the frame round title and subtitle.
    static QRect insideTitleFrame(int top, int bottom) { return QRect(QPoint(40, top), QPoint(365, bottom)); }

    QImage m_image;
};

class Backdrop : public BackdropBase, public ::testing::TestWithParam<BackdropLanguage>
{
protected:
    void SetUp() override { load(GetParam()); }
};

// Plain or unpacked, each language's backdrop is taken where it lies, and
// it is what Qt's reader reads.
TEST_P(Backdrop, IsWhatQtsReaderReads)
{
    const DefaultLocale chosen(GetParam().locale);
    const QImage read = QImageReader(assets::MenuBackdrop, "bmp").read();
    EXPECT_EQ(m_image.format(), read.format());
    EXPECT_EQ(m_image.colorTable(), read.colorTable());
    EXPECT_TRUE(m_image == read) << "the pixels differ";
}

TEST_P(Backdrop, AboutThreeQuartersIsPureWhite)
{
    const double share = pixelstats::whiteShare(m_image);
    EXPECT_GE(share, 0.70);
    EXPECT_LE(share, 0.80);
}

TEST_P(Backdrop, TitleAndSubtitleFillTheirRows)
{
    EXPECT_EQ(inkBounds(m_image, insideTitleFrame(5, 120)), QRect(QPoint(45, 5), QPoint(360, 110)));
    const QRect subtitle = inkBounds(m_image, insideTitleFrame(111, 147));
    EXPECT_EQ(subtitle.top(), 129);
    EXPECT_EQ(subtitle.bottom(), 145);
}

// The frame round the title: as far from the title on the left as on the
// right, and closed by a rule under the subtitle that ends above the first
// place of the cursor.
TEST_P(Backdrop, TitleIsCentredInAClosedFrame)
{
    const int row = 60;
    int left = 0;
    while (left < 45 && !pixelstats::isInk(m_image.pixel(left, row)))
        ++left;
    int right = m_image.width() - 1;
    while (right > 360 && !pixelstats::isInk(m_image.pixel(right, row)))
        --right;
    ASSERT_LT(left, 45) << "no frame left of the title";
    ASSERT_GT(right, 360) << "no frame right of the title";
    EXPECT_LE(std::abs((45 - left) - (right - 360)), 1) << "frame at columns " << left << " and " << right;
    const int firstCursorRow = cursorInBackdrop(0).top();
    bool closed = false;
    for (int y = 146; y < firstCursorRow && !closed; ++y) {
        closed = true;
        for (int x = 45; x <= 360 && closed; ++x)
            closed = pixelstats::isInk(m_image.pixel(x, y));
    }
    EXPECT_TRUE(closed) << "no rule under the title across its width above row " << firstCursorRow;
}

INSTANTIATE_TEST_SUITE_P(Languages, Backdrop, ::testing::ValuesIn(backdropLanguages()), casenames::byName);

struct LabelCase
{
    const char *name;
    int entry; // 0 .. 3, as the menu counts them
    int top;
    int bottom;
};

const LabelCase LabelCases[] = {
    {"NewPlay", 0, 197, 218}, {"Load", 1, 270, 291}, {"Options", 2, 341, 368}, {"Quit", 3, 411, 433}};


class BackdropLabel : public BackdropBase,
                      public ::testing::TestWithParam<std::tuple<BackdropLanguage, LabelCase>>
{
protected:
    void SetUp() override { load(language()); }
    const BackdropLanguage &language() const { return std::get<0>(GetParam()); }
    const LabelCase &entry() const { return std::get<1>(GetParam()); }
};

TEST_P(BackdropLabel, StandsOnItsRowsRightOfTheCursor)
{
    const LabelCase &c = entry();
    // Everything between the neighbouring labels' bands belongs to this one.
    const QRect label = inkBounds(m_image, inner(c.top - 25, std::min(c.bottom + 25, 447)));
    ASSERT_FALSE(label.isNull());
    if (isEnglish(language())) {
        EXPECT_EQ(label.top(), c.top);
        EXPECT_EQ(label.bottom(), c.bottom);
    } else {
        // A long word may be lettered smaller, but never much.
        EXPECT_GE(label.top(), c.top);
        EXPECT_LE(label.bottom(), c.bottom);
        EXPECT_GE(label.height(), (c.bottom - c.top + 1) * 3 / 4);
    }
    const QRect cursor = cursorInBackdrop(c.entry);
    EXPECT_GT(label.left(), cursor.right()) << "the cursor would cover the label";
    EXPECT_LE(cursor.top(), label.top());
    EXPECT_GE(cursor.bottom(), label.bottom());
    // Hand lettering in green.
    int green = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x) {
            const QRgb p = m_image.pixel(x, y);
            if (qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40)
                ++green;
        }
    EXPECT_GT(green, label.width() * label.height() / 8);
}

TEST_P(BackdropLabel, CursorPlaceIsWhiteOrNearlyWhite)
{
    const QRect place = cursorInBackdrop(entry().entry) & m_image.rect();
    int dark = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) {
            const QRgb p = m_image.pixel(x, y);
            if (std::min({qRed(p), qGreen(p), qBlue(p)}) < 240)
                ++dark;
        }
    EXPECT_EQ(dark, 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, BackdropLabel,
                         ::testing::Combine(::testing::ValuesIn(backdropLanguages()), ::testing::ValuesIn(LabelCases)),
                         casenames::byName);

// --- The cursor, the background and the strip ----------------------------

TEST(Cursor, IsADarkBlueOvalOnAWhiteSurround)
{
    const QImage image = display::Picture::fromResource(assets::MenuCursor).image();
    for (const QPoint corner : {QPoint(0, 0), QPoint(86, 0), QPoint(0, 75), QPoint(86, 75)})
        EXPECT_TRUE(isPureWhite(image.pixel(corner))) << corner.x() << ", " << corner.y();
    // Left and right inside the rim, clear of the figure: dark blue.
    for (const QPoint inside : {QPoint(8, 38), QPoint(78, 38)}) {
        const QRgb p = image.pixel(inside);
        EXPECT_LT(pixelstats::luminance(p), 80);
        EXPECT_GT(qBlue(p), qRed(p) + 40);
    }
    const double white = pixelstats::whiteShare(image);
    EXPECT_GT(white, 0.1);
    EXPECT_LT(white, 0.35);
}

class Background : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_image = display::Picture::fromResource(assets::PlayBackground).image();
        ASSERT_EQ(m_image.size(), QSize(640, 480));
        for (int y = 0; y < m_image.height(); ++y)
            for (int x = 0; x < m_image.width(); ++x)
                m_luminance.push_back(pixelstats::luminance(m_image.pixel(x, y)));
        std::sort(m_luminance.begin(), m_luminance.end());
    }
    QImage m_image;
    std::vector<double> m_luminance; // sorted
};

TEST_F(Background, IsLightWithMeanBrightnessAbout219)
{
    double sum = 0;
    for (double l : m_luminance)
        sum += l;
    const double mean = sum / static_cast<double>(m_luminance.size());
    EXPECT_NEAR(mean, 219, 6);
}

TEST_F(Background, DarkestShadowsAreMidGreyAbout90)
{
    // The darkest thousandth of the picture, so one stray pixel does not
    // decide.
    const double darkest = m_luminance[m_luminance.size() / 1000];
    EXPECT_GE(darkest, 75);
    EXPECT_LE(darkest, 110);
    EXPECT_GE(m_luminance.front(), 55) << "a shadow far darker than mid grey";
}

TEST_F(Background, ColourIsFaintButPresent)
{
    double spread = 0;
    for (int y = 0; y < m_image.height(); ++y)
        for (int x = 0; x < m_image.width(); ++x) {
            const QRgb p = m_image.pixel(x, y);
            spread += std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
        }
    spread /= m_image.width() * m_image.height();
    EXPECT_GT(spread, 1.0) << "no colour at all";
    EXPECT_LT(spread, 12.0) << "more than a faint colour";
}

TEST(Strip, IsAYellowGaugeOnWhite)
{
    const QImage image = display::Picture::fromResource(assets::PlayStrip).image();
    for (const QPoint corner : {QPoint(0, 0), QPoint(17, 0), QPoint(0, 88), QPoint(17, 88)})
        EXPECT_TRUE(isPureWhite(image.pixel(corner)));
    int yellow = 0;
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 180 && qGreen(p) > 130 && qBlue(p) < 120)
                ++yellow;
            if (pixelstats::luminance(p) < 60)
                ++dark;
        }
    EXPECT_GT(yellow, 300);
    EXPECT_GT(dark, 100);
}

} // namespace
