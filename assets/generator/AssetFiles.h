// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

// Every file the game embeds, as the generator draws and encodes it. Paths
// are relative to the assets folder and match the game's resource paths as
// AssetPaths.h names them (":/pictures/...", ":/sprites/set<n>/<k>.bmp").
namespace assetgen {

struct AssetFile
{
    QString path;
    QByteArray bytes;
};

std::vector<AssetFile> renderAssetFiles();

// The relative paths of all files, in the order renderAssetFiles() returns
// them, without drawing anything.
std::vector<QString> assetFilePaths();

} // namespace assetgen
