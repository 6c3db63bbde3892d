// SPDX-License-Identifier: MIT
#pragma once

#include <gio/gio.h>

#include <string>

// While it lives, DBUS_SESSION_BUS_ADDRESS names a session bus of the
// test's own: a dbus-daemon started by GLib's GTestDBus.
class PrivateSessionBus
{
public:
    PrivateSessionBus()
        : m_bus(g_test_dbus_new(G_TEST_DBUS_NONE))
    {
        const gchar *before = g_getenv("DBUS_SESSION_BUS_ADDRESS");
        m_hadAddress = before != nullptr;
        m_previousAddress = before ? before : "";
        g_test_dbus_up(m_bus);
    }
    ~PrivateSessionBus()
    {
        g_test_dbus_down(m_bus);
        g_object_unref(m_bus);
        if (m_hadAddress)
            g_setenv("DBUS_SESSION_BUS_ADDRESS", m_previousAddress.c_str(), TRUE);
    }
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    std::string address() const { return g_test_dbus_get_bus_address(m_bus); }

private:
    GTestDBus *m_bus;
    bool m_hadAddress = false;
    std::string m_previousAddress;
};
