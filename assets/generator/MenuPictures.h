// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The pictures of the menu window: the program icon, the backdrop with the
// title and the four entry labels, and the cursor that marks an entry.
namespace assetgen {

// The rows of the four entry labels in the backdrop, top and bottom
// included. The cursor steps 70 pixels from entry to entry and covers each.
struct LabelRows
{
    const char *text;
    int top;
    int bottom;
};
inline constexpr LabelRows MenuLabels[4] = {
    {"New Play", 197, 218}, {"Load", 270, 291}, {"Options", 341, 368}, {"Quit", 411, 433}};

// The icon at `size` pixels square (32 or 16), transparent round the
// triangle.
QImage drawIcon(int size);

// The 370 x 448 backdrop.
QImage drawBackdrop();

// The 87 x 76 cursor: the character in a dark blue oval on white.
QImage drawCursor();

} // namespace assetgen
