// SPDX-License-Identifier: MIT
#include "app/game/Game.h"

#include "display/access/AccessibleSource.h"
#include "display/core/Spoken.h"
#include "menu/Window.h"

#include <QCoreApplication>
#include <QEvent>
#include <exception>
#include <string>

namespace app {

Game::Game(Time time, display::OutOfTheWay outOfTheWay)
    : m_platform(m_sound, outOfTheWay)
{
    m_platform.timerSwitch().setTimersRunBySelf(time == Time::RunsBySelf);
    // Qt asks the widgets for what a screen reader reads of them through
    // the factory, put in place here, where the game is put together.
    display::AccessibleSource::installFactory();
    m_window = std::make_unique<menu::Window>(m_platform, m_shared);
}

Game::~Game()
{
    // The windows go before the platform they were made on, and Qt lets go
    // of their widgets before the game is gone.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Game::start()
{
    try {
        m_window->show();
    } catch (const std::exception &error) {
        // A picture that cannot be decoded names itself and why.
        throw StartError(
            display::spoken(QCoreApplication::translate("Game", "cannot start: %1"), std::string(error.what())));
    }
}

} // namespace app
