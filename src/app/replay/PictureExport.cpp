#include "PictureExport.h"

#include "AssetPaths.h"
#include "display/DisplayError.h"
#include "display/ImageControl.h"
#include "display/ImageList.h"
#include "display/Picture.h"
#include "display/PictureBox.h"
#include "menu/Window.h"
#include "play/Level.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace replay {

namespace {

void save(const QImage &image, const QDir &dir, const std::string &name)
{
    const QString path = dir.filePath(QString::fromStdString(name));
    if (image.isNull() || !image.save(path, "PNG"))
        throw ExportError("export: cannot write " + path.toStdString());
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

} // namespace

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
