// SPDX-License-Identifier: MIT
#pragma once

namespace display {

// How PaintPicture combines the picture with what the surface shows.
enum class RasterOp {
    SrcCopy, // the picture replaces the surface
    SrcAnd,  // surface AND picture per colour channel: white leaves it unchanged
};

} // namespace display
