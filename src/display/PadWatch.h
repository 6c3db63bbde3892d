// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace display {

// Wakes the game when the kernel's input devices change: a device plugged
// in or pulled out, as udev tells it once the device is ready to be
// opened (its node made, its permissions given). Between two such events
// the game sleeps: no timer, no look at the devices.
//
// libudev is loaded when the watch starts, not linked, as SDL is: the
// game's start does not wait for it. Where it cannot be loaded or its
// monitor not made, nothing is watched (watching() is false). Where udev
// does not run, the monitor is made but never speaks.
class PadWatch
{
public:
    // `changed` is called on the event loop after each batch of events.
    explicit PadWatch(std::function<void()> changed);
    ~PadWatch();
    PadWatch(const PadWatch &) = delete;
    PadWatch &operator=(const PadWatch &) = delete;

    bool watching() const { return m_notifier != nullptr; }

private:
    void takeEvents();

    struct Udev;
    std::unique_ptr<Udev> m_udev;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_changed;
};

} // namespace display
