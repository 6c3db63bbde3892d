// SPDX-License-Identifier: MIT
#pragma once

#include "display/windows/Form.h"

#include <cstdint>
#include <memory>

namespace display {
class EntryList;
class ImageControl;
class Platform;
} // namespace display

namespace play {
class Level;
struct SharedState;
} // namespace play

namespace menu {

// The menu window: the program starts with it and ends with it. A cursor
// picture marks one of four entries drawn in the backdrop; Up and Down move
// it, Enter acts on the entry: open the play window, beep for the two
// entries that do nothing yet, or end the program. The same four entries,
// the current one and the two that do nothing are told to a screen reader
// as a list, which follows the cursor.
//
// The menu opens the play window, which it creates at the first opening
// and keeps to the end; closing the play window brings the menu back.
class Window : public display::Form
{
public:
    static constexpr int Entries = 4;
    static constexpr int CursorTop = 176; // pixels, at entry 0
    static constexpr int CursorStep = 70; // pixels between entries

    Window(display::Platform &platform, play::SharedState &mShared);
    ~Window() override;

    // The selected entry, 0 to 3 from the top.
    std::uint8_t xMenuSelect() const { return m_xMenuSelect; }

    display::ImageControl *Image1() const { return m_Image1.get(); }
    display::ImageControl *iCursor() const { return m_iCursor.get(); }
    // The play window, once it has been opened.
    play::Level *level() const { return m_level.get(); }

protected:
    void createControls() override;
    void destroyControls() override;
    void onLoad() override;
    void onUnload() override;
    void onKeyDown(int keyCode, int shift) override;

private:
    void moveCursor(int entries);
    void choose();
    void openPlay();

    play::SharedState &m_shared;
    std::uint8_t m_xMenuSelect = 0;
    std::unique_ptr<display::ImageControl> m_Image1;
    std::unique_ptr<display::ImageControl> m_iCursor;
    std::unique_ptr<display::EntryList> m_entries;
    std::unique_ptr<play::Level> m_level;
};

} // namespace menu
