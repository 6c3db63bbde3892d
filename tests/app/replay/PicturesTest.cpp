// SPDX-License-Identifier: MIT
// What `export` and `screenshot` write: the pictures as the game holds them
// and the windows as the player sees them.
#include "AssetPaths.h"
#include "display/pictures/Picture.h"
#include "support/PlayExpectations.h"
#include "support/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Exports into pictures/new, a folder two levels below the temporary directory that does not exist
// yet, so the command has to create both levels before it can write anything.
TEST(ExportPictures, WritesEveryPictureInItsDecodedSize)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString folder = tmp.filePath("pictures/new");
    const Session session = Session::run("export " + folder.toStdString() + "\n");
    ASSERT_EQ(session.status, 0) << session.err;

    const QDir dir(folder);
    struct Expected
    {
        const char *file;
        const char *resource;
    };
    // Each written file is paired with the resource the game loads that picture from, so the two
    // can be compared.
    for (const Expected &e : {Expected{"backdrop.png", assets::MenuBackdrop}, Expected{"cursor.png", assets::MenuCursor},
                              Expected{"background.png", assets::PlayBackground},
                              Expected{"strip.png", assets::PlayStrip}}) {
        const QImage written(dir.filePath(e.file));
        ASSERT_FALSE(written.isNull()) << e.file;
        // The game may keep a picture as 8-bit indices: the pixels count.
        const QImage held = display::Picture::fromResource(e.resource).image().convertToFormat(QImage::Format_RGB32);
        // QImage equality compares size and every pixel. Converting both sides to RGB32 lets an
        // 8-bit indexed picture match its 32-bit PNG when the colours agree.
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), held) << e.file << " differs from the game's";
    }
    // The two icons are checked by their size only.
    EXPECT_EQ(QImage(dir.filePath("icon32.png")).size(), QSize(32, 32));
    EXPECT_EQ(QImage(dir.filePath("icon16.png")).size(), QSize(16, 16));

    // Set n has frames named set<n>-1 to set<n>-<count>, numbered from 1. The name one past the
    // count must not exist, so an extra frame written by the export fails the test.
    int frames = 0;
    for (int n = 0; n < assets::SpriteSetCount; ++n) {
        for (int k = 1; k <= assets::SpriteSetCounts[n]; ++k) {
            const QString name = QString("set%1-%2.png").arg(n).arg(k);
            EXPECT_FALSE(QImage(dir.filePath(name)).isNull()) << name.toStdString();
            ++frames;
        }
        const QString beyond = QString("set%1-%2.png").arg(n).arg(assets::SpriteSetCounts[n] + 1);
        EXPECT_FALSE(dir.exists(beyond)) << beyond.toStdString();
    }
    // The sum 3 + 6 + 9 + 16 + 4 = 38 ties the counts in AssetPaths.h to a fixed total, so a
    // changed table fails here as well.
    EXPECT_EQ(frames, 3 + 6 + 9 + 16 + 4);
}

