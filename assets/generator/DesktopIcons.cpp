// SPDX-License-Identifier: MIT
#include "DesktopIcons.h"

#include "ImageFiles.h"
#include "MenuPictures.h"

#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

QString themePath(int size)
{
    // Both %1 markers take the size. For example, 48 gives
    // "icons/hicolor/48x48/apps/io.github.hopsel.Hopsel.png".
    return QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(DesktopIconName));
}

} // namespace

QImage enlargeByWholeFactor(const QImage &image, int factor)
{
    if (factor < 1)
        throw std::invalid_argument("an icon is enlarged by a whole factor of at least 1");
    // Converts to one 32-bit format with alpha, so pixel() and setPixel() copy colours and
    // transparency unchanged.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.width() * factor, source.height() * factor, QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            result.setPixel(x, y, source.pixel(x / factor, y / factor));
    return result;
}

std::vector<AssetFile> renderDesktopIcons()
{
    std::vector<AssetFile> files;
    for (const DesktopIconSize &entry : DesktopIconSizes) {
        const QImage icon = enlargeByWholeFactor(drawIcon(entry.drawnAt), entry.factor);
        // Catches a table row whose drawnAt times factor is not its size, for example 32 × 8 =
        // 256, and also an icon drawn at another size than asked.
        if (icon.size() != QSize(entry.size, entry.size))
            throw std::logic_error("the icon drawn at " + std::to_string(entry.drawnAt) + " pixels does not make a " +
                                   std::to_string(entry.size) + "-pixel square");
        files.push_back({themePath(entry.size), encodePng(icon)});
    }
    return files;
}

} // namespace assetgen
