// SPDX-License-Identifier: MIT
#include "menu/Window.h"

#include "AssetPaths.h"
#include "display/controls/EntryList.h"
#include "display/controls/ImageControl.h"
#include "display/core/DisplayError.h"
#include "display/core/KeyCodes.h"
#include "display/sound/Sound.h"
#include "display/windows/Platform.h"
#include "play/Level.h"

#include <QCoreApplication>

namespace menu {

namespace {

// The values are the entries' places from the top, in the order menuEntries lists them, so
// m_xMenuSelect serves both as the switch value in choose() and as the EntryList index.
enum Entry { NewPlay = 0, Load = 1, Options = 2, Quit = 3 };

display::FormLayout menuLayout()
{
    return {
        .caption = "Hopsel ;)",
        .clientWidth = 405,
        .clientHeight = 466,
        .centreOnScreen = true,
        .iconResources = {assets::ProgramIcon32, assets::ProgramIcon16},
        .name = "Window",
    };
}

// An entry's name in the player's language, as the translated backdrop
// shows it.
std::string said(const char *name)
{
    // The names are marked with QT_TRANSLATE_NOOP in the same "Menu" context, so the lookup finds
    // them; where no translation is loaded, translate returns the source text.
    return QCoreApplication::translate("Menu", name).toStdString();
}

// The entries as the backdrop shows them, each in the band the cursor
// stands in when it is on it.
std::unique_ptr<display::EntryList> menuEntries(display::Form &window)
{
    // Load and Options are listed as unavailable, matching the two entries that choose() answers
    // with a beep. The band starts at CursorTop and is Entries * CursorStep = 4 * 70 = 280 pixels
    // tall, covering y 176 to 456.
    return std::make_unique<display::EntryList>(
        window,
        std::vector<display::Entry>{{.name = said(QT_TRANSLATE_NOOP("Menu", "New Play"))},
                                    {.name = said(QT_TRANSLATE_NOOP("Menu", "Load")), .available = false},
                                    {.name = said(QT_TRANSLATE_NOOP("Menu", "Options")), .available = false},
                                    {.name = said(QT_TRANSLATE_NOOP("Menu", "Quit"))}},
        QRect(16, Window::CursorTop, 370, Window::Entries * Window::CursorStep));
}

} // namespace

Window::Window(display::Platform &platform, play::SharedState &mShared)
    : display::Form(platform, menuLayout())
    , m_shared(mShared)
{
}

Window::~Window() = default;

void Window::createControls()
{
    // The backdrop first: the cursor lies above it.
    m_Image1 = std::make_unique<display::ImageControl>(
        *this, 16, 8, display::Picture::fromResource(assets::MenuBackdrop));
    // The cursor starts at CursorTop, which is the height of entry 0.
    m_iCursor = std::make_unique<display::ImageControl>(
        *this, 24, CursorTop, display::Picture::fromResource(assets::MenuCursor));
    m_entries = menuEntries(*this);
}

void Window::destroyControls()
{
    // Controls are released in the reverse of their creation order.
    m_entries.reset();
    m_iCursor.reset();
    m_Image1.reset();
}

void Window::onLoad()
{
    // Every load starts with New Play selected, and the entry list is told the same index.
    m_xMenuSelect = NewPlay;
    m_entries->setCurrent(m_xMenuSelect);
}

void Window::onUnload()
{
    // Closing the menu ends the whole program, which discards every loaded window, the play window
    // included.
    platform().programEnd().endProgram();
}

void Window::onKeyDown(int keyCode, int)
{
    switch (keyCode) {
    case display::Key::Down:
        // Down moves only below entry 3 and Up only above entry 0, so the selection stays within 0
        // to 3 and the unsigned byte never wraps.
        if (m_xMenuSelect < Entries - 1)
            moveCursor(+1);
        break;
    case display::Key::Up:
        if (m_xMenuSelect > 0)
            moveCursor(-1);
        break;
    case display::Key::Return:
        choose();
        break;
    default:
        break;
    }
}

// Cursor and selection move together, one entry at a time; a cursor that
// cannot be moved still leaves the selection moved.
void Window::moveCursor(int entries)
{
    display::skipOnError([&] {
        if (!m_iCursor)
            throw display::DisplayError("the menu has no cursor");
        // Moving down from entry 1 (top 176 + 70 = 246) adds one CursorStep, giving 316, the top
        // of entry 2.
        m_iCursor->setTop(m_iCursor->top() + static_cast<float>(entries * CursorStep));
    });
    m_xMenuSelect = static_cast<std::uint8_t>(m_xMenuSelect + entries);
    display::skipOnError([&] { m_entries->setCurrent(m_xMenuSelect); });
}

void Window::choose()
{
    switch (m_xMenuSelect) {
    case NewPlay:
        // Each step is skipped on error by itself, so the menu still minimises when opening the
        // play window fails.
        display::skipOnError([&] { openPlay(); });
        display::skipOnError([&] { setWindowState(display::WindowState::Minimized); });
        break;
    case Quit:
        platform().programEnd().endProgram();
        break;
    default:
        // Load and Options only beep.
        platform().sound().beep();
        break;
    }
}

void Window::openPlay()
{
    // The play window is built on the first New Play and then reused. Its unload callback puts the
    // menu back to Normal.
    if (!m_level)
        m_level = std::make_unique<play::Level>(platform(), m_shared,
                                                [this] { setWindowState(display::WindowState::Normal); });
    m_level->show();
}

} // namespace menu
