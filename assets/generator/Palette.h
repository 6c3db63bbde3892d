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
inline constexpr QRgb InnerLine = 0xff2a2a40;

// A ramp of one material from darkest to lightest.
struct Ramp
{
    QRgb dark;
    QRgb shadow;
    QRgb base;
    QRgb light;
};

inline constexpr Ramp Steel{0xff3a425c, 0xff5c6888, 0xff8492b0, 0xffacb6cc};
inline constexpr QRgb SteelShine = 0xffcccccc;
inline constexpr Ramp Tunic{0xff1c2860, 0xff2c48a0, 0xff4c70c8, 0xff7494dc};
inline constexpr Ramp Plume{0xff6e141e, 0xffb02428, 0xffe04838, 0xfff07c5c};
inline constexpr Ramp Leather{0xff402818, 0xff684428, 0xff90643c, 0xffb08458};
inline constexpr Ramp Gold{0xff806018, 0xffc8a028, 0xffe8c850, 0xfff0d878};
inline constexpr QRgb Visor = 0xff181828;
inline constexpr QRgb EyeGlow = 0xfff0c850;

} // namespace assetgen::palette
