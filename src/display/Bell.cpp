// SPDX-License-Identifier: MIT
#include "Bell.h"

#include "EventSoundSetting.h"

#include <QGuiApplication>
#include <QObject>
#include <canberra.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>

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
    std::string applicationName;
    std::string applicationId;
    std::string currentDesktops;
};

namespace {

struct ContextCloser
{
    void operator()(ca_context *context) const { ca_context_destroy(context); }
};
using Context = std::unique_ptr<ca_context, ContextCloser>;

// A connection to the session's sound server, or null when there is none.
// Only the sound server's driver is asked: the others would open a sound
// card behind the server's back and report their failures on stderr.
Context openContext(const std::string &name, const std::string &id)
{
    ca_context *raw = nullptr;
    if (ca_context_create(&raw) != CA_SUCCESS)
        return nullptr;
    Context context(raw);
    if (ca_context_set_driver(raw, "pulse") != CA_SUCCESS
        || ca_context_change_props(raw, CA_PROP_APPLICATION_NAME, name.c_str(), CA_PROP_APPLICATION_ID,
                                   id.c_str(), CA_PROP_APPLICATION_ICON_NAME, id.c_str(), nullptr)
               != CA_SUCCESS
        || ca_context_open(raw) != CA_SUCCESS)
        return nullptr;
    return context;
}

bool playBell(ca_context *context, const std::string &theme)
{
    if (!theme.empty()
        && ca_context_change_props(context, CA_PROP_CANBERRA_XDG_THEME_NAME, theme.c_str(), nullptr)
               != CA_SUCCESS)
        return false;
    // The server keeps the sound once it has been sent, so later rings cost
    // it no upload.
    return ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell-window-system",
                           CA_PROP_EVENT_DESCRIPTION, "Bell", CA_PROP_CANBERRA_CACHE_CONTROL,
                           "permanent", nullptr)
           == CA_SUCCESS;
}

enum class Outcome { Played, Silenced, Unheard };

// What the bell's thread keeps from one ring to the next: the desktop's
// setting, read at the first ring and followed from then on, and the
// connection to the sound server.
struct Ringer
{
    std::optional<EventSoundSetting> setting;
    Context context;
};

// One ring: the desktop's setting, then the sound. A connection that could
// not play is dropped, so the next ring finds a server that has come back
// or started since.
Outcome ringOnce(const Bell::Shared &shared, Ringer &ringer)
{
    if (ringer.setting)
        ringer.setting->follow();
    else
        ringer.setting.emplace(shared.currentDesktops);
    if (!ringer.setting->enabled())
        return Outcome::Silenced;
    if (!ringer.context)
        ringer.context = openContext(shared.applicationName, shared.applicationId);
    if (ringer.context && playBell(ringer.context.get(), ringer.setting->theme()))
        return Outcome::Played;
    ringer.context.reset();
    return Outcome::Unheard;
}

// Hands a call of `unheard` to the receiver's thread; called without the
// lock while `telling` keeps the receiver alive.
void tell(const Bell::Shared &shared, QObject *receiver)
{
    QMetaObject::invokeMethod(receiver, [unheard = shared.unheard] { unheard(); }, Qt::QueuedConnection);
}

void runBell(std::shared_ptr<Bell::Shared> shared)
{
    Ringer ringer;
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(lock, [&] { return shared->pending || shared->stopping; });
        if (shared->stopping)
            break;
        shared->pending = false;
        shared->ringing = true;
        lock.unlock();
        const Outcome outcome = ringOnce(*shared, ringer);
        lock.lock();
        shared->ringing = false;
        if (outcome == Outcome::Unheard && !shared->stopping && shared->receiver) {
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
    m_shared->applicationName = QGuiApplication::applicationDisplayName().toStdString();
    m_shared->applicationId = QGuiApplication::desktopFileName().toStdString();
    m_shared->currentDesktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString();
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
