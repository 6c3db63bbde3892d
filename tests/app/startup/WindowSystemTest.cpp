// SPDX-License-Identifier: MIT
// What the game says when no window system starts comes from what the
// player set and from the plugins this Qt has, not from Qt's words.
#include "app/startup/WindowSystem.h"

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Sets an environment variable for one test and puts the old value back.
class Environment
{
public:
    Environment(const char *name, const char *value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~Environment()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

TEST(WindowSystems, AreThePlatformPluginsOfThisQtByTheirNames)
{
    const std::vector<std::string> names = app::WindowSystem::available();
    // The offscreen and minimal plugins come with Qt's GUI library itself.
    for (const char *name : {"offscreen", "minimal"})
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << name;
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "each name once";
    for (const std::string &name : names)
        EXPECT_EQ(name.find('/'), std::string::npos) << "a name, not a file: " << name;
}

TEST(WindowSystems, OneThatIsThereButDidNotStartIsNamedWithQtsLastNoteUnchanged)
{
    const Environment platform("QT_QPA_PLATFORM", "minimal");
    const std::string line =
        app::WindowSystem::explainFailure({"an older note", "the last note, as Qt said it"}, "Qt's fatal line");
    EXPECT_EQ(line, "cannot open a window: the window system \"minimal\" (QT_QPA_PLATFORM) did not start "
                    "(the last note, as Qt said it)");
}

TEST(WindowSystems, OneThatEndedWithoutANoteIsNamedWithQtsFatalLineUnchanged)
{
    const Environment platform("QT_QPA_PLATFORM", "minimal");
    const std::string line = app::WindowSystem::explainFailure({}, "Could not find the device!");
    EXPECT_EQ(line, "cannot open a window: the window system \"minimal\" (QT_QPA_PLATFORM) did not start "
                    "(Could not find the device!)");
}

TEST(WindowSystems, OneOfAListThatIsThereCountsAndTheUnknownOnesAreSkipped)
{
    const Environment platform("QT_QPA_PLATFORM", "nonsense;wayland");
    const Environment wayland("WAYLAND_DISPLAY", "wayland-9");
    const std::string line = app::WindowSystem::explainFailure({}, "Qt's fatal line");
    EXPECT_EQ(line, "cannot open a window: no Wayland compositor answers (WAYLAND_DISPLAY=wayland-9); "
                    "start one or set WAYLAND_DISPLAY to one that runs");
}

} // namespace
