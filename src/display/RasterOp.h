// SPDX-License-Identifier: MIT
#pragma once

namespace display {

// How PaintPicture combines the picture with what the surface shows.
enum class RasterOp {
    SrcCopy = 0x00CC0020, // the picture replaces the surface
    SrcAnd = 0x008800C6,  // surface AND picture per colour channel: white leaves it unchanged
};

} // namespace display
