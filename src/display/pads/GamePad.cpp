// SPDX-License-Identifier: MIT
#include "display/pads/GamePad.h"

#include "display/pads/PadDevices.h"
#include "display/pads/PadPresence.h"
#include "display/windows/Platform.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>

namespace display {

namespace {

constexpr int PadTickMs = 16;       // the game's own tick, near enough
constexpr int LookForPadMs = 250;   // no pad yet: one plugged in is found soon

// The desktop's repeat rate in key-downs a second. Newer Qt gives it as a
// fraction and deprecates the whole number, older Qt has only the whole
// number: read whichever this Qt has.
template <typename Hints>
double repeatRate(const Hints &hints)
{
    if constexpr (requires { hints.keyboardAutoRepeatRateF(); })
        return hints.keyboardAutoRepeatRateF();
    else
        return hints.keyboardAutoRepeatRate();
}

} // namespace

GamePad::GamePad(Platform &platform, RepeatTiming repeat)
    : m_platform(platform)
    , m_repeat(repeat)
    , m_target(platform.loadedWindows())
{
    m_elapsed.start();
    if (!m_platform.timerSwitch().timersRunBySelf())
        return;
    m_poller = std::make_unique<QTimer>();
    m_poller->setSingleShot(true);
    QObject::connect(m_poller.get(), &QTimer::timeout, [this]() noexcept {
        if (!m_devices && padPluggedIn())
            start();
        poll();
    });
    m_poller->start(0);
}

GamePad::~GamePad() = default;

RepeatTiming GamePad::desktopRepeat()
{
    // Qt tells the desktop's repeat rate but not its delay: the delay, and
    // the interval where the desktop gives no rate, are RepeatTiming's own.
    const double rate = repeatRate(*QGuiApplication::styleHints());
    RepeatTiming timing;
    if (rate > 0)
        timing.intervalMs = 1000.0 / rate;
    return timing;
}

void GamePad::start()
{
    if (!m_devices)
        m_devices = std::make_unique<PadDevices>();
}

int GamePad::count() const
{
    return m_devices ? m_devices->count() : 0;
}

void GamePad::poll()
{
    if (m_devices && m_devices->started()) {
        const PadInputs held = m_devices->read();
        for (const PadPress &press : m_repeat.update(held, static_cast<double>(m_elapsed.nsecsElapsed()) / 1e6)) {
            // A key-down may end the game, which takes every window away.
            if (m_platform.programEnd().ended())
                return;
            m_target.deliver(press.input, press.repeat);
        }
    }
    schedule();
}

void GamePad::schedule()
{
    if (m_poller)
        m_poller->start(count() > 0 ? PadTickMs : LookForPadMs);
}

} // namespace display
