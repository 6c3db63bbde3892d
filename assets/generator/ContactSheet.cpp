// SPDX-License-Identifier: MIT
#include "ContactSheet.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace assetgen {

// Works in two passes: the first loop only works out where each picture goes and how large the
// sheet must be, and the second paints every name and picture there. Each place is the picture's
// top-left corner, with the caption band above it. For example, at zoom 4 a 32-pixel picture is
// 128 wide, so a row starting at x 16 puts the next picture at 160.
QImage contactSheet(const std::vector<std::pair<QString, QImage>> &pictures, int zoom)
{
    const int gap = 16;
    const int caption = 18;
    const int maxWidth = 3000;
    // Lay the pictures out in rows, starting a new row where one would
    // overflow or where the folder changes.
    struct Place
    {
        QPoint at;
        int index;
    };
    std::vector<Place> places;
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    int sheetWidth = 0;
    QString lastFolder;
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QString folder = pictures[i].first.section('/', 0, -2);
        // Wide enough for the picture and for its name.
        const QSize size(std::max(pictures[i].second.width() * zoom, metrics.horizontalAdvance(pictures[i].first)),
                         pictures[i].second.height() * zoom);
        // A new row starts only after at least one picture is in the current row, so a picture
        // wider than maxWidth still gets a row of its own.
        if (x > gap && (x + size.width() > maxWidth || folder != lastFolder)) {
            x = gap;
            // A row's height is its tallest picture, plus the caption band and the gap.
            y += rowHeight + caption + gap;
            rowHeight = 0;
        }
        lastFolder = folder;
        places.push_back({QPoint(x, y + caption), static_cast<int>(i)});
        x += size.width() + gap;
        sheetWidth = std::max(sheetWidth, x);
        rowHeight = std::max(rowHeight, size.height());
    }
    QImage sheet(sheetWidth, y + rowHeight + caption + gap, QImage::Format_RGB32);
    sheet.fill(QColor(150, 156, 166));
    QPainter painter(&sheet);
    // Keeps the enlargement pixel for pixel, with no blending between neighbouring pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setFont(font);
    for (const Place &place : places) {
        const auto &[name, image] = pictures[static_cast<size_t>(place.index)];
        painter.setPen(Qt::black);
        // The name's baseline sits 5 pixels above the picture, inside its caption band.
        painter.drawText(place.at + QPoint(0, -5), name);
        const QSize size = image.size() * zoom;
        painter.drawImage(QRect(place.at, size), image);
    }
    return sheet;
}

} // namespace assetgen
