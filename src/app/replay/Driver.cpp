// SPDX-License-Identifier: MIT
#include "app/replay/Driver.h"

#include "app/replay/KeyStroke.h"
#include "app/replay/PictureExport.h"
#include "display/controls/ImageControl.h"
#include "display/controls/PictureBox.h"
#include "display/windows/Timer.h"
#include "menu/Window.h"
#include "play/Level.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPixmap>
#include <QWidget>
#include <exception>
#include <istream>
#include <ostream>
#include <utility>

namespace replay {

Driver::Driver(std::ostream &out, std::ostream &err)
    : m_out(out)
    , m_err(err)
    , m_game(app::Game::Time::Scripted)
{
    display::Platform &platform = m_game.platform();
    platform.programEnd().setEndHandler([this] { m_ended = true; });
    // A handler's failure, caught where its event entered the game; that
    // door ends the game after it.
    platform.setFailureSink([this](const std::string &line) {
        if (!std::exchange(m_failed, true))
            m_failure = line;
    });
    // The state line counts the playfield's paints as they happen.
    platform.setObserver(&m_watch);
}

Driver::~Driver()
{
    m_game.platform().setObserver(nullptr);
}

void Driver::start()
{
    m_reports.clear();
    m_game.start();
    settle();
    for (const std::string &report : m_reports)
        m_err << "error: " << report << std::endl;
    m_reports.clear();
}

play::Level *Driver::level() const
{
    return m_game.window().level();
}

bool Driver::playOpen() const
{
    return level() && level()->isLoaded();
}

int Driver::run(std::istream &in)
{
    bool anyError = false;
    ScriptReader reader(in);
    while (const std::optional<ScriptLine> line = reader.next()) {
        if (!runLine(*line))
            anyError = true;
    }
    return anyError ? 1 : 0;
}

bool Driver::runLine(long lineNumber, std::string_view line)
{
    ParsedLine parsed = parseLine(line);
    if (std::holds_alternative<Blank>(parsed))
        return true;
    return runLine(ScriptLine{lineNumber, std::move(parsed)});
}

bool Driver::runLine(const ScriptLine &line)
{
    if (const auto *error = std::get_if<SyntaxError>(&line.parsed)) {
        m_err << lineError(line.number, error->message) << std::endl;
        return false;
    }
    return runCommand(line.number, std::get<Command>(line.parsed));
}

bool Driver::runCommand(long lineNumber, const Command &command)
{
    if (m_ended) {
        if (command.kind == Command::Kind::State)
            m_out << "ended" << std::endl;
        return true;
    }
    std::string problem;
    if (command.needsPlay() && !playOpen()) {
        problem = "the play window is not open";
    } else {
        try {
            problem = execute(command);
        } catch (const std::exception &error) {
            // The game's handlers fail at their own door; this is the
            // driver's own part of the command.
            fail(std::string("the command failed: ") + error.what());
        }
    }
    settle();
    return reportErrors(lineNumber, problem);
}

void Driver::report(const std::string &text)
{
    m_reports.push_back(text);
}

void Driver::fail(const std::string &line)
{
    if (m_failed)
        return;
    m_failed = true;
    m_failure = line;
    // The game ends as the program would: every window goes at once.
    m_game.platform().programEnd().endProgram();
}

bool Driver::reportErrors(long lineNumber, const std::string &problem)
{
    std::vector<std::string> lines = std::move(m_reports);
    m_reports.clear();
    if (!problem.empty())
        lines.push_back(problem);
    if (!m_failure.empty()) {
        lines.push_back(m_failure + "; the game has ended");
        m_failure.clear();
    }
    for (const std::string &text : lines)
        m_err << lineError(lineNumber, text) << std::endl;
    return lines.empty();
}

std::string Driver::execute(const Command &command)
{
    switch (command.kind) {
    case Command::Kind::Key:
        return pressKey(command);
    case Command::Kind::Tick:
        return tick(command.timer, command.count);
    case Command::Kind::Resize:
        level()->resizeClientArea(command.width, command.height);
        return {};
    case Command::Kind::Close:
        if (command.window == WindowName::Play)
            level()->close();
        else
            m_game.window().close();
        return {};
    case Command::Kind::Click:
        return click(command.control);
    case Command::Kind::State:
        m_out << state().format() << std::endl;
        return {};
    case Command::Kind::Export:
        try {
            exportPictures(m_game.window(), level(), command.path);
        } catch (const ExportError &error) {
            return error.what();
        }
        return {};
    case Command::Kind::Screenshot:
        return screenshot(command.window, command.path);
    }
    return "unknown command";
}

std::string Driver::pressKey(const Command &command)
{
    const std::optional<KeyStroke> key = KeyStroke::forCode(command.keyCode, command.shift);
    if (!key)
        return "key: no key of the keyboard gives the key code " + std::to_string(command.keyCode);
    QWidget *target = command.window == WindowName::Play ? level()->widget() : m_game.window().widget();
    key->sendTo(target);
    return {};
}

std::string Driver::tick(TimerName timer, int count)
{
    // A run of events with nothing in between: no command can come between
    // them, so the window stays open and nothing needs settling.
    for (int i = 0; i < count && !m_ended && playOpen(); ++i) {
        display::Timer *t = timer == TimerName::Instant ? level()->Instant() : level()->OneSec();
        t->fire();
    }
    return {};
}

// What a click on the control does to the game: the focus moves to it.
std::string Driver::click(Control control)
{
    display::PictureBox *target = control == Control::Picture1 ? level()->Picture1() : level()->pBar();
    target->setFocus();
    return {};
}

std::string Driver::screenshot(WindowName window, const std::string &path)
{
    QWidget *widget = window == WindowName::Play ? level()->widget() : m_game.window().widget();
    if (!widget)
        return "screenshot: the window is not open";
    const QPixmap shot = widget->grab();
    if (shot.isNull())
        return "screenshot: the window's client area is empty";
    try {
        writePng(shot.toImage(), QString::fromStdString(path));
    } catch (const ExportError &error) {
        return std::string("screenshot: ") + error.what();
    }
    return {};
}

// Lets Qt finish what a command started, as the event loop of the game
// would before the next event: the window system's events (windows shown,
// hidden, moved, exposed), posted events, and windows taken away. No timer
// of the game runs by itself here, so this cannot make time pass. Then
// notes what the playfield shows while it is there.
void Driver::settle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_watch.note(m_game.window());
}

StateLine Driver::state() const
{
    return m_watch.read(m_game.beeps(), m_game.shared(), m_game.window());
}

} // namespace replay
