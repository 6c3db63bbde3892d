// SPDX-License-Identifier: MIT
#include "app/startup/WindowSystem.h"

#include "display/core/Spoken.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>

namespace app {

namespace {

// "cannot open a window: WHY"
std::string cannotOpen(const std::string &why)
{
    // Every line this file builds ends here, so each begins "cannot open a window: ".
    return display::spoken(QCoreApplication::translate("WindowSystem", "cannot open a window: %1"), why);
}

std::string environment(const char *name)
{
    // An unset variable and an empty one both give "", and every caller treats them the same.
    return qEnvironmentVariable(name).toStdString();
}

// The window systems QT_QPA_PLATFORM asks for, in the order Qt tries them:
// "wayland;xcb" gives both, "xcb:option" gives xcb.
std::vector<std::string> requested()
{
    std::vector<std::string> names;
    // Empty parts are skipped and only the text before the first ':' counts, so " wayland-egl:x
    // ;;xcb" gives {"wayland-egl", "xcb"}.
    const QStringList entries = qEnvironmentVariable("QT_QPA_PLATFORM").split(';', Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        const QString name = entry.section(':', 0, 0).trimmed();
        if (!name.isEmpty())
            names.push_back(name.toStdString());
    }
    return names;
}

bool isWayland(const std::string &name)
{
    // rfind at position 0 tests for a prefix: "wayland-egl" counts, "xwayland" does not.
    return name.rfind("wayland", 0) == 0;
}

// The folders Qt looks for its platform plugins in.
QStringList pluginFolders()
{
    // The folders named in QT_QPA_PLATFORM_PLUGIN_PATH come first, then the "platforms" folder of
    // each library path.
    QStringList folders = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(':', Qt::SkipEmptyParts);
    for (const QString &path : QCoreApplication::libraryPaths())
        folders.push_back(path + "/platforms");
    return folders;
}

// The names one plugin file answers to, from its metadata; reading it does
// not load the plugin.
std::vector<std::string> keysOf(const QString &file)
{
    std::vector<std::string> keys;
    // A file without plugin metadata yields an empty array through the chain of value() calls and
    // adds no key.
    const QJsonArray array = QPluginLoader(file).metaData().value("MetaData").toObject().value("Keys").toArray();
    for (const QJsonValue &key : array)
        keys.push_back(key.toString().toStdString());
    return keys;
}

std::string joined(const std::vector<std::string> &names)
{
    std::string list;
    for (const std::string &name : names)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

std::string unknownPlatform(const std::string &name, const std::vector<std::string> &known)
{
    // With no readable plugin list there is nothing to offer, so the line only says to unset the
    // variable.
    if (known.empty()) {
        return cannotOpen(display::spoken(
            QCoreApplication::translate("WindowSystem",
                                        "no window system called \"%1\" (QT_QPA_PLATFORM=%2); unset QT_QPA_PLATFORM"),
            name, environment("QT_QPA_PLATFORM")));
    }
    return cannotOpen(
        display::spoken(QCoreApplication::translate("WindowSystem",
                                                    "no window system called \"%1\" (QT_QPA_PLATFORM=%2); "
                                                    "unset QT_QPA_PLATFORM or set it to one of %3"),
                        name, environment("QT_QPA_PLATFORM"), joined(known)));
}

std::string noXServer(const std::string &display, const std::string &wayland)
{
    // Only WAYLAND_DISPLAY is set, so the compositor it names is the display the line blames.
    if (display.empty() && !wayland.empty()) {
        return cannotOpen(
            display::spoken(QCoreApplication::translate("WindowSystem",
                                                        "no Wayland compositor answers on %1 (WAYLAND_DISPLAY) and "
                                                        "DISPLAY is unset; start it from a desktop session"),
                            wayland));
    }
    if (display.empty())
        return cannotOpen(display::spoken(QCoreApplication::translate(
            "WindowSystem", "no X display (DISPLAY is unset); start it from a desktop session")));
    // DISPLAY is set, so its X server is blamed and WAYLAND_DISPLAY is not named.
    return cannotOpen(
        display::spoken(QCoreApplication::translate("WindowSystem",
                                                    "no X server answers on display %1 (DISPLAY); start one "
                                                    "there or set DISPLAY to a display that runs"),
                        display));
}

std::string noCompositor(const std::string &wayland)
{
    return cannotOpen(
        display::spoken(QCoreApplication::translate("WindowSystem",
                                                    "no Wayland compositor answers (WAYLAND_DISPLAY=%1); start "
                                                    "one or set WAYLAND_DISPLAY to one that runs"),
                        wayland));
}

std::string didNotStart(const std::string &platform, const std::string &why)
{
    // An empty platform means Qt chose by itself, so no QT_QPA_PLATFORM is named.
    std::string line = platform.empty()
        ? display::spoken(
            QCoreApplication::translate("WindowSystem", "the window system of this desktop did not start"))
        : display::spoken(
            QCoreApplication::translate("WindowSystem", "the window system \"%1\" (QT_QPA_PLATFORM) did not start"),
            platform);
    // Qt's reason goes in parentheses at the end: "...did not start (<why>)".
    if (!why.empty())
        line += " (" + why + ")";
    return cannotOpen(line);
}

} // namespace

std::optional<std::string> WindowSystem::missingDisplay()
{
    // Any value set here leaves the verdict to Qt, since the named system may need neither display
    // variable.
    if (!environment("QT_QPA_PLATFORM").empty())
        return std::nullopt;
    // Either display variable is enough for Qt to try.
    if (!environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty())
        return std::nullopt;
    return cannotOpen(display::spoken(QCoreApplication::translate(
        "WindowSystem", "no display (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session")));
}

std::vector<std::string> WindowSystem::available()
{
    std::vector<std::string> names;
    for (const QString &folder : pluginFolders()) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files)) {
            // A key found in two folders is pushed twice here.
            for (std::string &key : keysOf(dir.filePath(file)))
                names.push_back(std::move(key));
        }
    }
    // Sorting and then dropping neighbours removes those duplicates and gives the sorted order
    // that binary_search in explainFailure needs.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string WindowSystem::explainFailure(const std::vector<std::string> &platformNotes, const std::string &fatal)
{
    // Qt's own words, unchanged: its last note about the plugins, or else
    // the plugin's own fatal line (eglfs: the graphics device it lacks).
    const std::string why = platformNotes.empty() ? fatal : platformNotes.back();
    const std::string display = environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    const std::vector<std::string> asked = requested();
    if (!asked.empty()) {
        // Qt skips a name it has no plugin for; when it has none of them,
        // that is the failure. Unless the plugins cannot be read at all:
        // then every name counts as there.
        const std::vector<std::string> known = available();
        std::vector<std::string> present;
        for (const std::string &name : asked) {
            // With asked {"wayland", "xcb"} and known {"offscreen", "xcb"}, present is {"xcb"}.
            if (known.empty() || std::binary_search(known.begin(), known.end(), name))
                present.push_back(name);
        }
        // When none of the asked names has a plugin, the first name asked is the one reported.
        if (present.empty())
            return unknownPlatform(asked.front(), known);
        const bool anyWayland = std::any_of(present.begin(), present.end(), isWayland);
        // xcb wins over Wayland, and WAYLAND_DISPLAY is passed on only when a Wayland name was
        // asked too: with {"wayland", "xcb"}, DISPLAY unset and WAYLAND_DISPLAY "wayland-0", the
        // line names the compositor on "wayland-0".
        if (std::find(present.begin(), present.end(), "xcb") != present.end())
            return noXServer(display, anyWayland ? wayland : std::string());
        if (anyWayland)
            return noCompositor(wayland);
        // The names present are neither xcb nor Wayland, so nothing the player set explains the
        // failure and Qt's own reason goes in.
        return didNotStart(environment("QT_QPA_PLATFORM"), why);
    }
    // Qt chose from the desktop: the X server where DISPLAY names one, else
    // the Wayland compositor.
    if (!display.empty() || !wayland.empty())
        return noXServer(display, wayland);
    // Neither display variable is set, so only Qt's own reason can explain it.
    return didNotStart({}, why);
}

} // namespace app
