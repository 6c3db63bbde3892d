// SPDX-License-Identifier: MIT
#include "EventSoundSetting.h"

// GSettings' backend is asked which it is, to know whether it talks over
// the session bus.
#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>

#include <cstring>
#include <initializer_list>

namespace display {
namespace {

template <typename T, void (*Release)(T *)>
struct Releaser
{
    void operator()(T *object) const { Release(object); }
};
void releaseObject(GSettings *settings) { g_object_unref(settings); }
void releaseObject(GDBusConnection *bus) { g_object_unref(bus); }
void releaseObject(GSettingsBackend *backend) { g_object_unref(backend); }
void releaseVariant(GVariant *value) { g_variant_unref(value); }

using ContextPtr = std::unique_ptr<GMainContext, Releaser<GMainContext, g_main_context_unref>>;
using SchemaPtr = std::unique_ptr<GSettingsSchema, Releaser<GSettingsSchema, g_settings_schema_unref>>;
using SettingsPtr = std::unique_ptr<GSettings, Releaser<GSettings, releaseObject>>;
using BusPtr = std::unique_ptr<GDBusConnection, Releaser<GDBusConnection, releaseObject>>;
using BackendPtr = std::unique_ptr<GSettingsBackend, Releaser<GSettingsBackend, releaseObject>>;
using VariantPtr = std::unique_ptr<GVariant, Releaser<GVariant, releaseVariant>>;

constexpr const char *Xfconf = "org.xfce.Xfconf";
constexpr const char *XfconfPath = "/org/xfce/Xfconf";
constexpr const char *XfconfChannel = "xsettings";
constexpr const char *XfconfEnabled = "/Net/EnableEventSounds";
constexpr const char *XfconfTheme = "/Net/SoundThemeName";
// How long a read waits for xfconf; it is asked again only when it starts
// anew.
constexpr int XfconfPatienceMs = 1000;

bool desktopIs(std::string_view currentDesktops, std::string_view name)
{
    while (!currentDesktops.empty()) {
        const auto end = currentDesktops.find(':');
        if (currentDesktops.substr(0, end) == name)
            return true;
        if (end == std::string_view::npos)
            break;
        currentDesktops.remove_prefix(end + 1);
    }
    return false;
}

// Whether the schema has the key with the given type: reading a key of
// another type would abort the program.
bool hasKey(GSettingsSchema *schema, const char *key, const GVariantType *type)
{
    if (!g_settings_schema_has_key(schema, key))
        return false;
    GSettingsSchemaKey *found = g_settings_schema_get_key(schema, key);
    const bool same = g_variant_type_equal(g_settings_schema_key_get_value_type(found), type);
    g_settings_schema_key_unref(found);
    return same;
}

// One property of xfconf's channel xsettings, or null when xfconf does not
// answer or has no such property.
VariantPtr xfconfProperty(GDBusConnection *bus, const char *property)
{
    GVariant *reply = g_dbus_connection_call_sync(
        bus, Xfconf, XfconfPath, Xfconf, "GetProperty", g_variant_new("(ss)", XfconfChannel, property),
        G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, XfconfPatienceMs, nullptr, nullptr);
    if (!reply)
        return nullptr;
    GVariant *value = nullptr;
    g_variant_get(reply, "(v)", &value);
    g_variant_unref(reply);
    return VariantPtr(value);
}

} // namespace

struct EventSoundSetting::Source
{
    Source();
    ~Source();
    Source(const Source &) = delete;
    Source &operator=(const Source &) = delete;

    void holdSharedBus();
    void watchGSettings(const char *schemaId);
    void readGSettings();
    void watchXfconf();
    void readXfconf();
    // value: null when xfconf has none.
    void takeXfconf(const char *property, GVariant *value);

    bool enabled = true;
    std::string theme;

    // The desktop's announcements wait here until follow() takes them;
    // made first, so it goes last, after everything that announces to it.
    ContextPtr context;

