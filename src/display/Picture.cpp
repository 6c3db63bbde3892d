// SPDX-License-Identifier: MIT
#include "Picture.h"

#include "DisplayError.h"

#include <QFileInfo>
#include <QImageReader>

namespace display {

Picture::Picture(const QImage &image)
    : m_image(image.convertToFormat(QImage::Format_RGB32))
{
}

Picture Picture::fromResource(const std::string &path)
{
    return Picture(decodeResource(path));
}

QImage Picture::decodeResource(const std::string &path)
{
    const QString name = QString::fromStdString(path);
    const QByteArray format = QFileInfo(name).suffix().toLower().toLatin1();
    QImageReader reader(name, format);
    // Told its format and not to guess, the reader decodes a bitmap or PNG
    // itself. Guessing, it would first load every image-format plugin to
    // ask whether it reads the file, costing start-up time and memory.
    if (!format.isEmpty())
        reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    // Said by whoever catches it, once.
    if (image.isNull())
        throw PictureError("cannot load picture " + path + ": " + reader.errorString().toStdString());
    return image;
}

} // namespace display
