// SPDX-License-Identifier: MIT
#include "display/pads/GamePad.h"

#include "display/pads/PadDevices.h"
#include "display/pads/PadPresence.h"
#include "display/pads/PadWatch.h"
#include "display/windows/Platform.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>

namespace display {

namespace {

constexpr int PadTickMs = 16; // the game's own tick, near enough
// After a device comes or goes, SDL may take it in only at a later read:
// the pads are read at the tick for this long.
constexpr qint64 SettleNs = 1'000'000'000;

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
        if (!m_watch)
            watch();
        poll();
    });
    m_poller->start(0);
}

void GamePad::watch()
{
    // Watched before the first look, so a pad plugged in between the two
    // is not missed.
    m_watch = std::make_unique<PadWatch>([this]() noexcept { devicesChanged(); });
    if (padPluggedIn())
        start();
}

void GamePad::devicesChanged()
{
    if (!m_devices && padPluggedIn())
        start();
    m_settleUntil = m_elapsed.nsecsElapsed() + SettleNs;
    poll();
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
    // With no pad there is nothing to read until a device comes: the
    // watch wakes the game then, and the menu sleeps meanwhile.
    if (m_poller && (count() > 0 || m_elapsed.nsecsElapsed() < m_settleUntil))
        m_poller->start(PadTickMs);
}

} // namespace display
