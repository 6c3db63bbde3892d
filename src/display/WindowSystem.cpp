// SPDX-License-Identifier: MIT
#include "WindowSystem.h"

#include <QString>
#include <QtGlobal>

namespace display {

namespace {

// The start of every line that missingDisplay and explainFailure return.
constexpr const char *CannotOpen = "cannot open a window: ";

// An unset variable and one set to an empty value both give an empty string, and every caller
// treats that as unset.
std::string environment(const char *name)
{
    return qEnvironmentVariable(name).toStdString();
}

// The text between the first pair of double quotes after `marker`.
std::string quotedAfter(const std::string &text, const std::string &marker)
{
    // For a note such as Could not find the Qt platform plugin "xcb" in "" the result is xcb. The
    // result is empty when the marker or either quote is missing, or when the quotes hold nothing,
    // and an empty result means no match.
    const std::size_t at = text.find(marker);
    if (at == std::string::npos)
        return {};
    const std::size_t open = text.find('"', at + marker.size());
    // When no opening quote is found, close is npos as well, so the single check below covers both
    // cases.
    const std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
    if (close == std::string::npos)
        return {};
    return text.substr(open + 1, close - open - 1);
}

// "a, b, c" from Qt's "Available platform plugins are: a, b, c."
std::string availablePlugins(const std::string &fatal)
{
    // The marker is absent from the fatal message, so nothing is found and the result is empty,
    // and the caller then adds no list to its line.
    const std::string marker = "Available platform plugins are: ";
    const std::size_t at = fatal.find(marker);
    if (at == std::string::npos)
        return {};
    // Only the rest of the marker's own line is kept. Trailing full stops and spaces are then
    // trimmed, so "...are: eglfs, xcb.\n" gives "eglfs, xcb".
    std::string list = fatal.substr(at + marker.size());
    list = list.substr(0, list.find('\n'));
    while (!list.empty() && (list.back() == '.' || list.back() == ' '))
        list.pop_back();
    return list;
}

// The match is a case-sensitive substring search, which is why the caller checks "wayland" and
// "Wayland" separately.
bool anyNoteHas(const std::vector<std::string> &notes, const std::string &text)
{
    for (const std::string &note : notes) {
        if (note.find(text) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

// A set QT_QPA_PLATFORM may name a platform that needs no display, such as offscreen, so nothing
// is judged then. Otherwise either display variable is enough to let Qt try.
std::optional<std::string> WindowSystem::missingDisplay()
{
    if (!environment("QT_QPA_PLATFORM").empty())
        return std::nullopt;
    if (!environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty())
        return std::nullopt;
    return std::string(CannotOpen)
        + "no display (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session";
}

std::string WindowSystem::explainFailure(const std::vector<std::string> &platformNotes, const std::string &fatal)
{
    // The causes are tried from most to least specific: a named missing plugin, then a refused
    // connection, then any mention of Wayland, then a general line. Among the notes, the first one
    // that names a missing plugin wins.
    for (const std::string &note : platformNotes) {
        const std::string missing = quotedAfter(note, "Could not find the Qt platform plugin");
        if (!missing.empty()) {
            std::string line = std::string(CannotOpen) + "no window system called \"" + missing + "\" (QT_QPA_PLATFORM="
                + environment("QT_QPA_PLATFORM") + "); unset QT_QPA_PLATFORM";
            const std::string available = availablePlugins(fatal);
            if (!available.empty())
                line += " or set it to one of " + available;
            return line;
        }
    }
    if (anyNoteHas(platformNotes, "could not connect to display")) {
        const std::string display = environment("DISPLAY");
        const std::string wayland = environment("WAYLAND_DISPLAY");
        // This is taken as a Wayland failure only when DISPLAY is empty and WAYLAND_DISPLAY is
        // set. With DISPLAY set, the X server is what gets blamed.
        if (display.empty() && !wayland.empty()) {
            return std::string(CannotOpen) + "no Wayland compositor answers on " + wayland
                + " (WAYLAND_DISPLAY) and DISPLAY is unset; start it from a desktop session";
        }
        if (display.empty())
            return std::string(CannotOpen) + "no X display (DISPLAY is unset); start it from a desktop session";
        return std::string(CannotOpen) + "no X server answers on display " + display
            + " (DISPLAY); start one there or set DISPLAY to a display that runs";
    }
    if (anyNoteHas(platformNotes, "wayland") || anyNoteHas(platformNotes, "Wayland")) {
        return std::string(CannotOpen) + "no Wayland compositor answers (WAYLAND_DISPLAY="
            + environment("WAYLAND_DISPLAY") + "); start one or set WAYLAND_DISPLAY to one that runs";
    }
    // The fallback names the platform chosen by QT_QPA_PLATFORM, or the desktop's own when it is
    // unset.
    const std::string platform = environment("QT_QPA_PLATFORM");
    std::string line = std::string(CannotOpen) + "the window system "
        + (platform.empty() ? std::string("of this desktop") : "\"" + platform + "\" (QT_QPA_PLATFORM)")
        + " did not start";
    // Only the last note is quoted, as the detail closest to the fatal failure.
    if (!platformNotes.empty())
        line += " (" + platformNotes.back() + ")";
    return line;
}

} // namespace display
