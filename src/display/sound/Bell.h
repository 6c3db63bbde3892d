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
// event sounds, through libcanberra. The bell follows the desktop's setting
// for event sounds (EventSoundSetting), read at the first ring and kept up
// to date by the desktop's announcements from then on: switched off, the
// bell is silent.
//
// ring() returns at once. It only hands the ring to the bell's own thread,
// which loads the sound module (BellRinger), reads the setting and opens
// the connection to the sound server at the first ring and plays the
// sound there: loading takes milliseconds, reading Xfce's setting may
// wait a second for xfconf, opening takes tens of milliseconds, a server
// that accepts the connection and never answers holds it for good, and a
// tick lasts 1/64 s. Rings that come while the thread is still busy with
// one are heard as one.
//
// Without a sound server or the sound module, or when the sound cannot be
// played, the bell says nothing (a beep is no error) and calls `unheard`
// on the thread that made the bell, so the caller can ring the window
// system's bell instead;
// never after the bell is gone. Nothing is called when the desktop has
// switched event sounds off.
//
// The bell's end does not wait for a ring in progress: a thread still busy
// with one is left to finish and end by itself. An idle thread only closes
// its connections, and is waited for.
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
};

} // namespace display
