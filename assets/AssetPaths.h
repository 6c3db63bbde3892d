// SPDX-License-Identifier: MIT
#pragma once

#include "BackdropLanguages.h"
#include "SpriteSetCounts.h"

#include <string>

// Where the game's pictures live among the program's embedded resources.
//
// The game, the generator and the tests take the names from here. The
// sprite sets' frame counts and file suffix come from SpriteSetCounts.h, which
// assets/CMakeLists.txt writes from the list it makes the resources from.
//
// Every picture is a bitmap, which Qt decodes by itself: showing one never
// loads an image-format plugin, nor the PNG library's code.
namespace assets {

// The program icon, one picture for each size the window asks for.
inline constexpr const char *ProgramIcon32 = ":/pictures/icon32.bmp";
inline constexpr const char *ProgramIcon16 = ":/pictures/icon16.bmp";
inline constexpr const char *MenuBackdrop = ":/pictures/backdrop.bmp";
inline constexpr const char *MenuCursor = ":/pictures/cursor.bmp";
inline constexpr const char *PlayBackground = ":/pictures/background.bmp";
inline constexpr const char *PlayStrip = ":/pictures/strip.bmp";

// Each language of BackdropLanguages has a backdrop of its own, with the
// labels in that language, kept in the assets folder at
// backdropFile(language). The resources hold it under MenuBackdrop for
// that language, so reading MenuBackdrop gives the backdrop of the default
// QLocale's language, or the English one when it has none.
inline std::string backdropFile(const std::string &language)
{
    return "pictures/" + language + "/backdrop.bmp";
}

// Sprite set n of SpriteSetCount holds SpriteSetCounts[n] frames,
// ":/sprites/set<n>/<k>.bmp" for k from 1 (SpriteFrameSuffix), each an 8-bit
// run-length encoded bitmap.

// ":/sprites/set<n>/", what every frame path of set n starts with.
inline std::string spriteSetPrefix(int n)
{
    return ":/sprites/set" + std::to_string(n) + "/";
}

// ":/sprites/set<n>/<k>.bmp", frame k of set n, counted from 1.
inline std::string spriteFramePath(int n, int k)
{
    return spriteSetPrefix(n) + std::to_string(k) + SpriteFrameSuffix;
}

} // namespace assets
