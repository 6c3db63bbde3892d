// SPDX-License-Identifier: MIT
#include "Bell.h"

#include "EventSoundSetting.h"

#include <QGuiApplication>
#include <QObject>
#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>

namespace display {

struct Bell::Shared
{
    std::mutex mutex;
    std::condition_variable wake;
    bool pending = false;
    bool stopping = false;
    bool done = false;
    // Called with the mutex held and only while not stopping.
    std::function<void()> unheard;

    // Read on the thread that made the bell; the bell's thread only reads
    // these copies.
    std::string applicationName;
    std::string applicationId;
    std::string currentDesktops;
};

namespace {

// How long the bell's end waits for its thread, which at most closes the
// connection to the sound server then. Only a server that never answers
// holds it longer.
constexpr std::chrono::seconds EndingPatience{1};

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

// One ring: the desktop's setting, then the sound. A connection that could
// not play is dropped, so the next ring finds a server that has come back
// or started since.
Outcome ringOnce(Bell::Shared &shared, Context &context)
{
    const EventSoundSetting setting = EventSoundSetting::read(shared.currentDesktops);
    if (!setting.enabled)
        return Outcome::Silenced;
    if (!context)
        context = openContext(shared.applicationName, shared.applicationId);
    if (context && playBell(context.get(), setting.theme))
        return Outcome::Played;
    context.reset();
    return Outcome::Unheard;
}

void runBell(std::shared_ptr<Bell::Shared> shared)
{
    Context context;
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->wake.wait(lock, [&] { return shared->pending || shared->stopping; });
        if (shared->stopping)
            break;
        shared->pending = false;
        lock.unlock();
        const Outcome outcome = ringOnce(*shared, context);
        lock.lock();
        if (outcome == Outcome::Unheard && !shared->stopping && shared->unheard)
            shared->unheard();
    }
    lock.unlock();
    context.reset();
    lock.lock();
    shared->done = true;
    shared->wake.notify_all();
}

} // namespace

Bell::Bell(std::function<void()> unheard)
    : m_shared(std::make_shared<Shared>())
    , m_receiver(std::make_unique<QObject>())
    , m_unheard(std::move(unheard))
{
    m_shared->applicationName = QGuiApplication::applicationDisplayName().toStdString();
    m_shared->applicationId = QGuiApplication::desktopFileName().toStdString();
    m_shared->currentDesktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString();
    if (m_unheard) {
        QObject *receiver = m_receiver.get();
        m_shared->unheard = [receiver, this] {
            QMetaObject::invokeMethod(receiver, [this] { m_unheard(); }, Qt::QueuedConnection);
        };
    }
}

Bell::~Bell()
{
    if (!m_thread.joinable())
        return;
    std::unique_lock lock(m_shared->mutex);
    m_shared->stopping = true;
    m_shared->wake.notify_all();
    if (m_shared->wake.wait_for(lock, EndingPatience, [&] { return m_shared->done; })) {
        lock.unlock();
        m_thread.join();
    } else {
        m_thread.detach();
    }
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