    // The process's shared session bus connection, when the settings'
    // backend watches them over it; held so that it stays the one the
    // backend takes.
    BusPtr sharedBus;
    SettingsPtr settings;
    gulong changedHandler = 0;
    bool hasEnabledKey = false;
    bool hasThemeKey = false;

    // A connection of our own: the process's shared one would end the
    // program when the session bus goes away.
    BusPtr bus;
    guint propertyChanged = 0;
    guint propertyRemoved = 0;
    guint ownerChanged = 0;
};

namespace {

void onGSettingsChanged(GSettings *, gchar *, gpointer source)
{
    static_cast<EventSoundSetting::Source *>(source)->readGSettings();
}

void onXfconfProperty(GDBusConnection *, const gchar *, const gchar *, const gchar *, const gchar *signal,
                      GVariant *parameters, gpointer data)
{
    auto *source = static_cast<EventSoundSetting::Source *>(data);
    const gchar *channel = nullptr;
    const gchar *property = nullptr;
    const bool changed = std::strcmp(signal, "PropertyChanged") == 0;
    if (changed && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ssv)"))) {
        GVariant *value = nullptr;
        g_variant_get(parameters, "(&s&sv)", &channel, &property, &value);
        const VariantPtr owned(value);
        source->takeXfconf(property, value);
    } else if (!changed && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ss)"))) {
        // PropertyRemoved: the default again.
        g_variant_get(parameters, "(&s&s)", &channel, &property);
        source->takeXfconf(property, nullptr);
    }
}

// xfconf started (or started anew): what it keeps was never announced.
void onXfconfOwner(GDBusConnection *, const gchar *, const gchar *, const gchar *, const gchar *,
                   GVariant *parameters, gpointer source)
{
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(sss)")))
        return;
    const gchar *newOwner = nullptr;
    g_variant_get(parameters, "(&s&s&s)", nullptr, nullptr, &newOwner);
    if (newOwner && *newOwner)
        static_cast<EventSoundSetting::Source *>(source)->readXfconf();
}

} // namespace

EventSoundSetting::Source::Source()
    : context(g_main_context_new())
{
}

EventSoundSetting::Source::~Source()
{
    if (changedHandler)
        g_signal_handler_disconnect(settings.get(), changedHandler);
    for (const guint subscription : {propertyChanged, propertyRemoved, ownerChanged})
        if (subscription)
            g_dbus_connection_signal_unsubscribe(bus.get(), subscription);
    settings.reset();
    bus.reset();
    // Announcements still waiting are taken now, with nobody listening any
    // more: they hold references to what announced them, and newer GLibs
    // to the context too.
    while (g_main_context_iteration(context.get(), FALSE)) {
    }
}

