// SPDX-License-Identifier: MIT
#include "display/windows/Timer.h"

#include "display/windows/EventObserver.h"
#include "display/windows/Form.h"
#include "display/windows/Platform.h"
#include "display/windows/TickSchedule.h"

#include <QElapsedTimer>
#include <QTimer>

namespace display {

// Drives a Timer from Qt's event loop on the 1/64 s grid.
class Timer::Ticker
{
public:
    Ticker(int intervalMs, std::function<void()> fire)
        : m_schedule(intervalMs)
        , m_fire(std::move(fire))
    {
        m_qtTimer.setSingleShot(true);
        m_qtTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_qtTimer, &QTimer::timeout, [this]() noexcept { onTimeout(); });
        m_elapsed.start();
        m_qtTimer.start(m_schedule.delayFrom(0));
    }

private:
    void onTimeout() noexcept
    {
        m_schedule.fired(now());
        // Schedule first: the handler may unload the window, which
        // destroys this ticker.
        m_qtTimer.start(m_schedule.delayFrom(now()));
        m_fire();
    }

    double now() const { return static_cast<double>(m_elapsed.nsecsElapsed()) / 1e6; }

    TickSchedule m_schedule;
    std::function<void()> m_fire;
    QTimer m_qtTimer;
    QElapsedTimer m_elapsed;
};

Timer::Timer(Form &owner, std::string name, int intervalMs, std::function<void()> onTimer)
    : m_owner(owner)
    , m_name(std::move(name))
    , m_onTimer(std::move(onTimer))
{
    if (owner.platform().timerSwitch().timersRunBySelf())
        m_ticker = std::make_unique<Ticker>(intervalMs, [this] { fire(); });
}

Timer::~Timer() = default;

void Timer::fire() noexcept
{
    // A window that keeps its timer beyond unloading raises no event with it.
    // The handler may unload the window and so destroy this timer: nothing
    // of it is used after the handler.
    m_owner.platform().door().enter(
        m_owner, {"Timer", m_name}, [this](EventObserver &observer) { observer.timerEvent(m_owner, *this); },
        [this] {
            if (m_onTimer)
                m_onTimer();
        });
}

} // namespace display
