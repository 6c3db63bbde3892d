// SPDX-License-Identifier: MIT
#pragma once

// Xfce's settings daemon as the bell meets it, for tests: on a session bus
// of the test's own (PrivateSessionBus.h), a stand-in for xfconf that
// answers GetProperty from what the test set, counts the questions, and
// announces changes as xfconf does.

#include "display/sound/PrivateSessionBus.h"

#include <gio/gio.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// The stand-in for xfconf, serving its channel xsettings on its own thread.
class FakeXfconf
{
public:
    // Property paths in the xsettings channel. Tests pass them to set() and remove(), and
    // GetProperty looks them up as keys of m_properties.
    static constexpr const char *Enabled = "/Net/EnableEventSounds";
    static constexpr const char *Theme = "/Net/SoundThemeName";

    // Starts with `properties` set; returns once it holds xfconf's name.
    FakeXfconf(const std::string &address, std::map<std::string, GVariant *> properties)
    {
        // g_variant_ref_sink takes over the floating values a test builds with g_variant_new_*, so
        // the map holds one reference per property, dropped when the property is replaced, removed
        // or destroyed.
        for (auto &[name, value] : properties)
            m_properties[name] = g_variant_ref_sink(value);
        // The thread captures address by copy, because the constructor's reference parameter is
        // gone once it returns.
        m_thread = std::thread([this, address] { serve(address); });
        std::unique_lock lock(m_mutex);
        // Blocks until serve() has chosen Serving or Failed. A failed start still returns, so
        // tests check serving() right after construction.
        m_changed.wait(lock, [this] { return m_state != State::Starting; });
    }
    ~FakeXfconf()
    {
        // Through the loop's own context: a quit before the loop runs
        // would be forgotten once it does.
        if (m_state == State::Serving) {
            // An idle source attached to the serving thread's context runs the quit on that
            // thread, and G_SOURCE_REMOVE drops it after its one call.
            GSource *quit = g_idle_source_new();
            g_source_set_callback(
                quit,
                [](gpointer loop) {
                    g_main_loop_quit(static_cast<GMainLoop *>(loop));
                    return G_SOURCE_REMOVE;
                },
                m_loop, nullptr);
            g_source_attach(quit, m_context);
            g_source_unref(quit);
        }
        // Joined before the map is released, since onMethod reads m_properties on the serving
        // thread until its loop stops and the connection is closed.
        m_thread.join();
        for (auto &[name, value] : m_properties)
            g_variant_unref(value);
    }
    FakeXfconf(const FakeXfconf &) = delete;
    FakeXfconf &operator=(const FakeXfconf &) = delete;

    bool serving() const { return m_state == State::Serving; }
    // How often GetProperty was asked.
    int reads() const { return m_reads; }

    // Sets a property of xsettings and announces it.
    void set(const std::string &property, GVariant *value)
    {
        // Sinking first lets one value serve both the map and the signal: the map gets its own
        // reference, and the last line drops the one taken here.
        g_variant_ref_sink(value);
        {
            const std::lock_guard lock(m_mutex);
            // An existing entry's reference is released before it is overwritten.
            if (const auto old = m_properties.find(property); old != m_properties.end())
                g_variant_unref(old->second);
            m_properties[property] = g_variant_ref(value);
        }
        // Sent after the lock is released, so a GetProperty answered meanwhile does not wait on
        // the signal.
        announce("xsettings", property, value);
        g_variant_unref(value);
    }

    // Removes a property of xsettings and announces it.
    void remove(const std::string &property)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (const auto old = m_properties.find(property); old != m_properties.end()) {
                g_variant_unref(old->second);
                m_properties.erase(old);
            }
        }
        // The removal signal carries only channel and property, matching the PropertyRemoved
        // signature registered in serve().
        emit("PropertyRemoved", g_variant_new("(ss)", "xsettings", property.c_str()));
    }

    // Announces a change in any channel without keeping it.
    void announce(const std::string &channel, const std::string &property, GVariant *value)
    {
        // A floating value passed straight from a test, as in the xfwm4 case, is consumed by the
        // parameters. set() passes a sunk one and drops its own reference itself.
        emit("PropertyChanged", g_variant_new("(ssv)", channel.c_str(), property.c_str(), value));
    }

