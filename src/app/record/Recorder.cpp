// SPDX-License-Identifier: MIT
#include "app/record/Recorder.h"

#include "app/game/Game.h"
#include "display/core/Spoken.h"
#include "display/windows/Platform.h"
#include "menu/Window.h"
#include "play/Level.h"

#include <QCoreApplication>
#include <QTimer>

namespace record {

namespace {

std::string keyLine(replay::WindowName window, int keyCode, int shift)
{
    return replay::Command::key(window, keyCode, shift).line();
}

} // namespace

Recorder::Recorder(LineSink &sink, const app::Game &game, std::function<void(const std::string &)> warn)
    : m_sink(sink)
    , m_game(game)
    , m_window(game.window())
    , m_warn(std::move(warn))
{
}

Recorder::~Recorder() = default;

void Recorder::begin(const std::string &version, const std::string &when)
{
    write("# hopsel " + version + " recording, started " + when);
    flush();
}

bool Recorder::isMenu(const display::Form &form) const
{
    return &form == &m_window;
}

bool Recorder::isPlay(const display::Form &form) const
{
    return m_window.level() && &form == m_window.level();
}

void Recorder::keyDown(const display::Form &form, const display::PictureBox *, int keyCode, int shift)
{
    // Keys the game has no code for reach its handlers as 0 and do nothing.
    if (m_finished || keyCode == 0)
        return;
    nextEvent();
    if (isMenu(form))
        holdMenuLine(keyLine(replay::WindowName::Menu, keyCode, shift));
    else if (isPlay(form))
        write(keyLine(replay::WindowName::Play, keyCode, shift));
}

void Recorder::timerEvent(const display::Form &form, const display::Timer &timer)
{
    if (m_finished || !isPlay(form))
        return;
    const play::Level &level = *m_window.level();
    const replay::TimerName name = &timer == level.Instant() ? replay::TimerName::Instant : replay::TimerName::OneSec;
    if (m_run && m_run->timer == name && m_run->count < replay::MaxTickRun) {
        ++m_run->count;
        return;
    }
    nextEvent();
    // Ten times a second of play: whatever happened until now goes to disk.
    if (name == replay::TimerName::OneSec)
        flush();
    m_run = TickRun{name, 1};
}

void Recorder::resized(const display::Form &form, QSize clientSize)
{
    if (m_finished || !isPlay(form) || m_playSize == clientSize)
        return;
    nextEvent();
    m_playSize = clientSize;
    write(replay::Command::resize(clientSize.width(), clientSize.height()).line());
}

void Recorder::focusClicked(const display::Form &form, const display::PictureBox &control)
{
    if (m_finished || !isPlay(form))
        return;
    nextEvent();
    const replay::Control clicked = &control == m_window.level()->pBar() ? replay::Control::pBar : replay::Control::Picture1;
    write(replay::Command::click(clicked).line());
}

void Recorder::closed(const display::Form &form)
{
    if (m_finished)
        return;
    nextEvent();
    if (isMenu(form)) {
        holdMenuLine(replay::Command::close(replay::WindowName::Menu).line());
        return;
    }
    if (isPlay(form)) {
        write(replay::Command::close(replay::WindowName::Play).line());
        // The next opening starts with the size the window opens with.
        m_playSize.reset();
        flush();
    }
}

void Recorder::painted(const display::Form &form, const display::PictureBox &control)
{
    m_watch.painted(form, control);
}

void Recorder::nextEvent()
{
    releaseHeld();
    writeRun();
    m_watch.note(m_window);
}

// A key or close of the menu may end the game; then the closing state line
// must come before it. So it waits until its event has been handled.
void Recorder::holdMenuLine(std::string line)
{
    writeRun();
    m_stateBeforeHeld = stateNow();
    m_held = std::move(line);
    QTimer::singleShot(0, &m_context, [this] { releaseHeld(); });
}

void Recorder::releaseHeld()
{
    if (!m_held || m_finished)
        return;
    write(*m_held);
    m_held.reset();
    flush();
}

std::string Recorder::stateNow()
{
    m_watch.note(m_window);
    return m_watch.read(m_game.beeps(), m_game.shared(), m_window).format();
}

void Recorder::finish()
{
    if (m_finished)
        return;
    writeRun();
    if (m_game.platform().programEnd().ended() && m_held) {
        // The held line ended the game: the state is the one before it.
        writeClosingState(m_stateBeforeHeld);
        write(*m_held);
    } else if (m_game.platform().programEnd().ended()) {
        // An error left one of the game's handlers; the replay says so.
        writeClosingState("ended");
    } else {
        if (m_held)
            write(*m_held);
        writeClosingState(stateNow());
    }
    m_held.reset();
    m_finished = true;
    flush();
}

void Recorder::writeClosingState(const std::string &stateComment)
{
    write("# " + stateComment);
    write(replay::Command::state().line());
}

void Recorder::note(const std::string &comment)
{
    if (m_finished)
        return;
    nextEvent();
    write("# " + comment);
}

void Recorder::finishLost(const std::string &why, bool stateKnown)
{
    if (m_finished)
        return;
    // note() settles a held line first: its event came before the break
    // and belongs to what was recorded.
    note(why);
    if (stateKnown)
        writeClosingState(stateNow());
    m_finished = true;
    flush();
}

void Recorder::writeRun()
{
    if (!m_run)
        return;
    const replay::Command run = replay::Command::tick(m_run->timer, m_run->count);
    m_run.reset();
    write(run.line());
}

void Recorder::write(const std::string &line)
{
    if (!m_stopped)
        m_sink.append(line);
}

void Recorder::flush()
{
    if (m_stopped || m_sink.flush())
        return;
    m_stopped = true;
    if (!m_warn)
        return;
    // At the end there is no game left to go on; the end says the rest.
    m_warn(m_finished ? m_sink.error()
                      : display::spoken(
                          QCoreApplication::translate("Recorder", "%1; the recording stops here, the game goes on"),
                          m_sink.error()));
}

} // namespace record
