// SPDX-License-Identifier: MIT
// The knight keeps its colours on the playfield. The redraw ANDs every frame
// onto the background channel by channel, so a figure colour survives only
// where the background's tone holds all of its bits. These tests paint the
// embedded frames onto the embedded background the way the redraw does and
// measure how far the figure's colours move.
#include "AssetPaths.h"
#include "assets/PixelStats.h"
#include "display/pictures/Picture.h"

#include <QImageReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

namespace {

// What happens to the figure's pixels at some places on the background.
struct ColourShift
{
    long pixels = 0;
    long close = 0;   // every channel within 16 of the figure's own colour
    double total = 0; // summed change of the most-changed channel

    void add(QRgb figure, QRgb ground)
    {
        const int r = qRed(figure) & qRed(ground);
        const int g = qGreen(figure) & qGreen(ground);
        const int b = qBlue(figure) & qBlue(ground);
        const int change = std::max({qRed(figure) - r, qGreen(figure) - g, qBlue(figure) - b});
        ++pixels;
        close += change <= 16 ? 1 : 0;
        total += change;
    }
    void add(const ColourShift &other)
    {
        pixels += other.pixels;
        close += other.close;
        total += other.total;
    }
    double closeShare() const { return pixels ? static_cast<double>(close) / static_cast<double>(pixels) : 0; }
    double meanChange() const { return pixels ? total / static_cast<double>(pixels) : 0; }
};

// The frame ANDed onto the background with its corner at `at`; the white
// surround leaves the background as it is and is not counted.
ColourShift paintAt(const QImage &frame, const QImage &background, QPoint at)
{
    ColourShift shift;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb p = frame.pixel(x, y);
            if (!pixelstats::isPureWhite(p))
                shift.add(p, background.pixel(at.x() + x, at.y() + y));
        }
    return shift;
}

QImage storedFrameAsRgb32(int set, int frame)
{
    const QString path = QString::fromStdString(assets::spriteFramePath(set, frame));
    return QImageReader(path).read().convertToFormat(QImage::Format_RGB32);
}

class SpriteOnBackground : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_background = display::Picture::fromResource(assets::PlayBackground).image().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(m_background.size(), QSize(640, 480));
    }

    // Every frame of every set at `places` spots spread over `area`.
    ColourShift overAllFrames(QRect area, int places, std::string *perSet = nullptr) const
    {
        std::mt19937 random(20240601u);
        ColourShift all;
        std::ostringstream report;
        for (int set = 0; set < assets::SpriteSetCount; ++set) {
            ColourShift ofSet;
            for (int k = 1; k <= assets::SpriteSetCounts[set]; ++k) {
                const QImage frame = storedFrameAsRgb32(set, k);
                EXPECT_FALSE(frame.isNull()) << "set " << set << " frame " << k;
                if (frame.isNull())
                    continue;
                std::uniform_int_distribution<int> across(area.left(), area.right() - frame.width() + 1);
                std::uniform_int_distribution<int> down(area.top(), area.bottom() - frame.height() + 1);
                for (int i = 0; i < places; ++i)
                    ofSet.add(paintAt(frame, m_background, QPoint(across(random), down(random))));
            }
            report << " set " << set << ": " << ofSet.closeShare() * 100 << " % close, mean change "
                   << ofSet.meanChange() << ";";
            all.add(ofSet);
        }
        if (perSet)
            *perSet = report.str();
        return all;
    }

    QImage m_background;
};

// Where the background is light the figure shows in its own colours, and
// only its few pixels over the emblem's shadows come out darker.
TEST_F(SpriteOnBackground, FigureKeepsItsColoursAtRandomPlaces)
{
    struct Area
    {
        const char *name;
        QRect rect;
    };
    // The whole picture, and the playfield the window shows at its starting
    // size, which the emblem is composed for.
    for (const Area &area : {Area{"whole picture", m_background.rect()}, Area{"starting playfield", QRect(0, 0, 490, 354)}}) {
        std::string perSet;
        const ColourShift shift = overAllFrames(area.rect, 60, &perSet);
        ASSERT_GT(shift.pixels, 0);
        RecordProperty(std::string(area.name) + " close share", std::to_string(shift.closeShare()));
        RecordProperty(std::string(area.name) + " mean change", std::to_string(shift.meanChange()));
        EXPECT_GE(shift.closeShare(), 0.90) << area.name << perSet;
        EXPECT_LE(shift.meanChange(), 8.0) << area.name << perSet;
    }
}

} // namespace
