// SPDX-License-Identifier: MIT
#include "display/sound/Bell.h"

#include "display/sound/BellRinger.h"

#include <QGuiApplication>
#include <QObject>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <utility>

namespace display {

struct Bell::Shared
{
    std::mutex mutex;
    std::condition_variable wake;
    bool pending = false;
    bool stopping = false;
    // The thread is ringing: the bell's end does not wait for it then.
    bool ringing = false;
    // The thread is handing a call of `unheard` to the receiver, which must
    // live until it is done: the bell's end waits for this moment.
    bool telling = false;
    // Lives on the thread that made the bell; the bell's thread hands it
    // calls only while not stopping.
    QObject *receiver = nullptr;

    // Set before the thread starts and never changed: the thread reads
    // them without the lock.
    std::function<void()> unheard;
    RingerSettings settings;
};

namespace {

// One ring. The sound module is loaded at the first: a bell that never
// rings costs the game nothing of it. Where it cannot be loaded, every
// ring is unheard.
RingOutcome ringOnce(const Bell::Shared &shared, std::unique_ptr<BellRinger> &ringer, bool &loaded)
{
    if (!std::exchange(loaded, true))
        ringer = loadBellRinger(shared.settings);
    return ringer ? ringer->ring() : RingOutcome::Unheard;
}

// Hands a call of `unheard` to the receiver's thread; called without the
// lock while `telling` keeps the receiver alive.
void tell(const Bell::Shared &shared, QObject *receiver)
{
    QMetaObject::invokeMethod(receiver, [unheard = shared.unheard] { unheard(); }, Qt::QueuedConnection);
}

void runBell(std::shared_ptr<Bell::Shared> shared)
{
    std::unique_ptr<BellRinger> ringer;
    bool loaded = false;
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(lock, [&] { return shared->pending || shared->stopping; });
        if (shared->stopping)
            break;
        shared->pending = false;
        shared->ringing = true;
        lock.unlock();
        const RingOutcome outcome = ringOnce(*shared, ringer, loaded);
        lock.lock();
        shared->ringing = false;
        if (outcome == RingOutcome::Unheard && !shared->stopping && shared->receiver) {
            shared->telling = true;
            QObject *receiver = shared->receiver;
            lock.unlock();
            tell(*shared, receiver);
            lock.lock();
            shared->telling = false;
            shared->wake.notify_all();
        }
    }
    // The setting's watch and the sound server's connection end without
    // the lock.
    lock.unlock();
}

} // namespace

Bell::Bell(std::function<void()> unheard)
    : m_shared(std::make_shared<Shared>())
    , m_receiver(std::make_unique<QObject>())
{
    m_shared->settings = {QGuiApplication::applicationDisplayName().toStdString(),
                          QGuiApplication::desktopFileName().toStdString(),
                          qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString()};
    if (unheard) {
        m_shared->unheard = std::move(unheard);
        m_shared->receiver = m_receiver.get();
    }
}

Bell::~Bell()
{
    if (!m_thread.joinable())
        return;
    std::unique_lock lock(m_shared->mutex);
    m_shared->stopping = true;
    m_shared->receiver = nullptr;
    m_shared->wake.notify_all();
    // A call on its way to the receiver is a moment's work, and the
    // receiver goes with the bell.
    m_shared->wake.wait(lock, [&] { return !m_shared->telling; });
    const bool ringing = m_shared->ringing;
    lock.unlock();
    if (ringing)
        m_thread.detach();
    else
        m_thread.join();
}

void Bell::ring()
{
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->pending = true;
    }
    if (!m_thread.joinable()) {
        try {
            m_thread = std::thread(runBell, m_shared);
        } catch (const std::system_error &) {
            return; // no thread to be had: the bell stays silent this time
        }
    }
    m_shared->wake.notify_one();
}

} // namespace display
