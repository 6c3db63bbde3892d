// SPDX-License-Identifier: MIT
// hopsel-assetgen: draws every picture of the game.
//
//   hopsel-assetgen write DIR         writes the pictures and the desktop icons into the assets folder DIR
//   hopsel-assetgen check DIR         exits 1 unless DIR holds exactly what it would write
//   hopsel-assetgen sheet DIR OUT.png renders DIR's pictures at 4x onto one sheet
#include "AssetFiles.h"
#include "ContactSheet.h"
#include "DesktopIcons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

namespace {

int usage()
{
    std::fputs("usage: hopsel-assetgen write DIR | check DIR | sheet DIR OUT.png\n", stderr);
    return 2;
}

// The pictures the game embeds and the icons installed for the desktop.
std::vector<assetgen::AssetFile> generatedFiles()
{
    std::vector<assetgen::AssetFile> files = assetgen::renderAssetFiles();
    for (assetgen::AssetFile &icon : assetgen::renderDesktopIcons())
        files.push_back(std::move(icon));
    return files;
}

int writeAll(const QDir &dir)
{
    for (const assetgen::AssetFile &file : generatedFiles()) {
        const QString path = dir.filePath(file.path);
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) != file.bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

int checkAll(const QDir &dir)
{
    int differing = 0;
    for (const assetgen::AssetFile &file : generatedFiles()) {
        QFile in(dir.filePath(file.path));
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "missing: %s\n", qPrintable(file.path));
            ++differing;
        } else if (in.readAll() != file.bytes) {
            std::fprintf(stderr, "differs from a fresh drawing: %s\n", qPrintable(file.path));
            ++differing;
        }
    }
    std::printf("%d pictures differ from a fresh drawing\n", differing);
    return differing == 0 ? 0 : 1;
}

int writeSheet(const QDir &dir, const QString &out)
{
    std::vector<std::pair<QString, QImage>> pictures;
    for (const QString &path : assetgen::assetFilePaths()) {
        QImageReader reader(dir.filePath(path));
        QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(path), qPrintable(reader.errorString()));
            return 1;
        }
        pictures.emplace_back(path, image);
    }
    if (!assetgen::contactSheet(pictures).save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    try {
        if (args.size() == 3 && args[1] == "write")
            return writeAll(QDir(args[2]));
        if (args.size() == 3 && args[1] == "check")
            return checkAll(QDir(args[2]));
        if (args.size() == 4 && args[1] == "sheet")
            return writeSheet(QDir(args[2]), args[3]);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "hopsel-assetgen: %s\n", error.what());
        return 1;
    }
    return usage();
}
