#include "Picture.h"

#include "DisplayError.h"
#include "Messages.h"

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
    if (image.isNull()) {
        const std::string failure = "cannot load picture " + path + ": " + reader.errorString().toStdString();
        // Said once here, whoever catches it: the handlers that go on
        // after a refused step do so without a word.
        qCWarning(lcFailure).noquote() << QString::fromStdString(failure);
        throw DisplayError(failure);
    }
    return Picture(image);
}

} // namespace display
