// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Where the game's pictures live among the program's embedded resources.
//
// This header is the one place for these facts: assets/CMakeLists.txt reads
// the sprite sets' frame counts and file suffix from it to list the
// resources, the generator checks its drawings against it, and the tests
// take the counts from here.
//
// Every picture is stored in a format that Qt decodes by itself (bitmap or
// PNG), so showing one never loads an image-format plugin.
namespace assets {

// The program icon, one picture for each size the window asks for.
inline constexpr const char *ProgramIcon32 = ":/pictures/icon32.png";
inline constexpr const char *ProgramIcon16 = ":/pictures/icon16.png";
inline constexpr const char *MenuBackdrop = ":/pictures/backdrop.bmp";
inline constexpr const char *MenuCursor = ":/pictures/cursor.bmp";
inline constexpr const char *PlayBackground = ":/pictures/background.png";
inline constexpr const char *PlayStrip = ":/pictures/strip.bmp";

// Sprite set n holds SpriteSetCounts[n] frames, ":/sprites/set<n>/<k>.bmp"
// for k from 1, each an 8-bit run-length encoded bitmap.
inline constexpr int SpriteSetCount = 5;
inline constexpr int SpriteSetCounts[SpriteSetCount] = {3, 6, 9, 16, 4};
inline constexpr const char *SpriteFrameSuffix = ".bmp";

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
