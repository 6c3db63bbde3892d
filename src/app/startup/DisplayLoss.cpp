// SPDX-License-Identifier: MIT
#include "app/startup/DisplayLoss.h"

#include "app/startup/Messages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QVersionNumber>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

namespace app {

namespace {

// How long the thread that found the break waits for the event loop's
// thread, which may be stuck in Qt's own work on the dead connection.
constexpr std::chrono::seconds LoopAnswers{10};

// The line said when the display went away, in the player's language; the
// recording keeps displayName()'s English words.
std::string lossSaid(const QString &platform, const std::string &xDisplay, const std::string &waylandDisplay)
{
    QString line;
    if (platform == "xcb" && xDisplay.empty())
        line = QCoreApplication::translate("DisplayLoss", "the X display went away; the game ends");
    else if (platform == "xcb")
        line = QCoreApplication::translate("DisplayLoss", "the X display %1 went away; the game ends")
                   .arg(QString::fromStdString(xDisplay));
    else if (platform.startsWith("wayland"))
        line = QCoreApplication::translate("DisplayLoss", "the Wayland display %1 went away; the game ends")
                   .arg(waylandDisplay.empty() ? QStringLiteral("wayland-0") : QString::fromStdString(waylandDisplay));
    else
        line = QCoreApplication::translate("DisplayLoss", "the display went away; the game ends");
    return line.toStdString();
}

// How Qt's platform plugins begin their message when the connection
// broke: xcb's check before it reads events and Xlib's I/O error handler,
// Wayland's broken pipe and any other fatal error of the connection. The
// same words from Qt 5 to Qt 6.8.
constexpr const char *LostWords[] = {
    "The X11 connection broke",
    "The Wayland connection broke",
    "The Wayland connection experienced a fatal error",
};

// The one message after which Qt 6.6 and later reconnect, when asked to:
// a broken pipe found while reading events. The same break found in a
// blocking read ("... broke during blocking read event") ends the process.
constexpr const char *WaylandBrokenPipe = "The Wayland connection broke. ";

std::string environment(const char *name)
{
    return qEnvironmentVariable(name).toStdString();
}

} // namespace

// What the thread that hears of the break shares with the event loop's
// thread; it outlives the DisplayLoss for a thread still in heard().
struct DisplayLoss::Shared
{
    std::mutex mutex;
    std::condition_variable gone;
    DisplayLoss *owner = nullptr; // nullptr once the DisplayLoss is gone
    std::thread::id loopThread;
    bool qtReconnects = false; // after a broken pipe
    bool said = false;
};

DisplayLoss::DisplayLoss(Messages &messages, std::function<void(const std::string &why)> onLost)
    : m_messages(messages)
    , m_onLost(std::move(onLost))
    , m_why(displayName(QGuiApplication::platformName(), environment("DISPLAY"), environment("WAYLAND_DISPLAY"))
            + " went away")
    , m_said(lossSaid(QGuiApplication::platformName(), environment("DISPLAY"), environment("WAYLAND_DISPLAY")))
    , m_shared(std::make_shared<Shared>())
{
    m_shared->owner = this;
    m_shared->loopThread = std::this_thread::get_id();
    m_shared->qtReconnects = qtReconnects(WaylandBrokenPipe, QGuiApplication::platformName(), qVersion(),
                                          qEnvironmentVariableIsSet("QT_WAYLAND_RECONNECT"));
    m_messages.setDisplayLossHandler([shared = m_shared](const QString &message) { heard(shared, message); });
}

DisplayLoss::~DisplayLoss()
{
    m_messages.setDisplayLossHandler({});
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->owner = nullptr;
    }
    m_shared->gone.notify_all();
}

bool DisplayLoss::saysLost(QtMsgType type, const QString &message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg)
        return false;
    for (const char *words : LostWords) {
        if (message.startsWith(QLatin1String(words)))
            return true;
    }
    return false;
}

std::string DisplayLoss::displayName(const QString &platform, const std::string &xDisplay,
                                     const std::string &waylandDisplay)
{
    if (platform == "xcb")
        return xDisplay.empty() ? "the X display" : "the X display " + xDisplay;
    // Without WAYLAND_DISPLAY a Wayland client connects to wayland-0.
    if (platform.startsWith("wayland"))
        return "the Wayland display " + (waylandDisplay.empty() ? std::string("wayland-0") : waylandDisplay);
    return "the display";
}

bool DisplayLoss::qtReconnects(const QString &message, const QString &platform, const QString &version, bool asked)
{
    return asked && platform.startsWith("wayland") && message.startsWith(QLatin1String(WaylandBrokenPipe))
        && QVersionNumber::fromString(version) >= QVersionNumber(6, 6);
}

void DisplayLoss::heard(const std::shared_ptr<Shared> &shared, const QString &message)
{
    if (shared->qtReconnects && message.startsWith(QLatin1String(WaylandBrokenPipe)))
        return;
    std::unique_lock lock(shared->mutex);
    DisplayLoss *owner = shared->owner;
    if (!owner)
        return;
    if (!std::exchange(shared->said, true))
        owner->m_messages.writeLine(owner->m_said);
    if (std::this_thread::get_id() == shared->loopThread) {
        // The loop's thread cannot be gone while it is here.
        lock.unlock();
        owner->end();
        return;
    }
    // Qt ends the process once this returns: the loop's thread does the
    // end first, and this one waits for it.
    QMetaObject::invokeMethod(&owner->m_receiver, [owner] { owner->end(); }, Qt::QueuedConnection);
    shared->gone.wait_for(lock, LoopAnswers, [&] { return shared->owner == nullptr; });
}

void DisplayLoss::end()
{
    if (std::exchange(m_ending, true))
        return;
    m_onLost(m_why);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace app
