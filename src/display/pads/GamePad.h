// SPDX-License-Identifier: MIT
#pragma once

#include "display/pads/PadRepeat.h"
#include "display/pads/PadTarget.h"

#include <QElapsedTimer>

#include <memory>

class QTimer;

namespace display {

class PadDevices;
class PadWatch;
class Platform;

// The pads play the game: what is held on any pad becomes the game's own
// key-downs, repeated as a held key repeats, at the place a keyboard's
// would go (PadTarget). SDL's controller part starts once a pad is plugged
// in (PadPresence), looked for from the event loop's first pass on, after
// the window that made this was shown: the game's start waits for nothing,
// and a machine without a pad never loads SDL at all.
//
// SDL tells of pads and their buttons only when asked, so the pads are
// read by a timer every 1/64 s while a pad is there, the game's own tick.
// While none is, nothing runs: the kernel's device events (PadWatch) wake
// the game when a device is plugged in, and the pads are read at the tick
// for a moment after each such event. Where timers do not run by
// themselves, nothing starts on its own: start() and poll() do it by hand.
class GamePad
{
public:
    explicit GamePad(Platform &platform, RepeatTiming repeat = desktopRepeat());
    ~GamePad();
    GamePad(const GamePad &) = delete;
    GamePad &operator=(const GamePad &) = delete;

    // Starts SDL's controller part now; once only.
    void start();
    // Reads the pads and gives the key-downs that are due.
    void poll();
    // How many pads are plugged in.
    int count() const;

    // The desktop's key repeat.
    static RepeatTiming desktopRepeat();

private:
    void watch();
    void devicesChanged();
    void schedule();

    Platform &m_platform;
    std::unique_ptr<PadDevices> m_devices;
    PadRepeat m_repeat;
    PadTarget m_target;
    QElapsedTimer m_elapsed;
    qint64 m_settleUntil = 0; // m_elapsed's nanoseconds
    std::unique_ptr<QTimer> m_poller;
    std::unique_ptr<PadWatch> m_watch;
};

} // namespace display