TEST(ExportPictures, IntoAPlaceThatCannotBeAFolderIsAnError)
{
    QTemporaryDir tmp;
    QFile file(tmp.filePath("plain"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const Session session = Session::run("export " + tmp.filePath("plain").toStdString() + "\nstate\n");
    EXPECT_EQ(session.status, 1);
    EXPECT_NE(session.err.find("error: line 1: export: cannot"), std::string::npos) << session.err;
    EXPECT_EQ(session.lines.size(), 1u) << "the script goes on";
}

TEST(Screenshot, ShowsThePlayfieldWithTheCharacterOnTheFloor)
{
    QTemporaryDir tmp;
    const QString shot = tmp.filePath("play.png");
    const QString before = tmp.filePath("before.png");
    // The first shot is taken right after opening and before any tick, when the play window has
    // not painted yet. The pixels that differ between the two shots locate the character.
    const Session session = Session::run("key menu 13\nscreenshot play " + before.toStdString() + "\n"
                                         + times(40, "tick instant") + "screenshot play " + shot.toStdString()
                                         + "\nstate\n");
    ASSERT_EQ(session.status, 0) << session.err;
    const QImage empty(before);
    const QImage landed(shot);
    ASSERT_EQ(landed.size(), QSize(expected::FirstClientWidth, expected::FirstClientHeight))
        << "the play window's client area";
    ASSERT_EQ(empty.size(), landed.size());
    const replay::StateLine state = session.last();
    const int scaleHeight = static_cast<int>(state.scaleHeight);
    // The landed box has its top SpriteBox pixels above the bottom of the playfield. For example,
    // a ScaleHeight of 300 with a 50-pixel box gives a floorTop of 250.
    const int floorTop = scaleHeight - expected::SpriteBox;
    // Checks that 40 ticks were enough for the character to land, which the pixel bounds below
    // depend on.
    ASSERT_EQ(state.xPosY, floorTop);

    // The playfield runs from (32, 0) to the client area's lower right
    // corner: its border is the last row and the last column.
    const QRgb border = landed.pixel(32, 0);
    // The border colour is sampled at the playfield's top-left corner (32, 0), and every pixel of
    // the last row and the last column must equal it.
    EXPECT_LT(qGray(border), 50) << "the border is dark";
    for (int x = 32; x < landed.width(); ++x)
        ASSERT_EQ(landed.pixel(x, landed.height() - 1), border) << "the last row at x " << x;
    for (int y = 0; y < landed.height(); ++y)
        ASSERT_EQ(landed.pixel(landed.width() - 1, y), border) << "the last column at y " << y;

    // The character stands on the floor inside the one-pixel border: only
    // there did the picture change, and it got darker (the frame is ANDed
    // on).
    QRect changed;
    // Grows the bounding rectangle of every changed pixel. It also checks that each of those
    // pixels got no brighter.
    for (int y = 0; y < landed.height(); ++y) {
        for (int x = 0; x < landed.width(); ++x) {
            if (landed.pixel(x, y) != empty.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
                EXPECT_LE(qGray(landed.pixel(x, y)), qGray(empty.pixel(x, y))) << x << "," << y;
            }
        }
    }
    ASSERT_FALSE(changed.isEmpty());
    // Playfield coordinates sit inside the one-pixel border, so playfield y maps to image y + 1
    // and x to 33 + x. The change must lie between the box top and the floor, no further right
    // than 100 pixels from the left edge.
    EXPECT_GE(changed.top(), 1 + floorTop);
    EXPECT_LE(changed.bottom(), 1 + scaleHeight - 1) << "nothing below the floor once landed";
    EXPECT_GE(changed.left(), 33);
    EXPECT_LT(changed.right(), 33 + 100);
}

// The menu's client area is 405 by 466. The cursor is drawn at x 24, with its top at
// cursorTopAt(entry).
TEST(Screenshot, OfTheMenuShowsTheCursorOneEntryLowerAfterDown)
{
    QTemporaryDir tmp;
    const QString first = tmp.filePath("first.png");
    const QString second = tmp.filePath("second.png");
    const Session session = Session::run("screenshot menu " + first.toStdString() + "\nkey menu 40\nscreenshot menu "
                                         + second.toStdString() + "\n");
    ASSERT_EQ(session.status, 0) << session.err;
    const QImage a(first), b(second);
    ASSERT_EQ(a.size(), QSize(405, 466));
    const QImage cursor =
        display::Picture::fromResource(assets::MenuCursor).image().convertToFormat(QImage::Format_RGB32);
    // Copies a cursor-sized region from the shot and compares it pixel for pixel with the cursor
    // picture.
    const auto shows = [&cursor](const QImage &shot, int top) {
        return shot.copy(24, top, cursor.width(), cursor.height()).convertToFormat(QImage::Format_RGB32) == cursor;
    };
    EXPECT_TRUE(shows(a, expected::cursorTopAt(0)));
    EXPECT_FALSE(shows(a, expected::cursorTopAt(1)));
    // After Down the cursor appears at entry 1 and no longer at entry 0.
    EXPECT_TRUE(shows(b, expected::cursorTopAt(1)));
    EXPECT_FALSE(shows(b, expected::cursorTopAt(0)));
}

TEST(Screenshot, OfAWindowShrunkToNothingIsAnErrorNotAnEmptyFile)
{
    QTemporaryDir tmp;
    const QString shot = tmp.filePath("none.png");
    const Session session = Session::run("key menu 13\nresize 0 0\nscreenshot play " + shot.toStdString() + "\n");
    EXPECT_EQ(session.status, 1);
    EXPECT_NE(session.err.find("error: line 3: screenshot: the window's client area is empty"), std::string::npos)
        << session.err;
    EXPECT_FALSE(QFile::exists(shot));
}

TEST(Screenshot, ToADeviceThatIsFullIsAnErrorAndLeavesTheDeviceAlone)
{
    // /dev/full opens for writing but fails every write with "No space left on device", and that
    // text appears in the error line.
    const Session session = Session::run("screenshot menu /dev/full\nstate\n");
    EXPECT_EQ(session.status, 1);
    EXPECT_EQ(session.err, "error: line 1: screenshot: cannot write /dev/full: No space left on device\n");
    // The path is still not a regular file, so the failed write put no file in the device's place.
    EXPECT_FALSE(QFileInfo("/dev/full").isFile()) << "the device is still a device";
    EXPECT_EQ(session.lines.size(), 1u) << "the script went on";
}

// The old file holds bytes that are not a picture. Afterwards it must decode as an image, and the
// folder must hold only menu.png, with no temporary or backup file beside it.
TEST(Screenshot, ReplacesAnOldFileWhole)
{
    QTemporaryDir tmp;
    const QString shot = tmp.filePath("menu.png");
    QFile old(shot);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an old picture");
    old.close();
    const Session session = Session::run("screenshot menu " + shot.toStdString() + "\n");
    EXPECT_EQ(session.status, 0) << session.err;
    EXPECT_FALSE(QImage(shot).isNull()) << "a whole picture took the old file's place";
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"menu.png"}) << "nothing left beside it";
}

} // namespace
