// SPDX-License-Identifier: MIT
#pragma once

#include "display/windows/Form.h"
#include "play/LevelState.h"
#include "play/SharedState.h"
#include "play/StaminaText.h"

#include <functional>
#include <memory>

namespace display {
class ImageListArray;
class PictureBox;
class Platform;
class Timer;
} // namespace display

namespace play {

// The play window. The player steers the character over the playfield
// Picture1; the timer Instant drives the physics tick and OneSec the
// animation tick. Key-downs on the playfield reach the keyboard control.
//
// The Level object lives from the first opening to the end of the program
// and owns four numbers of the play state; the other eight are mShared's.
// Loading runs the start-up of the play state, the first Resize fits the
// playfield to the client area, and closing hands back to whoever opened it.
class Level : public display::Form
{
public:
    Level(display::Platform &platform, SharedState &mShared, std::function<void()> onUnload);
    ~Level() override;

    const LevelState &state() const { return m_state; }

    // The controls while loaded, else nullptr.
    display::PictureBox *Picture1() const;
    display::PictureBox *pBar() const;
    const display::ImageListArray *iList() const;
    display::Timer *Instant() const;
    display::Timer *OneSec() const;

protected:
    void createControls() override;
    void destroyControls() override;
    void onLoad() override;
    void onResize() override;
    void onUnload() override;
    void onKeyDown(int keyCode, int shift) override;

private:
    struct Controls;

    // The handlers, as the events call them.
    void instantTimer();
    void oneSecTimer();
    void RedrawSprite();

    SharedState &m_shared;
    LevelState m_state;
    StaminaCaption m_caption;
    std::function<void()> m_onUnload;
    std::unique_ptr<Controls> m_controls;
};

} // namespace play
