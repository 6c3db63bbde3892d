// SPDX-License-Identifier: MIT
// The game's windows on a dense screen. Run once per scale factor
// (QT_SCALE_FACTOR is read when the program starts; CTest runs this program
// at 1, 1.5 and 2). Every picture in every control is scaled nearest-
// neighbour: at a whole factor each picture pixel is a solid block of
// screen pixels, and at any factor the screen shows no colour that is not
// in a picture or in the window's own background and the playfield's
// frame.
#include "AssetPaths.h"
#include "display/controls/ImageControl.h"
#include "display/controls/PictureBox.h"
#include "display/windows/Platform.h"
#include "menu/Window.h"
#include "play/Level.h"
#include "play/SharedState.h"
#include "support/CountingSound.h"
#include "support/KeyPress.h"

#include <QPixmap>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

using Colours = std::set<QRgb>;

Colours coloursOf(const QImage &image, const QRect &area)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Colours colours;
    const QRect inside = area.intersected(rgb.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            colours.insert(rgb.pixel(x, y) | 0xFF000000u);
    return colours;
}

// What the window shows, in screen pixels: the window paints itself into a
// picture of the screen's density, as it paints into its backing store.
QImage onScreen(QWidget *window)
{
    const QPixmap shot = window->grab();
    EXPECT_FALSE(shot.isNull()) << "the window gave no picture of itself";
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

// Where a picture lies in a window (logical pixels) and what it holds.
struct PictureArea
{
    std::string name;
    QRect rect;
    QImage picture;
};

// The screen pixels a logical rectangle covers at `scale`.
QRect screenRect(const QRect &logical, double scale)
{
    const int left = static_cast<int>(std::lround(logical.left() * scale));
    const int top = static_cast<int>(std::lround(logical.top() * scale));
    const int right = static_cast<int>(std::lround((logical.right() + 1) * scale));
    const int bottom = static_cast<int>(std::lround((logical.bottom() + 1) * scale));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The first block of `factor` x `factor` screen pixels in `area` that is
// not of one colour, as "x,y"; empty when every block is solid.
std::string firstMixedBlock(const QImage &shot, const QRect &area, int factor)
{
    for (int y = area.top(); y + factor - 1 <= area.bottom(); y += factor) {
        for (int x = area.left(); x + factor - 1 <= area.right(); x += factor) {
            const QRgb first = shot.pixel(x, y);
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx)
                    if (shot.pixel(x + dx, y + dy) != first)
                        return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return {};
}

class HighDensity : public ::testing::Test
{
protected:
    HighDensity()
    {
        platform.timerSwitch().setTimersRunBySelf(false);
        menu.show();
    }

    double scale() const { return menu.widget()->windowHandle()->devicePixelRatio(); }

    // Checks what `window` shows against its pictures, and returns how
    // many colours it shows.
    std::size_t check(QWidget *window, const std::vector<PictureArea> &areas, Colours allowed)
    {
        const QImage shot = onScreen(window);
        EXPECT_EQ(shot.size(), screenRect(QRect(QPoint(0, 0), window->size()), scale()).size());
        for (const PictureArea &area : areas) {
            const Colours own = coloursOf(area.picture, area.picture.rect());
            allowed.insert(own.begin(), own.end());
            const double wholeFactor = std::round(scale());
            if (scale() == wholeFactor) {
                const QRect onShot = screenRect(area.rect, scale());
                EXPECT_EQ(firstMixedBlock(shot, onShot, static_cast<int>(wholeFactor)), "")
                    << area.name << ": a picture pixel is not one solid block of screen pixels";
            }
        }
        const Colours shown = coloursOf(shot, shot.rect());
        std::vector<QRgb> strangers;
        for (QRgb colour : shown)
            if (!allowed.count(colour))
                strangers.push_back(colour);
        EXPECT_TRUE(strangers.empty()) << strangers.size() << " colours on the screen are in no picture, e.g. #"
                                       << std::hex << std::setw(6) << std::setfill('0') << (strangers.empty() ? 0u : strangers.front() & 0xFFFFFFu);
        return shown.size();
    }

    QRgb windowBackground(const display::Form &form) const
    {
        return form.widget()->palette().color(QPalette::Window).rgb();
    }

    CountingSound sound;

    display::Platform platform{sound};
    play::SharedState mShared;
    menu::Window menu{platform, mShared};
};

} // namespace

TEST_F(HighDensity, TheMenuShowsItsPicturesCrisp)
{
    const display::ImageControl &backdrop = *menu.Image1();
    const display::ImageControl &cursor = *menu.iCursor();
    // A control's place: its widget is the window's child at its top.
    auto area = [this](const char *name, const display::ImageControl &control) {
        const int top = static_cast<int>(control.top());
        int left = -1;
        for (const QWidget *child : menu.widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->y() == top)
                left = child->x();
        }
        EXPECT_GE(left, 0) << name << " is not shown at its top";
        const QImage &picture = control.picture().image();
        return PictureArea{name, QRect(left, top, picture.width(), picture.height()), picture};
    };
    const std::size_t colours =
        check(menu.widget(), {area("Image1", backdrop), area("iCursor", cursor)}, {windowBackground(menu)});
    std::cout << "menu at scale " << scale() << ": " << colours << " colours" << std::endl;
}

TEST_F(HighDensity, ThePlayWindowShowsItsPicturesCrisp)
{
    pressKey(menu.widget(), Qt::Key_Return);
    play::Level &level = *menu.level();
    ASSERT_TRUE(level.isLoaded());
    const display::PictureBox &field = *level.Picture1();
    const display::PictureBox &strip = *level.pBar();
    // The playfield's picture lies inside its one-pixel frame at (32, 0),
    // cut to the playfield's inside; the strip's at (8, 8).
    const QImage &background = field.picture().image();
    const QRect fieldInside(33, 1, static_cast<int>(field.scaleWidth()), static_cast<int>(field.scaleHeight()));
    const QRect backgroundArea = QRect(QPoint(33, 1), background.size()).intersected(fieldInside);
    const QImage &stripPicture = strip.picture().image();
    const QColor frame = level.widget()->palette().color(QPalette::WindowText);
    check(level.widget(),
          {{"Picture1", backgroundArea, background.copy(QRect(QPoint(0, 0), backgroundArea.size()))},
           {"pBar", QRect(QPoint(8, 8), stripPicture.size()), stripPicture}},
          {windowBackground(level), frame.rgb(), QColor(Qt::white).rgb()});
}
