// SPDX-License-Identifier: MIT
#include "play/Level.h"

#include "AssetPaths.h"
#include "display/controls/PictureBox.h"
#include "display/core/DisplayError.h"
#include "display/pictures/ImageList.h"
#include "display/windows/Timer.h"
#include "play/AnimationTick.h"
#include "play/KeyboardControl.h"
#include "play/Physics.h"
#include "play/PlayfieldRedraw.h"
#include "play/StartUp.h"

#include <QColor>
#include <QCoreApplication>

namespace play {

namespace {

constexpr int InstantInterval = 1; // ms: as often as there is a tick, 64 times a second
constexpr int OneSecInterval = 100; // ms: ten animation ticks a second

display::FormLayout levelLayout()
{
    return {.caption = "Form1", .clientWidth = 508, .clientHeight = 379, .name = "Level"};
}

display::PictureBoxSettings playfieldSettings()
{
    return {
        .name = "Picture1",
        .left = 32,
        .top = 0,
        .width = 609,
        .height = 457,
        .singleBorder = true,
        .canFocus = true,
        .picture = display::Picture::fromResource(assets::PlayBackground),
        .accessibleName = QCoreApplication::translate("Level", "Playfield").toStdString(),
    };
}

display::PictureBoxSettings stripSettings()
{
    return {
        .name = "pBar",
        .left = 8,
        .top = 8,
        .width = 25,
        .height = 97,
        .canFocus = true,
        .backColor = QColor(255, 255, 255),
        .picture = display::Picture::fromResource(assets::PlayStrip),
        .accessibleName = QCoreApplication::translate("Level", "Stamina gauge").toStdString(),
    };
}

display::ImageListArray spriteSets()
{
    std::vector<display::ImageList> sets;
    for (int n = 0; n < assets::SpriteSetCount; ++n) {
        sets.push_back(display::ImageList::fromResources(assets::spriteSetPrefix(n), assets::SpriteSetCounts[n],
                                                         assets::SpriteFrameSuffix));
    }
    return display::ImageListArray(std::move(sets));
}

} // namespace

// The controls in tab order: the playfield first, so it has the focus when
// the window opens, then the strip.
struct Level::Controls
{
    Controls(Level &level)
        : Picture1(level, playfieldSettings())
        , pBar(level, stripSettings())
        , iList(spriteSets())
        , Instant(level, "Instant", InstantInterval, [&level] { level.instantTimer(); })
        , OneSec(level, "OneSec", OneSecInterval, [&level] { level.oneSecTimer(); })
    {
    }

    display::PictureBox Picture1;
    display::PictureBox pBar;
    display::ImageListArray iList;
    display::Timer Instant;
    display::Timer OneSec;
};

Level::Level(display::Platform &platform, SharedState &mShared, std::function<void()> onUnload)
    : display::Form(platform, levelLayout())
    , m_shared(mShared)
    , m_onUnload(std::move(onUnload))
{
}

Level::~Level() = default;

void Level::createControls()
{
    m_controls = std::make_unique<Controls>(*this);
    m_controls->Picture1.setKeyDownHandler([this](int keyCode, int shift) { onKeyDown(keyCode, shift); });
}

void Level::destroyControls()
{
    m_controls.reset();
}

void Level::onLoad()
{
    startUp(m_shared, m_state);
}

// The playfield runs from its place to the client area's lower right
// corner. Height first, then width, each on its own: a client area
// narrower than the strip would make the width negative, which the surface
// refuses; that step is skipped, and the height still follows.
void Level::onResize()
{
    if (!m_controls)
        return;
    display::PictureBox &field = m_controls->Picture1;
    display::skipOnError([&] { field.setHeight(scaleHeight() - field.top()); });
    display::skipOnError([&] { field.setWidth(scaleWidth() - field.left()); });
}

void Level::onUnload()
{
    if (m_onUnload)
        m_onUnload();
}

void Level::onKeyDown(int keyCode, int)
{
    keyboardControl(m_state, keyCode);
}

void Level::instantTimer()
{
    if (m_controls)
        physicsTick(m_shared, m_state, m_controls->Picture1, *this, m_caption, [this] { RedrawSprite(); });
}

void Level::oneSecTimer()
{
    if (m_controls)
        animationTick(m_shared, m_state, m_controls->iList, [this] { RedrawSprite(); });
}

void Level::RedrawSprite()
{
    if (m_controls)
        play::redrawPlayfield(m_shared, m_controls->Picture1, m_controls->iList);
}

display::PictureBox *Level::Picture1() const
{
    return m_controls ? &m_controls->Picture1 : nullptr;
}

display::PictureBox *Level::pBar() const
{
    return m_controls ? &m_controls->pBar : nullptr;
}

const display::ImageListArray *Level::iList() const
{
    return m_controls ? &m_controls->iList : nullptr;
}

display::Timer *Level::Instant() const
{
    return m_controls ? &m_controls->Instant : nullptr;
}

display::Timer *Level::OneSec() const
{
    return m_controls ? &m_controls->OneSec : nullptr;
}

} // namespace play