private:
    enum class State { Starting, Serving, Failed };

    void emit(const char *signal, GVariant *parameters)
    {
        // A null destination broadcasts the signal to every match on the bus. The path and
        // interface are those of the object serve() registers.
        g_dbus_connection_emit_signal(m_connection, nullptr, "/org/xfce/Xfconf", "org.xfce.Xfconf", signal,
                                      parameters, nullptr);
        // Flushing puts the signal on the bus before set(), remove() or announce() returns, so a
        // test's wait starts after the change is sent.
        g_dbus_connection_flush_sync(m_connection, nullptr, nullptr);
    }

    static void onMethod(GDBusConnection *, const gchar *, const gchar *, const gchar *, const gchar *method,
                         GVariant *parameters, GDBusMethodInvocation *invocation, gpointer data)
    {
        auto *self = static_cast<FakeXfconf *>(data);
        const gchar *channel = nullptr;
        const gchar *property = nullptr;
        // Every method other than GetProperty gets an error reply, and only GetProperty is
        // counted.
        if (std::string(method) != "GetProperty") {
            g_dbus_method_invocation_return_dbus_error(invocation, "org.xfce.Xfconf.Error.Unknown", "not here");
            return;
        }
        // Counted before the lookup, so a question about a missing property or another channel
        // counts too. The tests expect 2, one for each property.
        ++self->m_reads;
        g_variant_get(parameters, "(&s&s)", &channel, &property);
        const std::lock_guard lock(self->m_mutex);
        const auto found = self->m_properties.find(property);
        // Any channel but xsettings answers as a missing property, so GetProperty("xfwm4",
        // Enabled) gets PropertyNotFound even though Enabled is set.
        if (std::string(channel) != "xsettings" || found == self->m_properties.end()) {
            g_dbus_method_invocation_return_dbus_error(invocation, "org.xfce.Xfconf.Error.PropertyNotFound",
                                                       "no such property");
            return;
        }
        // The stored value is not floating, so g_variant_new takes a reference of its own and the
        // map's entry stays intact.
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(v)", found->second));
    }

    void serve(const std::string &address)
    {
        GMainContext *context = g_main_context_new();
        // As thread default, this context receives the connection's dispatch, so method calls run
        // on this thread's loop.
        g_main_context_push_thread_default(context);
        GDBusNodeInfo *node = g_dbus_node_info_new_for_xml(
            "<node><interface name='org.xfce.Xfconf'>"
            "<method name='GetProperty'><arg type='s' direction='in'/><arg type='s' direction='in'/>"
            "<arg type='v' direction='out'/></method>"
            "<signal name='PropertyChanged'><arg type='s'/><arg type='s'/><arg type='v'/></signal>"
            "<signal name='PropertyRemoved'><arg type='s'/><arg type='s'/></signal>"
            "</interface></node>",
            nullptr);
        const GDBusInterfaceVTable vtable{&FakeXfconf::onMethod, nullptr, nullptr, {}};
        // Being a message-bus connection makes it say Hello and get a unique name, which
        // RequestName below needs. On failure it is null and the state ends as Failed.
        GDBusConnection *connection = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT
                                              | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        guint registration = 0;
        GVariant *owned = nullptr;
        if (connection) {
            // interfaces[0] is the one interface in the XML above.
            registration = g_dbus_connection_register_object(connection, "/org/xfce/Xfconf", node->interfaces[0],
                                                             &vtable, this, nullptr, nullptr);
            // 4: DBUS_NAME_FLAG_DO_NOT_QUEUE; 1 in the reply: now the owner.
            owned = g_dbus_connection_call_sync(connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "RequestName",
                                                g_variant_new("(su)", "org.xfce.Xfconf", 4u), G_VARIANT_TYPE("(u)"),
                                                G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        }
        // reply stays 0 when there is no connection or RequestName failed, and 0 leads to Failed.
        guint32 reply = 0;
        if (owned) {
            g_variant_get(owned, "(u)", &reply);
            g_variant_unref(owned);
        }
        GMainLoop *loop = g_main_loop_new(context, FALSE);
        {
            // Published under the mutex the constructor waits on, so emit() and the destructor see
            // these fields once the constructor returns.
            const std::lock_guard lock(m_mutex);
            m_connection = connection;
            m_context = context;
            m_loop = loop;
            m_state = registration && reply == 1 ? State::Serving : State::Failed;
        }
        m_changed.notify_all();
        // Only a serving thread runs the loop, and this matches the destructor, which sends its
        // quit only when serving.
        if (m_state == State::Serving)
            g_main_loop_run(loop);
        g_main_loop_unref(loop);
        if (connection) {
            if (registration)
                g_dbus_connection_unregister_object(connection, registration);
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
        }
        g_dbus_node_info_unref(node);
        g_main_context_pop_thread_default(context);
        // Runs the sources still pending on the context, such as those left by closing the
        // connection, before it is released.
        while (g_main_context_iteration(context, FALSE)) {
        }
        g_main_context_unref(context);
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Atomic because the test's thread reads it through serving() and the destructor while serve()
    // writes it.
    std::atomic<State> m_state = State::Starting;
    // Written on the serving thread in onMethod and read through reads() on the test's thread.
    std::atomic<int> m_reads = 0;
    std::map<std::string, GVariant *> m_properties;
    GMainContext *m_context = nullptr;
    GMainLoop *m_loop = nullptr;
    GDBusConnection *m_connection = nullptr;
    std::thread m_thread;
};
