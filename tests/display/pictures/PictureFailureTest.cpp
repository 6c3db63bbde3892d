// SPDX-License-Identifier: MIT
// A picture that cannot be decoded raises an error naming the picture and
// the reason, through the same loading code the windows use, and says
// nothing itself: whoever catches it says it, once. A handler that goes on
// without the picture says it as it skips the step; a refused step it
// skips without a word.
#include "display/core/DisplayError.h"
#include "display/pictures/Picture.h"
#include "support/QtMessageCapture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct BrokenPicture
{
    const char *name;
    const char *file;
    // Writes the file at the path; returns the allocation limit to decode
    // it under (MB, 0: Qt's own).
    std::function<int(const QString &)> make;
};

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray bmpOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

const BrokenPicture brokenPictures[] = {
    {"Missing", "missing.bmp", [](const QString &) { return 0; }},
    {"NotAPicture", "noise.gif", [](const QString &path) {
         static const char noise[] = "GIF89a\x10\x00\x10\x00 this is no picture";
         writeBytes(path, QByteArray(noise, sizeof noise - 1));
         return 0;
     }},
    {"CutShort", "half.bmp", [](const QString &path) {
         writeBytes(path, bmpOf(64, 64).left(30)); // the header cut short
         return 0;
     }},
    {"RefusedAsTooLarge", "large.bmp", [](const QString &path) {
         writeBytes(path, bmpOf(1024, 600)); // 2.4 MB decoded
         return 1;
     }},
};

class PictureFailure : public ::testing::TestWithParam<BrokenPicture>
{
protected:
    void TearDown() override { QImageReader::setAllocationLimit(m_limit); }

    // The picture's path, its broken file made.
    std::string brokenPicture()
    {
        const QString path = m_dir.filePath(GetParam().file);
        if (const int limit = GetParam().make(path))
            QImageReader::setAllocationLimit(limit);
        return path.toStdString();
    }

    // What the game said of a failure it goes on after.
    std::vector<std::string> gameSaid() const { return m_said.in(display::lcFailure().categoryName()); }

    QTemporaryDir m_dir;
    QtMessageCapture m_said;
    int m_limit = QImageReader::allocationLimit();
};

TEST_P(PictureFailure, RaisesAnErrorNamingThePictureAndTheReasonAndSaysNothing)
{
    const std::string path = brokenPicture();

    std::string thrown;
    try {
        display::Picture::fromResource(path);
    } catch (const display::PictureError &error) {
        thrown = error.what();
    }

    const std::string start = "cannot load picture " + path + ": ";
    EXPECT_EQ(thrown.rfind(start, 0), 0u) << thrown;
    EXPECT_GT(thrown.size(), start.size()) << "the reason is missing";
    // Qt may note why its reader failed, in its own words; the game says
    // nothing until someone catches the error.
    EXPECT_TRUE(gameSaid().empty()) << "said before anyone caught it: " << gameSaid()[0];
}

TEST_P(PictureFailure, IsSaidOnceByTheHandlerThatGoesOnWithoutIt)
{
    const std::string path = brokenPicture();

    EXPECT_NO_THROW(display::skipOnError([&] { display::Picture::fromResource(path); }));

    const std::vector<std::string> said = gameSaid();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].rfind("cannot load picture " + path + ": ", 0), 0u) << said[0];
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFailure, ::testing::ValuesIn(brokenPictures),
                         [](const ::testing::TestParamInfo<BrokenPicture> &param) { return param.param.name; });

TEST(PictureLoading, AGoodPictureSaysNothing)
{
    const QtMessageCapture said;
    QTemporaryDir dir;
    const QString path = dir.filePath("good.bmp");
    writeBytes(path, bmpOf(8, 4));
    const display::Picture picture = display::Picture::fromResource(path.toStdString());
    EXPECT_EQ(picture.width(), 8);
    EXPECT_TRUE(said.in(display::lcFailure().categoryName()).empty());
}

TEST(PictureLoading, ARefusedStepIsSkippedWithoutAWord)
{
    const QtMessageCapture said;
    EXPECT_NO_THROW(display::skipOnError([] { throw display::DisplayError("there is no image list 7"); }));
    EXPECT_TRUE(said.in(display::lcFailure().categoryName()).empty());
}

} // namespace
