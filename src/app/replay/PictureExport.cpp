// SPDX-License-Identifier: MIT
#include "app/replay/PictureExport.h"

#include "AssetPaths.h"
#include "display/controls/ImageControl.h"
#include "display/controls/PictureBox.h"
#include "display/core/DisplayError.h"
#include "display/pictures/ImageList.h"
#include "display/pictures/Picture.h"
#include "menu/Window.h"
#include "play/Level.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QPixmap>
#include <QWidget>

namespace replay {

namespace {

// A picture the game keeps as 8-bit indices is saved as 32-bit RGB, as
// every other; an icon keeps its alpha.
void save(const QImage &image, const QDir &dir, const std::string &name)
{
    const QImage saved =
        image.format() == QImage::Format_Indexed8 ? image.convertToFormat(QImage::Format_RGB32) : image;
    try {
        writePng(saved, dir.filePath(QString::fromStdString(name)));
    } catch (const ExportError &error) {
        throw ExportError(std::string("export: ") + error.what());
    }
}

// The picture a control holds, or the one it would load while its window
// is closed.
template <class Control>
display::Picture held(const Control *control, const char *resource)
{
    return control ? control->picture() : display::Picture::fromResource(resource);
}

display::ImageList spriteSet(const play::Level *level, int n)
{
    if (level && level->iList())
        return (*level->iList())(n);
    return display::ImageList::fromResources(assets::spriteSetPrefix(n), assets::SpriteSetCounts[n],
                                             assets::SpriteFrameSuffix);
}

void saveIcon(const menu::Window &menu, const QDir &dir)
{
    QIcon icon;
    if (menu.widget()) {
        icon = menu.widget()->windowIcon();
    } else {
        icon.addFile(assets::ProgramIcon32);
        icon.addFile(assets::ProgramIcon16);
    }
    for (int size : {32, 16}) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size), 1.0);
        save(pixmap.toImage(), dir, "icon" + std::to_string(size) + ".png");
    }
}

// The picture as PNG bytes. Encoded in memory, so that a failing disk is
// our own write's error, not one inside the PNG library.
QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (!writer.write(image))
        throw ExportError(writer.errorString().toStdString());
    return bytes;
}

bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size() && file.flush();
}

// A device, pipe or socket (/dev/stdout, a FIFO) takes the bytes as they
// come: there is no file to put in place, and renaming over one would
// replace it. Every failed write still counts.
void writeDirect(const QByteArray &bytes, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !writeAll(file, bytes))
        throw ExportError(file.errorString().toStdString());
}

// A file is written beside itself and renamed into place when complete,
// so a full disk leaves the old file or none, never half a picture.
void writeWhole(const QByteArray &bytes, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ExportError(file.errorString().toStdString());
    if (!writeAll(file, bytes)) {
        const QString why = file.errorString();
        file.cancelWriting();
        throw ExportError(why.toStdString());
    }
    if (!file.commit())
        throw ExportError(file.errorString().toStdString());
}

} // namespace

void writePng(const QImage &image, const QString &path)
{
    try {
        if (image.isNull())
            throw ExportError("there is no picture");
        const QByteArray bytes = pngBytes(image);
        const QFileInfo target(path);
        if (target.exists() && !target.isFile() && !target.isDir())
            writeDirect(bytes, path);
        else
            writeWhole(bytes, path);
    } catch (const ExportError &error) {
        throw ExportError("cannot write " + path.toStdString() + ": " + error.what());
    }
}

void exportPictures(const menu::Window &menu, const play::Level *level, const std::string &folder)
{
    QDir dir(QString::fromStdString(folder));
    if (!dir.mkpath("."))
        throw ExportError("export: cannot make the folder " + folder);
    const play::Level *open = (level && level->isLoaded()) ? level : nullptr;
    try {
        saveIcon(menu, dir);
        save(held(menu.Image1(), assets::MenuBackdrop).image(), dir, "backdrop.png");
        save(held(menu.iCursor(), assets::MenuCursor).image(), dir, "cursor.png");
        save(held(open ? open->Picture1() : nullptr, assets::PlayBackground).image(), dir, "background.png");
        save(held(open ? open->pBar() : nullptr, assets::PlayStrip).image(), dir, "strip.png");
        for (int n = 0; n < assets::SpriteSetCount; ++n) {
            const display::ImageList set = spriteSet(open, n);
            for (int k = 1; k <= set.count(); ++k)
                save(set.item(k).image(), dir, "set" + std::to_string(n) + "-" + std::to_string(k) + ".png");
        }
    } catch (const display::DisplayError &error) {
        throw ExportError(std::string("export: ") + error.what());
    }
}

} // namespace replay
