// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

class QImage;
class QString;

namespace menu {
class Window;
}
namespace play {
class Level;
}

namespace replay {

class ExportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Writes every picture of the game into `folder` as PNG, pixel for pixel as
// the program holds it after decoding: icon32.png, icon16.png (the window
// icon at both sizes), backdrop.png, cursor.png, background.png, strip.png
// and set<n>-<k>.png for the frames of the five sprite sets. Pictures of a
// window that is open are taken from its controls; the others are decoded
// the same way the window would decode them. The folder is made if needed.
// Raises ExportError naming the file that could not be made.
void exportPictures(const menu::Window &menu, const play::Level *level, const std::string &folder);

// Writes `image` to `path` as PNG, whole or not at all: the file appears
// only once every byte is written. Raises ExportError "cannot write PATH:
// why" otherwise.
void writePng(const QImage &image, const QString &path);

} // namespace replay
