// SPDX-License-Identifier: MIT
#include "app/playback/PlayBack.h"

#include "app/replay/Driver.h"
#include "menu/Window.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace replay {

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

PlayBack::PlayBack(Driver &driver, std::istream &recording, long endLine, std::ostream &err,
                   std::function<void(int)> onEnd)
    : m_driver(driver)
    , m_events(recording, endLine, err)
    , m_onEnd(std::move(onEnd))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { runDue(); });
    m_keyboardWait.setSingleShot(true);
    m_keyboardWait.setInterval(1000);
    QObject::connect(&m_keyboardWait, &QTimer::timeout, this, [this] {
        m_keyboardWaitOver = true;
        checkMenu();
    });
    qApp->installEventFilter(this);
}

PlayBack::~PlayBack()
{
    qApp->removeEventFilter(this);
}

void PlayBack::start()
{
    m_waitingForMenu = true;
    checkMenu();
}

// The first event waits until the menu is on the screen and has the
// keyboard, as a player's first key would; a window manager still busy
// with a new window would undo what the first events do to it. A desktop
// that shows the menu without the keyboard (one that prevents focus
// stealing) gets a second for it.
void PlayBack::checkMenu()
{
    if (!m_waitingForMenu)
        return;
    const QWidget *menu = m_driver.window().widget();
    const QWindow *window = menu ? menu->windowHandle() : nullptr;
    if (!window || !window->isExposed())
        return;
    if (!window->isActive() && !m_keyboardWaitOver) {
        if (!m_keyboardWait.isActive())
            m_keyboardWait.start();
        return;
    }
    m_waitingForMenu = false;
    m_keyboardWait.stop();
    // Not from inside the window system's delivery of an event.
    QTimer::singleShot(0, this, [this] { begin(); });
}

void PlayBack::begin()
{
    m_elapsed.start();
    runDue();
}

double PlayBack::now() const
{
    return static_cast<double>(m_elapsed.nsecsElapsed()) / 1e6;
}

// Runs every command that is due, then waits for the next. A command that
// comes late runs at once: every event of the recording is played.
void PlayBack::runDue()
{
    while (const RecordedLine *line = m_events.current()) {
        if (m_clock.due(line->command) > now())
            break;
        // Qt delivers a window's close through the window system, as if
        // the player had closed it: a close of the recording must pass.
        m_closing = line->command.kind == Command::Kind::Close;
        if (!m_driver.runCommand(line->number, line->command))
            m_anyError = true;
        m_closing = false;
        m_clock.advance(line->command);
        m_events.advance();
        if (m_driver.ended()) {
            end();
            return;
        }
    }
    if (const RecordedLine *line = m_events.current())
        m_timer.start(std::max(0, static_cast<int>(std::ceil(m_clock.due(line->command) - now()))));
}

// Only the recording plays: what the player does with keys, mouse and the
// play window's close button is dropped. Closing the menu window ends the
// play-back.
bool PlayBack::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose || event->type() == QEvent::WindowActivate)
        checkMenu();
    if (!event->spontaneous())
        return false;
    if (isInput(event->type()))
        return true;
    if (event->type() == QEvent::Close && !m_closing) {
        event->ignore();
        const QWidget *menu = m_driver.window().widget();
        if (menu && (watched == menu || watched == menu->windowHandle()))
            end();
        return true;
    }
    return false;
}

void PlayBack::end()
{
    if (m_ended)
        return;
    m_ended = true;
    m_timer.stop();
    m_onEnd(m_anyError || m_events.errors() > 0 ? 1 : 0);
}

} // namespace replay
