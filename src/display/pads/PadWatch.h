// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace display {

// Wakes the game when the kernel's devices change: a device plugged in or
// pulled out, as udev tells it once the device is ready to be opened (its
// node made, its permissions given). Between two such events the game
// sleeps: no timer, no look at the devices. What changed is not read here:
// whoever is woken looks at the devices it cares for (PadPresence).
//
// The events are udev's own multicast on the kernel's uevent socket, the
// one libudev's monitor listens to. Only the wake-up is wanted, so the
// socket is read by hand and its messages dropped unread: libudev itself
// would cost the game a quarter of a megabyte of memory for parsing that
// nothing needs. Where the socket cannot be made, nothing is watched
// (watching() is false); where udev does not run, it never speaks.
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

    int m_socket = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_changed;
};

} // namespace display
