// SPDX-License-Identifier: MIT
#pragma once

#include "app/game/Game.h"
#include "app/record/LineSink.h"
#include "app/record/Recorder.h"
#include "app/replay/KeyStroke.h"
#include "app/script/Command.h"
#include "display/windows/Platform.h"
#include "display/windows/Timer.h"
#include "menu/Window.h"
#include "play/Level.h"
#include "play/SharedState.h"
#include "support/MouseInput.h"

#include <QCoreApplication>
#include <QWidget>
#include <string>
#include <vector>

// Lines kept in memory. Appended lines count once flushed; a sink can be
// told to fail from a given flush on, as a full disk does.
struct MemorySink : record::LineSink
{
    std::string written;
    std::string pending;
    int flushes = 0;
    int failFromFlush = -1; // the first flush that fails; -1: none

    void append(std::string_view line) override
    {
        pending.append(line);
        pending.push_back('\n');
    }
    bool flush() override
    {
        if (failFromFlush >= 0 && flushes >= failFromFlush)
            return false;
        ++flushes;
        written += pending;
        pending.clear();
        return true;
    }
    std::string error() const override { return "cannot write the recording: No space left on device"; }
};

// The game as a player plays it, recorded: events come in as the desktop
// gives them (key events to the focused control, clicks, the close
// button, a new client size), and the timers fire as their clocks would.
class LiveSession
{
public:
    LiveSession()
    {
        platform.programEnd().setEndHandler([this] { recorder.finish(); });
        platform.setObserver(&recorder);
        recorder.begin("0.1.0", "2026-12-13T17:00:00Z");
        game.start();
        settle();
    }
    ~LiveSession()
    {
        platform.setObserver(nullptr);
        settle();
    }

    play::Level *level() const { return window.level(); }

    void key(replay::WindowName target, int code, int shift = 0)
    {
        QWidget *widget = target == replay::WindowName::Menu ? window.widget() : level()->widget();
        replay::KeyStroke::forCode(code, shift)->sendTo(widget);
        settle();
    }
    void menuKey(int code) { key(replay::WindowName::Menu, code); }
    void playKey(int code, int shift = 0) { key(replay::WindowName::Play, code, shift); }

    // `instants` physics ticks, with an animation tick each time a tenth of
    // a second has passed on the physics clock, as the two clocks interleave.
    void play(int instants)
    {
        for (int i = 1; i <= instants && level() && level()->isLoaded(); ++i) {
            level()->Instant()->fire();
            if (i * 10 / 64 != (i - 1) * 10 / 64)
                level()->OneSec()->fire();
        }
        settle();
    }
    void fire(replay::TimerName timer, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            (timer == replay::TimerName::Instant ? level()->Instant() : level()->OneSec())->fire();
        settle();
    }
    // A click on the strip (at its left) or on the playfield.
    void click(replay::Control control)
    {
        const QPoint at = control == replay::Control::pBar ? QPoint(15, 50) : QPoint(100, 100);
        QWidget *target = level()->widget()->childAt(at);
        clickMouse(target, target->mapFrom(level()->widget(), at));
        settle();
    }
    void resizeClient(int width, int height)
    {
        level()->widget()->resize(width, height);
        settle();
    }
    void closePlay()
    {
        level()->close();
        settle();
    }
    void closeMenu()
    {
        window.close();
        settle();
    }
    void finish() { recorder.finish(); }

    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MemorySink sink;
    app::Game game{app::Game::Time::Scripted};
    display::Platform &platform = game.platform();
    play::SharedState &mShared = game.shared();
    menu::Window &window = game.window();
    std::vector<std::string> warnings;
    record::Recorder recorder{sink, game, [this](const std::string &line) { warnings.push_back(line); }};
};
