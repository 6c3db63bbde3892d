// SPDX-License-Identifier: MIT
#include "EventSoundSetting.h"

#include <gio/gio.h>

#include <memory>

namespace display {
namespace {

template <typename T, void (*Release)(T *)>
struct Releaser
{
    void operator()(T *object) const { Release(object); }
};
void releaseObject(GSettings *settings) { g_object_unref(settings); }
void releaseObject(GDBusConnection *bus) { g_object_unref(bus); }
void releaseVariant(GVariant *value) { g_variant_unref(value); }

using SchemaPtr = std::unique_ptr<GSettingsSchema, Releaser<GSettingsSchema, g_settings_schema_unref>>;
using SettingsPtr = std::unique_ptr<GSettings, Releaser<GSettings, releaseObject>>;
using BusPtr = std::unique_ptr<GDBusConnection, Releaser<GDBusConnection, releaseObject>>;
using VariantPtr = std::unique_ptr<GVariant, Releaser<GVariant, releaseVariant>>;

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

void readGSettings(const char *schemaId, EventSoundSetting &setting)
{
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    if (!source)
        return; // no schemas installed at all
    const SchemaPtr schema(g_settings_schema_source_lookup(source, schemaId, TRUE));
    if (!schema)
        return;
    const SettingsPtr settings(g_settings_new_full(schema.get(), nullptr, nullptr));
    if (hasKey(schema.get(), "event-sounds", G_VARIANT_TYPE_BOOLEAN))
        setting.enabled = g_settings_get_boolean(settings.get(), "event-sounds");
    if (hasKey(schema.get(), "theme-name", G_VARIANT_TYPE_STRING)) {
        gchar *theme = g_settings_get_string(settings.get(), "theme-name");
        setting.theme = theme;
        g_free(theme);
    }
}

// One property of xfconf's channel xsettings, or null when xfconf does not
// answer or has no such property.
VariantPtr xfconfProperty(GDBusConnection *bus, const char *property)
{
    GVariant *reply = g_dbus_connection_call_sync(
        bus, "org.xfce.Xfconf", "/org/xfce/Xfconf", "org.xfce.Xfconf", "GetProperty",
        g_variant_new("(ss)", "xsettings", property), G_VARIANT_TYPE("(v)"),
        G_DBUS_CALL_FLAGS_NO_AUTO_START, 1000, nullptr, nullptr);
    if (!reply)
        return nullptr;
    GVariant *value = nullptr;
    g_variant_get(reply, "(v)", &value);
    g_variant_unref(reply);
    return VariantPtr(value);
}

void readXfconf(EventSoundSetting &setting)
{
    // Without a session bus there is no xfconf either; asking for the bus
    // without an address would start a bus of our own.
    if (!g_getenv("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const BusPtr bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
    if (!bus)
        return;
    if (const VariantPtr on = xfconfProperty(bus.get(), "/Net/EnableEventSounds");
        on && g_variant_is_of_type(on.get(), G_VARIANT_TYPE_BOOLEAN))
        setting.enabled = g_variant_get_boolean(on.get());
    if (const VariantPtr theme = xfconfProperty(bus.get(), "/Net/SoundThemeName");
        theme && g_variant_is_of_type(theme.get(), G_VARIANT_TYPE_STRING))
        setting.theme = g_variant_get_string(theme.get(), nullptr);
}

} // namespace

EventSoundSetting EventSoundSetting::read(std::string_view currentDesktops)
{
    EventSoundSetting setting;
    if (desktopIs(currentDesktops, "MATE"))
        readGSettings("org.mate.sound", setting);
    else if (desktopIs(currentDesktops, "X-Cinnamon") || desktopIs(currentDesktops, "Cinnamon"))
        readGSettings("org.cinnamon.desktop.sound", setting);
    else if (desktopIs(currentDesktops, "XFCE"))
        readXfconf(setting);
    else
        readGSettings("org.gnome.desktop.sound", setting);
    return setting;
}

} // namespace display
