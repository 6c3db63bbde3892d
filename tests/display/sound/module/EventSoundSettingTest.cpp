// SPDX-License-Identifier: MIT
// The desktop's setting for event sounds, read from GSettings or xfconf as
// the desktop keeps it, and followed as the desktop announces its changes.
// The tests run with GSettings' memory back end, chosen before anything in
// the program asks for GSettings, so they write the desktop's setting
// without touching the user's; xfconf is a stand-in on a bus of the test's
// own (FakeXfconf.h).
#include "display/sound/module/EventSoundSetting.h"

#include "display/sound/FakeXfconf.h"
#include "support/CaseNames.h"

#include <QTest>
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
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

// What must hold before a test writes GNOME's setting.
void checkGnomeSoundIsTheTestsOwn()
{
    ASSERT_TRUE(memoryBackend);
    ASSERT_STREQ(g_getenv("GSETTINGS_BACKEND"), "memory") << "the test would change the user's own settings";
    ASSERT_TRUE(schemaInstalled(GnomeSound)) << "gsettings-desktop-schemas is missing: "
                                                "run scripts/setup.sh --tests";
}

class EventSoundSettings : public ::testing::TestWithParam<Desktop>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(checkGnomeSoundIsTheTestsOwn()); }
};

} // namespace

TEST_P(EventSoundSettings, FollowTheDesktopsOwnSetting)
{
    const Desktop &desktop = GetParam();
    if (desktop.absentSchema && schemaInstalled(desktop.absentSchema))
        GTEST_SKIP() << desktop.absentSchema << " is installed here; the case needs a desktop without it";
    setGnomeSound(desktop.gnomeEventSounds, "ocean");

    const display::EventSoundSetting setting(desktop.currentDesktops);

    EXPECT_EQ(setting.enabled(), desktop.expectedEnabled);
    EXPECT_EQ(setting.theme(), desktop.expectedTheme);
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

    const display::EventSoundSetting setting("XFCE");

    if (hadBus)
        g_setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), TRUE);
    EXPECT_TRUE(setting.enabled());
    EXPECT_EQ(setting.theme(), "");
}

namespace {

// Takes the announced changes until the setting holds what is expected.
bool follows(display::EventSoundSetting &setting, bool enabled, const std::string &theme)
{
    return QTest::qWaitFor(
        [&] {
            setting.follow();
            return setting.enabled() == enabled && setting.theme() == theme;
        },
        60000);
}

struct GnomeChange
{
    const char *name;
    bool eventSoundsBefore;
    const char *themeBefore;
    bool eventSoundsAfter;
    const char *themeAfter;
};

class GnomeSettingChangesOf : public ::testing::TestWithParam<GnomeChange>
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(checkGnomeSoundIsTheTestsOwn()); }
};

} // namespace

TEST_P(GnomeSettingChangesOf, AreTakenAsAnnounced)
{
    const GnomeChange &change = GetParam();
    setGnomeSound(change.eventSoundsBefore, change.themeBefore);
    display::EventSoundSetting setting("GNOME");
    ASSERT_EQ(setting.enabled(), change.eventSoundsBefore);
    ASSERT_EQ(setting.theme(), change.themeBefore);

    setGnomeSound(change.eventSoundsAfter, change.themeAfter);
    // The change waits for follow(): the setting is not read again when
    // asked, only when the desktop says it changed.
    EXPECT_EQ(setting.enabled(), change.eventSoundsBefore);
    EXPECT_EQ(setting.theme(), change.themeBefore);
    EXPECT_TRUE(follows(setting, change.eventSoundsAfter, change.themeAfter))
        << "holds " << setting.enabled() << " " << setting.theme();

    // The setting ends with a change still waiting for it: the sanitizer
    // build sees whether anything of it is left behind or touched later.
    setGnomeSound(change.eventSoundsBefore, change.themeBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, GnomeSettingChangesOf,
                         ::testing::Values(GnomeChange{"SwitchedOff", true, "ocean", false, "ocean"},
                                           GnomeChange{"SwitchedOn", false, "ocean", true, "ocean"},
                                           GnomeChange{"ThemeChanged", true, "ocean", true, "freedesktop"}),
                         casenames::byName);

namespace {

// Xfce's setting as xfconf starts the cases: event sounds off, theme ocean.
std::map<std::string, GVariant *> xfceSwitchedOff()
{
    return {{FakeXfconf::Enabled, g_variant_new_boolean(FALSE)},
            {FakeXfconf::Theme, g_variant_new_string("ocean")}};
}

struct XfconfChange
{
    const char *name;
    std::function<void(FakeXfconf &)> change;
    bool expectedEnabled;
    const char *expectedTheme;
};

class XfconfChanges : public ::testing::TestWithParam<XfconfChange>
{
};

} // namespace

TEST_P(XfconfChanges, AreTakenAsAnnouncedWithoutAskingAgain)
{
    const PrivateSessionBus bus;
    FakeXfconf xfconf(bus.address(), xfceSwitchedOff());
    ASSERT_TRUE(xfconf.serving());
    display::EventSoundSetting setting("XFCE");
    ASSERT_FALSE(setting.enabled());
    ASSERT_EQ(setting.theme(), "ocean");
    const int reads = xfconf.reads();
    EXPECT_EQ(reads, 2) << "one question for each property";

    GetParam().change(xfconf);
    EXPECT_TRUE(follows(setting, GetParam().expectedEnabled, GetParam().expectedTheme))
        << "holds " << setting.enabled() << " " << setting.theme();
    EXPECT_EQ(xfconf.reads(), reads) << "xfconf was asked again instead of followed";
}

// A switch that goes away or holds another type is on, as when it was
// never set; a change in another channel is not ours, which the later
// change of the theme shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, XfconfChanges,
    ::testing::Values(
        XfconfChange{"SwitchedOn", [](FakeXfconf &x) { x.set(FakeXfconf::Enabled, g_variant_new_boolean(TRUE)); },
                     true, "ocean"},
        XfconfChange{"ThemeChanged",
                     [](FakeXfconf &x) { x.set(FakeXfconf::Theme, g_variant_new_string("freedesktop")); }, false,
                     "freedesktop"},
        XfconfChange{"SwitchRemovedIsOn", [](FakeXfconf &x) { x.remove(FakeXfconf::Enabled); }, true, "ocean"},
        XfconfChange{"SwitchOfAnotherTypeIsOn",
                     [](FakeXfconf &x) { x.set(FakeXfconf::Enabled, g_variant_new_string("false")); }, true,
                     "ocean"},
        XfconfChange{"ThemeRemoved", [](FakeXfconf &x) { x.remove(FakeXfconf::Theme); }, false, ""},
        XfconfChange{"AnotherChannelIsNotOurs",
                     [](FakeXfconf &x) {
                         x.announce("xfwm4", FakeXfconf::Enabled, g_variant_new_boolean(TRUE));
                         x.set(FakeXfconf::Theme, g_variant_new_string("freedesktop"));
                     },
                     false, "freedesktop"}),
    casenames::byName);

TEST(XfconfSetting, IsReadWhenXfconfStartsLater)
{
    const PrivateSessionBus bus;
    display::EventSoundSetting setting("XFCE");
    EXPECT_TRUE(setting.enabled()) << "no xfconf yet: the default";

    FakeXfconf xfconf(bus.address(), xfceSwitchedOff());
    ASSERT_TRUE(xfconf.serving());
    EXPECT_TRUE(follows(setting, false, "ocean")) << "holds " << setting.enabled() << " " << setting.theme();
    EXPECT_EQ(xfconf.reads(), 2);
}
