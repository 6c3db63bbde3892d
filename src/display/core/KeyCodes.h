// SPDX-License-Identifier: MIT
#pragma once

namespace display {

// Key codes as the game's handlers see them: one small number a key, the
// same on every desktop, so that a replay script or a bug report can name a
// key by its number. Letters and digits are their capitals' ASCII codes.
// The layer turns Qt's key events into these once; handlers never see a Qt
// key.
namespace Key {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18; // Alt
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Pause = 19;
inline constexpr int CapsLock = 20;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int PrintScreen = 44;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Meta = 91; // the Super or Windows key
inline constexpr int F1 = 112;     // F2 to F24 follow one by one
inline constexpr int NumLock = 144;
inline constexpr int ScrollLock = 145;
} // namespace Key

// Modifier bits of the Shift argument.
namespace ShiftMask {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
} // namespace ShiftMask

// The key code for a Qt key (a Qt::Key value); 0 for a key without one.
int keyCodeFromQt(int qtKey);

// The Qt key (a Qt::Key value) that the key code comes from, from the same
// table, so a key-down sent as a Qt key event is turned back into the code
// where every key-down is; 0 for a code without one.
int qtKeyFromCode(int keyCode);

// The Shift argument for Qt keyboard modifiers (a Qt::KeyboardModifiers value).
int shiftFromQt(unsigned qtModifiers);

} // namespace display
