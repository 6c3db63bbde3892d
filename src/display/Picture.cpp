#include "Picture.h"

#include "DisplayError.h"

#include <QImageReader>

namespace display {

Picture::Picture(const QImage &image)
    : m_image(image.convertToFormat(QImage::Format_RGB32))
{
}

Picture Picture::fromResource(const std::string &path)
{
    QImageReader reader(QString::fromStdString(path));
    const QImage image = reader.read();
    if (image.isNull())
        throw DisplayError("cannot load picture " + path + ": " + reader.errorString().toStdString());
    return Picture(image);
}

} // namespace display
