// SPDX-License-Identifier: MIT
// The desktop's setting for event sounds, read from GSettings as the
// desktop keeps it. The tests run with GSettings' memory back end, chosen
// before anything in the program asks for GSettings, so they write the
// desktop's setting without touching the user's.
#include "display/EventSoundSetting.h"

#include "CaseNames.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <string>

namespace {
using casenames::PrintTo;

// Set while the program starts, before any test runs (BellTest's too).
const bool memoryBackend = g_setenv("GSETTINGS_BACKEND", "memory", TRUE);

constexpr const char *GnomeSound = "org.gnome.desktop.sound";

bool schemaInstalled(const char *id)
{
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    GSettingsSchema *schema = source ? g_settings_schema_source_lookup(source, id, TRUE) : nullptr;
    if (schema)
        g_settings_schema_unref(schema);
    return schema != nullptr;
}

// What GNOME's sound panel would have written.
void setGnomeSound(bool eventSounds, const char *theme)
{
    GSettings *settings = g_settings_new(GnomeSound);
    g_settings_set_boolean(settings, "event-sounds", eventSounds);
    g_settings_set_string(settings, "theme-name", theme);
    g_object_unref(settings);
}

struct Desktop
{
    const char *name;
    const char *currentDesktops; // XDG_CURRENT_DESKTOP
    bool gnomeEventSounds;
    bool expectedEnabled;
    const char *expectedTheme;
    const char *absentSchema = nullptr; // the desktop's own, which must not be installed
};

class EventSoundSettings : public ::testing::TestWithParam<Desktop>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(memoryBackend);
        ASSERT_STREQ(g_getenv("GSETTINGS_BACKEND"), "memory")
            << "the test would change the user's own settings";
        ASSERT_TRUE(schemaInstalled(GnomeSound)) << "gsettings-desktop-schemas is missing: "
                                                    "run scripts/setup.sh --tests";
    }
};

} // namespace

TEST_P(EventSoundSettings, FollowTheDesktopsOwnSetting)
{
    const Desktop &desktop = GetParam();
    if (desktop.absentSchema && schemaInstalled(desktop.absentSchema))
        GTEST_SKIP() << desktop.absentSchema << " is installed here; the case needs a desktop without it";
    setGnomeSound(desktop.gnomeEventSounds, "ocean");

    const auto setting = display::EventSoundSetting::read(desktop.currentDesktops);

    EXPECT_EQ(setting.enabled, desktop.expectedEnabled);
    EXPECT_EQ(setting.theme, desktop.expectedTheme);
}

// GNOME's setting holds on GNOME and wherever a desktop keeps none of its
// own; a desktop whose own setting is not installed gets the default, not
// GNOME's.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventSoundSettings,
    ::testing::Values(Desktop{"GnomeSwitchedOff", "GNOME", false, false, "ocean"},
                      Desktop{"GnomeSwitchedOn", "GNOME", true, true, "ocean"},
                      Desktop{"GnomeLaterInTheList", "ubuntu:GNOME", false, false, "ocean"},
                      Desktop{"SwayFollowsGnome", "sway", false, false, "ocean"},
                      Desktop{"NoDesktopNamedFollowsGnome", "", false, false, "ocean"},
                      Desktop{"MateWithoutItsSchemaDefaultsToOn", "MATE", false, true, "", "org.mate.sound"}),
    casenames::byName);

TEST(EventSoundSetting, XfceWithoutSessionBusDefaultsToOn)
{
    // Xfce keeps its setting in xfconf, asked over the session bus; without
    // a bus the default holds, and no bus is started to ask.
    const gchar *address = g_getenv("DBUS_SESSION_BUS_ADDRESS");
    const bool hadBus = address != nullptr;
    const std::string bus = hadBus ? address : "";
    g_unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setGnomeSound(false, "ocean");

    const auto setting = display::EventSoundSetting::read("XFCE");

    if (hadBus)
        g_setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), TRUE);
    EXPECT_TRUE(setting.enabled);
    EXPECT_EQ(setting.theme, "");
}
