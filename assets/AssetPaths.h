#pragma once

#include <string>

// Where the game's pictures live among the program's embedded resources.
namespace assets {

inline constexpr const char *ProgramIcon = ":/pictures/icon.ico";
inline constexpr const char *MenuBackdrop = ":/pictures/backdrop.bmp";
inline constexpr const char *MenuCursor = ":/pictures/cursor.bmp";
inline constexpr const char *PlayBackground = ":/pictures/background.jpg";
inline constexpr const char *PlayStrip = ":/pictures/strip.bmp";

// Sprite set n holds SpriteSetCounts[n] frames, ":/sprites/set<n>/<k><ext>"
// for k from 1, with ext SpriteSetSuffix[n].
inline constexpr int SpriteSetCount = 5;
inline constexpr int SpriteSetCounts[SpriteSetCount] = {3, 6, 9, 16, 4};
inline constexpr const char *SpriteSetSuffix[SpriteSetCount] = {".gif", ".bmp", ".bmp", ".bmp", ".gif"};

// ":/sprites/set<n>/", what every frame path of set n starts with.
inline std::string spriteSetPrefix(int n)
{
    return ":/sprites/set" + std::to_string(n) + "/";
}

} // namespace assets
