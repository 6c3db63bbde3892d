// SPDX-License-Identifier: MIT
// A picture that cannot be decoded is said once, naming the picture and the
// reason, through the same loading code the windows use; the caller still
// gets the error, so a handler can skip its step as before.
#include "display/DisplayError.h"
#include "display/Messages.h"
#include "display/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// One kind of undecodable picture: make writes it into a fresh temporary folder and says which
// allocation limit to decode it under, and the name becomes the test case's name through the
// lambda passed to INSTANTIATE_TEST_SUITE_P.
struct BrokenPicture
{
    const char *name;
    // The file name joined to the temporary folder; for the Missing case nothing is ever written
    // there.
    const char *file;
    // Writes the file at the path; returns the allocation limit to decode
    // it under (MB, 0: Qt's own).
    std::function<int(const QString &)> make;
};

// A failed open marks the test failed but returns only from this helper, so the caller goes on and
// the load then fails on an absent file.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Encodes a white RGB32 image of the given size as BMP bytes in memory, the raw material for the
// cut-short and the too-large files.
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
         // The literal holds zero bytes, so the QByteArray is built from an explicit length;
         // sizeof noise - 1 leaves out the zero the literal adds at its end.
         static const char noise[] = "GIF89a\x10\x00\x10\x00 this is no picture";
         writeBytes(path, QByteArray(noise, sizeof noise - 1));
         return 0;
     }},
    {"CutShort", "half.bmp", [](const QString &path) {
         // Thirty bytes keep the 14-byte BMP file header and stop inside the 40-byte info header
         // that follows it.
         writeBytes(path, bmpOf(64, 64).left(30)); // the header cut short
         return 0;
     }},
    {"RefusedAsTooLarge", "large.bmp", [](const QString &path) {
         // Decoded at 4 bytes a pixel, 1024 * 600 * 4 = 2,457,600 bytes, more than the 1 MB limit
         // returned below, so the reader refuses it.
         writeBytes(path, bmpOf(1024, 600)); // 2.4 MB decoded
         return 1;
     }},
};

class PictureFailure : public ::testing::TestWithParam<BrokenPicture>
{
protected:
    void SetUp() override
    {
        // Qt allows one application object at a time, so one left by an earlier test is reused
        // rather than a second made.
        if (!QGuiApplication::instance())
            m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
        // Reports that Messages would show are collected instead, so the test can count them and
        // compare their text.
        m_messages.setSink([this](const std::string &report) { m_reports.push_back(report); });
    }
    // Puts back the limit read when the fixture was built, so a case that lowered it to 1 MB
    // leaves later tests decoding under the old limit.
    void TearDown() override { QImageReader::setAllocationLimit(m_limit); }

    int m_argc = 1;
    // Declared before m_app so they are destroyed after it: the application keeps references to
    // argc and argv for its whole life.
    char m_name[8] = "hopsel";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_app;
    display::Messages m_messages{"hopsel: "};
    std::vector<std::string> m_reports;
    int m_limit = QImageReader::allocationLimit();
};

TEST_P(PictureFailure, IsReportedOnceNamingThePictureAndTheReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(GetParam().file);
    // A limit of 0 leaves Qt's own limit untouched; any other value replaces it, in megabytes,
    // until TearDown.
    if (const int limit = GetParam().make(path))
        QImageReader::setAllocationLimit(limit);

    std::string thrown;
    try {
        // The result is dropped on purpose; if nothing is thrown, thrown stays empty and the last
        // check fails.
        display::Picture::fromResource(path.toStdString());
    } catch (const display::DisplayError &error) {
        thrown = error.what();
    }

    const std::string start = "cannot load picture " + path.toStdString() + ": ";
    ASSERT_EQ(m_reports.size(), 1u);
    // rfind(start, 0) finds a match only at position 0, so this holds just when the report begins
    // with the prefix.
    EXPECT_EQ(m_reports[0].rfind(start, 0), 0u) << m_reports[0];
    // Anything past the colon and space counts as the reason; an empty reason leaves the report
    // exactly as long as the prefix.
    EXPECT_GT(m_reports[0].size(), start.size()) << "the reason is missing";
    EXPECT_EQ(thrown, m_reports[0]) << "the caller gets the same failure";
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFailure, ::testing::ValuesIn(brokenPictures),
                         [](const ::testing::TestParamInfo<BrokenPicture> &param) { return param.param.name; });

TEST(PictureLoading, AGoodPictureSaysNothing)
{
    display::Messages messages("hopsel: ");
    int reports = 0;
    messages.setSink([&reports](const std::string &) { ++reports; });
    // Declared before app so they outlive it, as the fixture's fields do.
    int argc = 1;
    char name[8] = "hopsel";
    char *argv[2] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance())
        app = std::make_unique<QGuiApplication>(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("good.bmp");
    writeBytes(path, bmpOf(8, 4));
    const display::Picture picture = display::Picture::fromResource(path.toStdString());
    EXPECT_EQ(picture.width(), 8);
    // A successful load must produce no report at all.
    EXPECT_EQ(reports, 0);
}

} // namespace
