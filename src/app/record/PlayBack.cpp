// SPDX-License-Identifier: MIT
#include "PlayBack.h"

#include "Driver.h"
#include "display/TickSchedule.h"
#include "menu/Window.h"
#include "play/Level.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace record {

namespace {

const double InstantPeriod = display::TickSchedule(1).period();
const double OneSecPeriod = display::TickSchedule(100).period();

// These are the input events the filter swallows while a recording plays. ShortcutOverride is
// among them, so a key the player presses fires no shortcut.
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

Recording Recording::read(std::istream &in)
{
    Recording recording;
    std::string text;
    int number = 0;
    // Lines are numbered from 1 as they are read, with every line counted, so the numbers in
    // errors match the file.
    while (std::getline(in, text)) {
        ++number;
        const replay::ParsedLine parsed = replay::parseLine(text);
        if (const auto *error = std::get_if<replay::SyntaxError>(&parsed)) {
            recording.errors.push_back("error: line " + std::to_string(number) + ": " + error->message);
            continue;
        }
        const auto *command = std::get_if<replay::Command>(&parsed);
        // A parsed line that is neither a syntax error nor a command carries no event and is
        // skipped.
        if (!command)
            continue;
        // File-writing commands are reported like syntax errors and left out, so the rest still
        // plays.
        if (command->kind == replay::Command::Kind::Export || command->kind == replay::Command::Kind::Screenshot) {
            recording.errors.push_back("error: line " + std::to_string(number)
                                       + ": a recording writes no files; export and screenshot are for scripts");
            continue;
        }
        recording.lines.push_back({number, *command});
    }
    return recording;
}

PlayBackClock::PlayBackClock(const std::vector<RecordedLine> &lines)
    : m_lines(lines)
    , m_end(lines.size())
{
    // Searches from the back for the last State command. rend() - last is one past its index, so
    // the State line itself plays: with lines Tick, State, Key, m_end is 2.
    const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const RecordedLine &line) {
        return line.command.kind == replay::Command::Kind::State;
    });
    // Without a State line, m_end stays at lines.size() and every line plays.
    if (last != lines.rend())
        m_end = static_cast<std::size_t>(lines.rend() - last);
}

const RecordedLine &PlayBackClock::current() const
{
    const RecordedLine &line = m_lines[m_index];
    if (line.command.kind != replay::Command::Kind::Tick)
        return line;
    // A tick line is handed out as a copy with count 1, so each event of a run is carried out on
    // its own. The copy is overwritten by the next call.
    m_single = line;
    m_single.command.count = 1;
    return m_single;
}

double PlayBackClock::due() const
{
    const replay::Command &command = m_lines[m_index].command;
    if (command.kind != replay::Command::Kind::Tick)
        return m_lastDue;
    const bool instant = command.timer == replay::TimerName::Instant;
    const double grid = instant ? static_cast<double>(m_instantEvents + 1) * InstantPeriod
                                : static_cast<double>(m_oneSecEvents + 1) * OneSecPeriod;
    return std::max(m_lastDue, grid);
}

void PlayBackClock::advance()
{
    m_lastDue = due();
    const replay::Command &command = m_lines[m_index].command;
    if (command.kind == replay::Command::Kind::Tick) {
        if (command.timer == replay::TimerName::Instant)
            ++m_instantEvents;
        else
            ++m_oneSecEvents;
        // The line is left only after its last event: a tick line of count 3 keeps m_index for
        // three advance() calls.
        if (++m_doneInRun < command.count)
            return;
    }
    m_doneInRun = 0;
    ++m_index;
}

// m_clock keeps a reference to m_lines. m_lines is declared before it in the class, so it has been
// moved in before the clock is built.
PlayBack::PlayBack(replay::Driver &driver, std::vector<RecordedLine> lines, std::function<void(int)> onEnd)
    : m_driver(driver)
    , m_lines(std::move(lines))
    , m_clock(m_lines)
    , m_onEnd(std::move(onEnd))
{
    m_timer.setSingleShot(true);
    // A precise timer keeps the wait close to the computed due time.
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { runDue(); });
    // The filter sits on the whole application, so input to every window passes through it until
    // the destructor removes it.
    qApp->installEventFilter(this);
}

PlayBack::~PlayBack()
{
    qApp->removeEventFilter(this);
}

void PlayBack::start()
{
    // Due times count from here, so commands due at 0 run at once in this first runDue().
    m_elapsed.start();
    runDue();
}

double PlayBack::now() const
{
    // Converts nanoseconds to milliseconds, the unit of PlayBackClock::due().
    return static_cast<double>(m_elapsed.nsecsElapsed()) / 1e6;
}

// Runs every command that is due, then waits for the next. A command that
// comes late runs at once: every event of the recording is played.
void PlayBack::runDue()
{
    // After a stall, every overdue command runs back to back before the next wait.
    while (!m_clock.done() && m_clock.due() <= now()) {
        const RecordedLine &line = m_clock.current();
        // Qt delivers a window's close through the window system, as if
        // the player had closed it: a close of the recording must pass.
        m_closing = line.command.kind == replay::Command::Kind::Close;
        // A failed command only sets the exit status; the play-back goes on.
        if (!m_driver.runCommand(line.number, line.command))
            m_anyError = true;
        m_closing = false;
        m_clock.advance();
        // A command may end the game; then nothing further runs and end() reports the status.
        if (m_driver.ended()) {
            end();
            return;
        }
    }
    if (!m_clock.done())
        m_timer.start(std::max(0, static_cast<int>(std::ceil(m_clock.due() - now()))));
}

// Only the recording plays: what the player does with keys, mouse and the
// play window's close button is dropped. Closing the menu window ends the
// play-back.
bool PlayBack::eventFilter(QObject *watched, QEvent *event)
{
    // Events sent from within the program pass untouched; only those from the window system are
    // filtered.
    if (!event->spontaneous())
        return false;
    if (isInput(event->type()))
        return true;
    // A window-system close is refused unless a recorded Close is being carried out.
    if (event->type() == QEvent::Close && !m_closing) {
        event->ignore();
        const QWidget *menu = m_driver.window().widget();
        // The close may arrive at the widget or at its QWindow, so both are compared.
        if (menu && (watched == menu || watched == menu->windowHandle()))
            end();
        return true;
    }
    return false;
}

void PlayBack::end()
{
    // end() can be reached from both runDue() and the filter; the flag makes onEnd run once.
    if (m_ended)
        return;
    m_ended = true;
    m_timer.stop();
    // The status is 1 when any command failed, and 0 otherwise.
    m_onEnd(m_anyError ? 1 : 0);
}

} // namespace record
