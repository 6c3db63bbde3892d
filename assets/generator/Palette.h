// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QRgb>

// The colours of the character and the pictures around it. The sprite frames
// are painted with a per-channel AND onto the playfield, so pure white is the
// frames' transparent surround and no colour of the figure may come close to
// it: the lightest figure colour is the grey 204, 204, 204.
namespace assetgen::palette {

inline constexpr QRgb White = 0xffffffff;
inline constexpr QRgb Outline = 0xff10101c;
inline constexpr QRgb InnerLine = 0xff1c1c42;

// A ramp of one material from darkest to lightest.
struct Ramp
{
    QRgb dark;
    QRgb shadow;
    QRgb base;
    QRgb light;
};

// Every channel of every figure colour leaves bit 5 (32) clear: 0-31,
// 64-95, 128-159 or 192-223. The background's light tones (219, 251, 255)
// hold all the other high bits, so the AND of the redraw keeps the figure's
// colours there and only the emblem's shadows darken it.
inline constexpr Ramp Steel{0xff444c5e, 0xff80889a, 0xff9c9e9f, 0xffc4ccd8};
// The mail of the legs, darker than the plate of the arms so the two never
// run together.
inline constexpr Ramp Mail{0xff1c1c42, 0xff444a5a, 0xff5c5e80, 0xff88909c};
inline constexpr QRgb SteelShine = 0xffcccccc;
inline constexpr Ramp Tunic{0xff10185a, 0xff1c4494, 0xff4058c8, 0xff5c80d8};
inline constexpr Ramp Plume{0xff801018, 0xff9c1818, 0xffd01c18, 0xffd85848};
inline constexpr Ramp Leather{0xff401810, 0xff5e4018, 0xff885840, 0xff9c8058};
inline constexpr Ramp Gold{0xff805810, 0xffc89018, 0xffd8c048, 0xffded288};
inline constexpr QRgb Visor = 0xff101418;
inline constexpr QRgb EyeGlow = 0xffdec850;

} // namespace assetgen::palette
