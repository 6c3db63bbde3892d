#include "AssetFiles.h"

#include "ImageFiles.h"
#include "MenuPictures.h"
#include "PlayPictures.h"
#include "SpriteSets.h"

namespace assetgen {

namespace {

// Sets 0 and 4 are GIFs, the others run-length encoded bitmaps.
bool storedAsGif(int set)
{
    return set == 0 || set == 4;
}

QString spritePath(int set, int frame)
{
    return QStringLiteral("sprites/set%1/%2%3").arg(set).arg(frame).arg(storedAsGif(set) ? ".gif" : ".bmp");
}

} // namespace

std::vector<QString> assetFilePaths()
{
    std::vector<QString> paths = {"pictures/icon.ico", "pictures/backdrop.bmp", "pictures/cursor.bmp",
                                  "pictures/background.jpg", "pictures/strip.bmp"};
    const auto sets = spriteSets();
    for (size_t n = 0; n < sets.size(); ++n)
        for (size_t k = 0; k < sets[n].size(); ++k)
            paths.push_back(spritePath(static_cast<int>(n), static_cast<int>(k) + 1));
    return paths;
}

std::vector<AssetFile> renderAssetFiles()
{
    std::vector<AssetFile> files;
    files.push_back({"pictures/icon.ico", encodeIco({drawIcon(32), drawIcon(16)})});
    files.push_back({"pictures/backdrop.bmp", encodeRle8Bmp(drawBackdrop())});
    files.push_back({"pictures/cursor.bmp", encodeRle8Bmp(drawCursor())});
    files.push_back({"pictures/background.jpg", encodeJpeg(drawBackground(), 92)});
    files.push_back({"pictures/strip.bmp", encodeRgb24Bmp(drawStrip())});
    const auto sets = spriteSets();
    for (size_t n = 0; n < sets.size(); ++n)
        for (size_t k = 0; k < sets[n].size(); ++k) {
            const SpriteFrame &frame = sets[n][k];
            const QImage image = drawFigure(frame.pose, frame.size, frame.anchor);
            const int set = static_cast<int>(n);
            files.push_back({spritePath(set, static_cast<int>(k) + 1),
                             storedAsGif(set) ? encodeGif(image) : encodeRle8Bmp(image)});
        }
    return files;
}

} // namespace assetgen
