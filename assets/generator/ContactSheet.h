// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

// A contact sheet: every picture enlarged four times, pixel for pixel, with
// its name above it, on a grey ground so white surrounds show.
namespace assetgen {

QImage contactSheet(const std::vector<std::pair<QString, QImage>> &pictures, int zoom = 4);

} // namespace assetgen
