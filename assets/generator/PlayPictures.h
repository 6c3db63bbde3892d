// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The pictures of the play window: the playfield's background and the
// decorative gauge strip beside it.
namespace assetgen {

// The 640 x 480 background: a pale embossed emblem, lit from the upper left.
QImage drawBackground();

// The 18 x 89 strip: a full gauge over a round head badge, on white.
QImage drawStrip();

} // namespace assetgen
