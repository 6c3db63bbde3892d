// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

class QObject;

namespace display {

// The desktop's bell: its sound theme's "bell-window-system" event sound
// (with the theme's fallbacks, down to the freedesktop theme's bell),
// played by the session's sound server the way desktop programs play
// event sounds, through libcanberra. The desktop's setting for event
// sounds is read at every ring (EventSoundSetting): switched off, the bell
// is silent.
//
// ring() returns at once. It only hands the ring to the bell's own thread,
// which opens the connection to the sound server at the first ring and
// plays the sound there: opening takes tens of milliseconds, a server that
// accepts the connection and never answers holds it for good, and a tick
// lasts 1/64 s. Rings that come while the thread is still busy with one
// are heard as one.
//
// Without a sound server, or when the sound cannot be played, the bell
// says nothing (a beep is no error) and calls `unheard` on the thread that
// made the bell, so the caller can ring the window system's bell instead.
// Nothing is called when the desktop has switched event sounds off.
//
// The bell's end waits briefly for its thread; a thread held by a server
// that never answers is left to end by itself later.
class Bell
{
public:
    explicit Bell(std::function<void()> unheard = {});
    ~Bell();
    Bell(const Bell &) = delete;
    Bell &operator=(const Bell &) = delete;

    void ring();

    // What the bell shares with its thread (Bell.cpp).
    struct Shared;

private:

    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
    // Receives `unheard` on this thread; calls queued to it are dropped
    // with it.
    std::unique_ptr<QObject> m_receiver;
    std::function<void()> m_unheard;
};

} // namespace display
