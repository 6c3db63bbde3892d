// SPDX-License-Identifier: MIT
// The real sprite frames on the real playfield of the play window, drawn by
// the real redraw: how they combine with the background, where the floor
// clips them, and that one repair wipes out even the largest. Frame sizes
// are read from the loaded pictures.
#include "display/controls/PictureBox.h"
#include "display/pictures/ImageList.h"
#include "display/windows/Platform.h"
#include "play/Level.h"
#include "play/PlayfieldRedraw.h"
#include "support/CountingSound.h"
#include "support/PaintCount.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct FrameRef
{
    int set;
    int frame;
};

std::ostream &operator<<(std::ostream &out, const FrameRef &f)
{
    return out << "set " << f.set << " frame " << f.frame;
}

int brightness(QRgb p)
{
    return qRed(p) + qGreen(p) + qBlue(p);
}

bool isPureWhite(QRgb p)
{
    return (p & 0xFFFFFF) == 0xFFFFFF;
}

// Where two pictures first differ, or "" when they are the same.
std::string firstDifference(const QImage &shown, const QImage &expected)
{
    if (shown.size() != expected.size())
        return "the sizes differ";
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

class PlayfieldFrames : public ::testing::Test
{
protected:
    PlayfieldFrames()
    {
        platform.timerSwitch().setTimersRunBySelf(false);
        level.show();
        // What the playfield shows before anything is drawn on it.
        background = field().buffer().copy();
    }

    display::PictureBox &field() const { return *level.Picture1(); }
    const display::Picture &picture(const FrameRef &f) const { return (*level.iList())(f.set).item(f.frame); }

    std::vector<FrameRef> allFrames() const
    {
        std::vector<FrameRef> frames;
        for (int set = 0; set < level.iList()->size(); ++set)
            for (int k = 1; k <= (*level.iList())(set).count(); ++k)
                frames.push_back({set, k});
        return frames;
    }

    // The frames of the greatest width, or of the greatest height.
    template<typename Measure>
    std::vector<FrameRef> largestBy(Measure measure) const
    {
        const std::vector<FrameRef> frames = allFrames();
        int largest = 0;
        for (const FrameRef &f : frames)
            largest = std::max(largest, measure(picture(f)));
        std::vector<FrameRef> found;
        std::copy_if(frames.begin(), frames.end(), std::back_inserter(found),
                     [&](const FrameRef &f) { return measure(picture(f)) == largest; });
        return found;
    }

    // The play state asks for frame `f` at (x, y); the redraw brings the
    // playfield in line.
    void drawAt(const FrameRef &f, int x, int y)
    {
        mShared.xPosX = x;
        mShared.xPosY = y;
        mShared.xAnimSet = f.set;
        mShared.xFrame = f.frame;
        play::redrawPlayfield(mShared, *level.Picture1(), *level.iList());
    }

    // Where the background is darkest, deep in its shadows.
    QPoint darkestPoint() const
    {
        QPoint darkest;
        int least = 3 * 256;
        for (int y = 0; y < background.height(); ++y)
            for (int x = 0; x < background.width(); ++x)
                if (brightness(background.pixel(x, y)) < least) {
                    least = brightness(background.pixel(x, y));
                    darkest = QPoint(x, y);
                }
        return darkest;
    }

    CountingSound sound;

    display::Platform platform{sound};
    PaintCount painted{platform};
    play::SharedState mShared;
    play::Level level{platform, mShared, {}};
    QImage background;
};

// Under SRCAND a white frame pixel leaves the playfield as it was; on pure
// white, then, the frame looks exactly like the figure alone.
TEST_F(PlayfieldFrames, EveryFrameAndedOntoWhiteLooksLikeTheFigureAlone)
{
    QImage white(60, 60, QImage::Format_RGB32);
    white.fill(Qt::white);
    for (const FrameRef &f : allFrames()) {
        // The redraw first repairs the place it drew last: let that be far
        // from the white patch.
        drawAt({0, 1}, 300, 200);
        field().paintPicture(display::Picture(white), 0, 0);
        drawAt(f, 0, 0);
        const QImage frame = picture(f).image();
        EXPECT_EQ(firstDifference(field().buffer().copy(frame.rect()), frame), "") << f;
    }
}

// Over the background's shadows each pixel is the channel-wise AND of the
// background and the frame: the figure comes out darker than itself, and
// the white surround leaves the background as it was, so no edge of the
// frame's rectangle shows.
TEST_F(PlayfieldFrames, EveryFrameAndedOntoTheShadowsDarkensWithoutItsRectangleShowing)
{
    const QPoint shadow = darkestPoint();
    ASSERT_LT(brightness(background.pixel(shadow)), 3 * 128) << "the background has no shadows";

    for (const FrameRef &f : allFrames()) {
        const QImage frame = picture(f).image();
        // Centred on the darkest point, kept inside the playfield.
        const int x = std::clamp(shadow.x() - frame.width() / 2, 0, background.width() - frame.width());
        const int y = std::clamp(shadow.y() - frame.height() / 2, 0, background.height() - frame.height());
        drawAt(f, x, y);
        const QImage &shown = field().buffer();
        int darkened = 0;
        for (int v = 0; v < frame.height(); ++v)
            for (int u = 0; u < frame.width(); ++u) {
                const QRgb under = background.pixel(x + u, y + v);
                const QRgb ink = frame.pixel(u, v);
                const QRgb expected = under & ink;
                ASSERT_EQ(shown.pixel(x + u, y + v), expected) << f << " at (" << u << ", " << v << ")";
                if (!isPureWhite(ink) && expected != ink)
                    ++darkened;
            }
        EXPECT_GT(darkened, 0) << f << ": the figure shows unchanged over the shadows";
    }
}

// The floor holds the physics box, 50 pixels high, on the playfield's
// bottom edge; a taller frame runs past the edge and is clipped there.
TEST_F(PlayfieldFrames, AtTheFloorATallFrameIsClippedAndAStandingFrameLeavesNineRows)
{
    const int height = static_cast<int>(field().scaleHeight());
    const int floorTop = height - 50;
    ASSERT_GT(floorTop, 0);

    std::vector<FrameRef> tall;
    for (const FrameRef &f : allFrames())
        if (picture(f).height() > 50)
            tall.push_back(f);
    ASSERT_FALSE(tall.empty()) << "no frame is taller than the physics box";

    for (const FrameRef &f : tall) {
        drawAt(f, 100, floorTop);
        const QImage frame = picture(f).image();
        const QImage &shown = field().buffer();
        ASSERT_EQ(shown.height(), height) << f << ": the playfield did not grow";
        // The rows up to the edge show the frame's first 50 rows.
        for (int v = 0; v < 50; ++v)
            for (int u = 0; u < frame.width(); ++u)
                ASSERT_EQ(shown.pixel(100 + u, floorTop + v) | 0xFF000000u,
                          (background.pixel(100 + u, floorTop + v) & frame.pixel(u, v)) | 0xFF000000u)
                    << f << " at (" << u << ", " << v << ")";
        // The rest is cut off, not carried round to the top.
        EXPECT_EQ(firstDifference(shown.copy(100, 0, frame.width(), frame.height() - 50),
                                  background.copy(100, 0, frame.width(), frame.height() - 50)),
                  "")
            << f;
    }

    const FrameRef standing{0, 1};
    const int frameHeight = picture(standing).height();
    EXPECT_EQ(50 - frameHeight, 9) << "a standing frame is 41 pixels high";
    drawAt(standing, 100, floorTop);
    const QRect below(100, floorTop + frameHeight, picture(standing).width(), 50 - frameHeight);
    EXPECT_EQ(firstDifference(field().buffer().copy(below), background.copy(below)), "")
        << "the rows between the standing frame and the edge keep the background";
    EXPECT_NE(field().buffer().copy(100, floorTop, picture(standing).width(), frameHeight),
              background.copy(100, floorTop, picture(standing).width(), frameHeight));
}

// The redraw restores a 100 x 100 square at the last place; even the
// widest and the tallest frames lie wholly inside it.
TEST_F(PlayfieldFrames, TheWidestAndTallestFramesAreWipedByOneRepair)
{
    std::vector<FrameRef> largest = largestBy([](const display::Picture &p) { return p.width(); });
    const std::vector<FrameRef> tallest = largestBy([](const display::Picture &p) { return p.height(); });
    largest.insert(largest.end(), tallest.begin(), tallest.end());

    for (const FrameRef &f : largest) {
        const QRect place(20, 30, picture(f).width(), picture(f).height());
        drawAt(f, place.x(), place.y());
        ASSERT_NE(field().buffer().copy(place), background.copy(place)) << f << " was not drawn";
        const int paints = painted.count();
        // Moved far away and drawn as the standing frame: one repair at the
        // old place, one draw at the new.
        drawAt({0, 1}, 300, 200);
        EXPECT_EQ(painted.count(), paints + 2);
        EXPECT_EQ(firstDifference(field().buffer().copy(place), background.copy(place)), "")
            << f << " left a trace";
    }
}

} // namespace