// dconf, the settings' backend on most desktops, watches them over the
// process's shared session bus connection, made at the first watch and
// kept for good; such a connection ends the process by SIGTERM when the
// bus goes away, and the game must play on without the desktop's bus. So
// the connection is made here first, the same one dconf then takes, and
// told to stay. GLib's own backends (memory, keyfile, none) use no bus and
// get none.
void EventSoundSetting::Source::holdSharedBus()
{
    const BackendPtr backend(g_settings_backend_get_default());
    const std::string_view name = G_OBJECT_TYPE_NAME(backend.get());
    if (name == "GMemorySettingsBackend" || name == "GKeyfileSettingsBackend" || name == "GNullSettingsBackend")
        return;
    sharedBus.reset(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
    if (sharedBus)
        g_dbus_connection_set_exit_on_close(sharedBus.get(), FALSE);
}

void EventSoundSetting::Source::watchGSettings(const char *schemaId)
{
    GSettingsSchemaSource *schemas = g_settings_schema_source_get_default();
    if (!schemas)
        return; // no schemas installed at all
    const SchemaPtr schema(g_settings_schema_source_lookup(schemas, schemaId, TRUE));
    if (!schema)
        return;
    hasEnabledKey = hasKey(schema.get(), "event-sounds", G_VARIANT_TYPE_BOOLEAN);
    hasThemeKey = hasKey(schema.get(), "theme-name", G_VARIANT_TYPE_STRING);
    holdSharedBus();
    settings.reset(g_settings_new_full(schema.get(), nullptr, nullptr));
    // GSettings announces a change of a key only once the key has been read
    // with a handler connected.
    changedHandler = g_signal_connect(settings.get(), "changed", G_CALLBACK(onGSettingsChanged), this);
    readGSettings();
}

// The keys' values are at hand in this process (dconf's database is mapped
// into it); nobody is asked.
void EventSoundSetting::Source::readGSettings()
{
    if (hasEnabledKey)
        enabled = g_settings_get_boolean(settings.get(), "event-sounds");
    if (hasThemeKey) {
        gchar *name = g_settings_get_string(settings.get(), "theme-name");
        theme = name;
        g_free(name);
    }
}

void EventSoundSetting::Source::watchXfconf()
{
    // Without a session bus there is no xfconf either; asking for the bus
    // without an address would start a bus of our own.
    const gchar *address = g_getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address)
        return;
    bus.reset(g_dbus_connection_new_for_address_sync(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT
                                          | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr));
    if (!bus)
        return;
    // Listening first, so that no change falls between the read and the
    // listening.
    const auto listen = [this](const char *signal) {
        return g_dbus_connection_signal_subscribe(bus.get(), Xfconf, Xfconf, signal, XfconfPath, XfconfChannel,
                                                  G_DBUS_SIGNAL_FLAGS_NONE, onXfconfProperty, this, nullptr);
    };
    propertyChanged = listen("PropertyChanged");
    propertyRemoved = listen("PropertyRemoved");
    ownerChanged = g_dbus_connection_signal_subscribe(bus.get(), "org.freedesktop.DBus", "org.freedesktop.DBus",
                                                      "NameOwnerChanged", "/org/freedesktop/DBus", Xfconf,
                                                      G_DBUS_SIGNAL_FLAGS_NONE, onXfconfOwner, this, nullptr);
    readXfconf();
}

void EventSoundSetting::Source::readXfconf()
{
    for (const char *property : {XfconfEnabled, XfconfTheme})
        takeXfconf(property, xfconfProperty(bus.get(), property).get());
}

void EventSoundSetting::Source::takeXfconf(const char *property, GVariant *value)
{
    // A value that is missing or of another type leaves the default.
    if (std::strcmp(property, XfconfEnabled) == 0) {
        enabled = true;
        if (value && g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN))
            enabled = g_variant_get_boolean(value);
    } else if (std::strcmp(property, XfconfTheme) == 0) {
        theme.clear();
        if (value && g_variant_is_of_type(value, G_VARIANT_TYPE_STRING))
            theme = g_variant_get_string(value, nullptr);
    }
}

EventSoundSetting::EventSoundSetting(std::string_view currentDesktops)
    : m_source(std::make_unique<Source>())
{
    // Whatever is made now announces its changes in the setting's own
    // context.
    g_main_context_push_thread_default(m_source->context.get());
    if (desktopIs(currentDesktops, "MATE"))
        m_source->watchGSettings("org.mate.sound");
    else if (desktopIs(currentDesktops, "X-Cinnamon") || desktopIs(currentDesktops, "Cinnamon"))
        m_source->watchGSettings("org.cinnamon.desktop.sound");
    else if (desktopIs(currentDesktops, "XFCE"))
        m_source->watchXfconf();
    else
        m_source->watchGSettings("org.gnome.desktop.sound");
    g_main_context_pop_thread_default(m_source->context.get());
}

EventSoundSetting::~EventSoundSetting() = default;

void EventSoundSetting::follow()
{
    while (g_main_context_iteration(m_source->context.get(), FALSE)) {
    }
}

bool EventSoundSetting::enabled() const
{
    return m_source->enabled;
}

const std::string &EventSoundSetting::theme() const
{
    return m_source->theme;
}

} // namespace display
