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
    int top;
    int bottom;
};
inline constexpr LabelRows MenuLabelRows[4] = {{197, 218}, {270, 291}, {341, 368}, {411, 433}};

// The words of the backdrop in one language: the subtitle under the title,
// in the letters of the generator's pixel font (lettering::pixelText), and
// the four labels from top to bottom, in UTF-8. The screen reader's names
// of the entries say the same as the labels.
struct BackdropWords
{
    const char *language; // as the resources name it; empty for English
    const char *subtitle;
    const char *labels[4];
};

// English, shown for every language without a backdrop of its own.
inline constexpr BackdropWords EnglishBackdrop = {
    "", "a little knight, a long way down", {"New Play", "Load", "Options", "Quit"}};

// The other languages; assets/CMakeLists.txt lists the same ones.
inline constexpr BackdropWords TranslatedBackdrops[] = {
    {"de", "ein kleiner ritter, ein langer fall", {"Neues Spiel", "Laden", "Optionen", "Beenden"}},
    {"fr", "un petit chevalier, une longue chute", {"Nouvelle partie", "Charger", "Options", "Quitter"}},
    {"es", "un caballerito, un largo descenso", {"Nueva partida", "Cargar", "Opciones", "Salir"}},
};

// The icon at `size` pixels square (32 or 16), transparent round the
// triangle.
QImage drawIcon(int size);

// The 370 x 448 backdrop with the labels in `words`' language.
QImage drawBackdrop(const BackdropWords &words);

// The 87 x 76 cursor: the character in a dark blue oval on white.
QImage drawCursor();

} // namespace assetgen
