// SPDX-License-Identifier: MIT
#include "AssetFiles.h"

#include "AssetPaths.h"
#include "ImageFiles.h"
#include "MenuPictures.h"
#include "PlayPictures.h"
#include "SpriteSets.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

// A resource path (":/pictures/x") as a path in the assets folder.
QString inAssets(const std::string &resource)
{
    return QString::fromStdString(resource.substr(2));
}

// The drawn sprite sets, checked against the frame counts the game loads.
std::vector<SpriteSet> countedSpriteSets()
{
    auto sets = spriteSets();
    if (sets.size() != static_cast<size_t>(assets::SpriteSetCount))
        throw std::runtime_error("the generator draws " + std::to_string(sets.size()) + " sprite sets, the build counts "
                                 + std::to_string(assets::SpriteSetCount));
    for (size_t n = 0; n < sets.size(); ++n)
        if (sets[n].size() != static_cast<size_t>(assets::SpriteSetCounts[n]))
            throw std::runtime_error("sprite set " + std::to_string(n) + ": the generator draws "
                                     + std::to_string(sets[n].size()) + " frames, the build counts "
                                     + std::to_string(assets::SpriteSetCounts[n]));
    return sets;
}

// The words of each language the build lists, which the generator must know.
std::vector<BackdropWords> listedBackdrops()
{
    std::vector<BackdropWords> listed;
    for (const char *language : assets::BackdropLanguages) {
        const auto *found = std::find_if(std::begin(TranslatedBackdrops), std::end(TranslatedBackdrops),
                                         [&](const BackdropWords &w) { return std::strcmp(w.language, language) == 0; });
        if (found == std::end(TranslatedBackdrops))
            throw std::runtime_error(std::string("the build lists the backdrop language ") + language
                                     + ", for which the generator has no labels (MenuPictures.h)");
        listed.push_back(*found);
    }
    if (listed.size() != std::size(TranslatedBackdrops))
        throw std::runtime_error("the generator has labels for a backdrop language the build does not list"
                                 " (assets/CMakeLists.txt)");
    return listed;
}

} // namespace

std::vector<QString> assetFilePaths()
{
    std::vector<QString> paths;
    for (const char *picture : {assets::ProgramIcon32, assets::ProgramIcon16, assets::MenuBackdrop, assets::MenuCursor,
                                assets::PlayBackground, assets::PlayStrip})
        paths.push_back(inAssets(picture));
    for (const char *language : assets::BackdropLanguages)
        paths.push_back(QString::fromStdString(assets::backdropFile(language)));
    for (int n = 0; n < assets::SpriteSetCount; ++n)
        for (int k = 1; k <= assets::SpriteSetCounts[n]; ++k)
            paths.push_back(inAssets(assets::spriteFramePath(n, k)));
    return paths;
}

std::vector<AssetFile> renderAssetFiles()
{
    std::vector<AssetFile> files;
    files.push_back({inAssets(assets::ProgramIcon32), encodeIconBmp(drawIcon(32))});
    files.push_back({inAssets(assets::ProgramIcon16), encodeIconBmp(drawIcon(16))});
    // Read at start-up, before the menu shows: plain top-down rows, which
    // the game shows where they lie among its resources.
    files.push_back({inAssets(assets::MenuBackdrop), encodeIndexed8Bmp(drawBackdrop(EnglishBackdrop))});
    files.push_back({inAssets(assets::MenuCursor), encodeIndexed8Bmp(drawCursor())});
    // Read when play opens: plain top-down rows as well, so the game takes
    // them as they lie once they are unpacked, 8-bit indices that never take
    // a 32-bit copy's memory, and no bitmap reader is needed at all.
    files.push_back({inAssets(assets::PlayBackground), encodeIndexed8Bmp(drawBackground())});
    files.push_back({inAssets(assets::PlayStrip), encodeIndexed8Bmp(drawStrip())});
    for (const BackdropWords &words : listedBackdrops())
        files.push_back({QString::fromStdString(assets::backdropFile(words.language)),
                         encodeIndexed8Bmp(drawBackdrop(words))});
    const auto sets = countedSpriteSets();
    for (size_t n = 0; n < sets.size(); ++n)
        for (size_t k = 0; k < sets[n].size(); ++k) {
            const SpriteFrame &frame = sets[n][k];
            const std::string path = assets::spriteFramePath(static_cast<int>(n), static_cast<int>(k) + 1);
            files.push_back({inAssets(path), encodeIndexed8Bmp(drawFigure(frame.pose, frame.size, frame.anchor))});
        }
    return files;
}

} // namespace assetgen
