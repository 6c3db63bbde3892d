// SPDX-License-Identifier: MIT
// The icons installed for desktop menus: one PNG per hicolor size, each the
// small drawing enlarged pixel for pixel, so nothing in them is blurred.
#include <QImage>
#include <QImageReader>
#include <QString>
#include <gtest/gtest.h>

#include <ostream>

namespace {

struct IconCase
{
    int size;
    int drawnAt; // the size of the drawing this one enlarges
};

std::ostream &operator<<(std::ostream &out, const IconCase &c)
{
    return out << c.size << "px";
}

const IconCase IconCases[] = {{16, 16}, {24, 24}, {32, 32}, {48, 24}, {64, 32}, {128, 32}, {256, 32}};

QString iconPath(int size)
{
    return QStringLiteral(HOPSEL_ICON_DIR "/hicolor/%1x%1/apps/io.github.hopsel.Hopsel.png").arg(size);
}

QImage readIcon(int size)
{
    QImageReader reader(iconPath(size));
    reader.setAutoTransform(false);
    EXPECT_EQ(reader.format(), "png") << qPrintable(iconPath(size));
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

class DesktopIconTest : public ::testing::TestWithParam<IconCase>
{
};

TEST_P(DesktopIconTest, IsASquarePngOfItsThemeSize)
{
    const QImage icon = readIcon(GetParam().size);
    ASSERT_FALSE(icon.isNull()) << qPrintable(iconPath(GetParam().size));
    EXPECT_EQ(icon.size(), QSize(GetParam().size, GetParam().size));
}

// A blended edge would show as a pixel that is neither see-through nor
// solid; the triangle's corners must stay clear for the desktop behind.
TEST_P(DesktopIconTest, EveryPixelIsClearOrSolid)
{
    const QImage icon = readIcon(GetParam().size);
    ASSERT_FALSE(icon.isNull());
    int solid = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const int alpha = qAlpha(icon.pixel(x, y));
            ASSERT_TRUE(alpha == 0 || alpha == 255) << "alpha " << alpha << " at " << x << "," << y;
            solid += alpha == 255;
        }
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(icon.width() - 1, 0)), 0);
    EXPECT_GT(solid, icon.width() * icon.height() / 4);
}

// Every pixel of the drawing becomes a block of one colour in the enlarged
// icon, exactly as in the drawing's own PNG.
TEST_P(DesktopIconTest, EnlargesItsDrawingPixelForPixel)
{
    const int factor = GetParam().size / GetParam().drawnAt;
    ASSERT_EQ(GetParam().drawnAt * factor, GetParam().size);
    const QImage icon = readIcon(GetParam().size);
    const QImage drawing = readIcon(GetParam().drawnAt);
    ASSERT_FALSE(icon.isNull());
    ASSERT_FALSE(drawing.isNull());
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            ASSERT_EQ(icon.pixel(x, y), drawing.pixel(x / factor, y / factor)) << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Hicolor, DesktopIconTest, ::testing::ValuesIn(IconCases));

} // namespace
