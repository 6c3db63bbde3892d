// SPDX-License-Identifier: MIT
// The file a recording is written to: made beside its target, written out
// at every flush, cut back to whole lines when a write fails, and renamed
// into place at the end.
#include "CaseNames.h"
#include "RecordingFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using casenames::PrintTo;

std::string contents(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return "<none>";
    return file.readAll().toStdString();
}

// The fatal ASSERT_TRUE in this void helper returns from the helper only. The test itself goes on.
void putFile(const std::string &path, const std::string &text)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

QStringList filesIn(const QTemporaryDir &dir)
{
    // QDir::Files leaves out folders, so the "a-folder" made by a test never appears in this list.
    return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

// Each case names a target that the RecordingFile constructor must refuse with a RecordError.
struct Unmakeable
{
    const char *name;
    std::string (*path)(const std::string &dir); // the FILE asked for, in a fresh folder
    const char *reason;                          // the message after "cannot record to FILE: "
};

class CannotRecord : public ::testing::TestWithParam<Unmakeable>
{
};

TEST_P(CannotRecord, SaysWhyInOneLine)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    // This folder is the target of the AFolder case. filesIn lists plain files only, so the last
    // check still expects an empty list.
    QDir(dir.path()).mkdir("a-folder");
    const std::string path = GetParam().path(folder);
    std::string reason = GetParam().reason;
    // Only the first "DIR" is replaced. For example, with the folder /tmp/q, "there is no folder
    // DIR/none" becomes "there is no folder /tmp/q/none".
    if (const auto at = reason.find("DIR"); at != std::string::npos)
        reason.replace(at, 3, folder);
    try {
        record::RecordingFile file(path);
        // Reached only when the constructor did not throw. The message names the part file it
        // made.
        FAIL() << "made " << file.partPath();
    } catch (const record::RecordError &error) {
        EXPECT_EQ(std::string(error.what()), "cannot record to " + path + ": " + reason);
    }
    // A refused target must leave no part file behind in the folder.
    EXPECT_EQ(filesIn(dir), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Files, CannotRecord,
    ::testing::Values(Unmakeable{"NoSuchFolder", [](const std::string &d) { return d + "/none/x.rec"; },
                                 "there is no folder DIR/none"},
                      Unmakeable{"AFolder", [](const std::string &d) { return d + "/a-folder"; }, "it is a folder"},
                      Unmakeable{"NotAPlainFile", [](const std::string &) { return std::string("/dev/null"); },
                                 "it is not a plain file"}),
    casenames::byName);

TEST(CannotRecordTo, AFolderWithoutPermission)
{
    // Root is not stopped by a folder's mode bits, so the refusal could not be seen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write in any folder";
    QTemporaryDir dir;
    const QString locked = dir.path() + "/locked";
    QDir().mkdir(locked);
    // The owner may read and search the folder but not write in it, so no file can be created
    // inside.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const std::string path = (locked + "/x.rec").toStdString();
    try {
        record::RecordingFile file(path);
        FAIL() << "made " << file.partPath();
    } catch (const record::RecordError &error) {
        EXPECT_EQ(std::string(error.what()),
                  "cannot record to " + path + ": no permission to write in " + locked.toStdString());
    }
}

TEST(RecordingFile, LeavesAnOldFileAloneUntilItIsCommitted)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/session.rec";
    putFile(path, "old\n");
    record::RecordingFile file(path);
    file.append("# new");
    file.append("key menu 13");
    ASSERT_TRUE(file.flush());
    // Killed here: the old file is whole, the new lines are beside it.
    EXPECT_EQ(contents(path), "old\n");
    EXPECT_EQ(contents(file.partPath()), "# new\nkey menu 13\n");
    // rfind with start 0 tests for a prefix: the part path begins with the target path plus ".",
    // so it sits in the target's own folder.
    EXPECT_EQ(file.partPath().rfind(path + ".", 0), 0u);
    EXPECT_EQ(file.partPath().substr(file.partPath().size() - 5), ".part");
    file.append("state");
    // After commit, filesIn holds only session.rec: the part file was renamed onto the old file.
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(contents(path), "# new\nkey menu 13\nstate\n");
    EXPECT_EQ(filesIn(dir), QStringList{"session.rec"});
}

// Destroying the file without commit removes its part file and makes no target.
TEST(RecordingFile, WithoutACommitLeavesNothing)
{
    QTemporaryDir dir;
    {
        record::RecordingFile file(dir.path().toStdString() + "/session.rec");
        file.append("key menu 13");
        ASSERT_TRUE(file.flush());
    }
    EXPECT_EQ(filesIn(dir), QStringList());
}

// A full disk, in effect: the largest file this process may write is set
// below what is written, so the write stops partway through a line.
class FileSizeLimit
{
public:
    // Ignoring SIGXFSZ turns a write past the limit into a failed write with EFBIG, whose text is
    // "File too large". Otherwise the signal would end the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit is lowered; the hard limit is kept so the destructor can raise it
        // back.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

TEST(RecordingFile, AWriteThatFailsKeepsTheWholeLinesAndStops)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/session.rec";
    record::RecordingFile file(path);
    {
        // Trace: "key menu 13\n" is 12 bytes and "tick instant 37\n" is 16, ending at 28. "key
        // play 39\n" would end at 40, past 30, so only 2 of its bytes fit.
        FileSizeLimit limit(30);
        file.append("key menu 13");   // 12 bytes
        file.append("tick instant 37"); // 16 bytes: 28 in all
        file.append("key play 39");   // would end at 40
        EXPECT_FALSE(file.flush());
        file.append("tick onesec");
        // After one failure every later flush also fails, even for lines that would fit.
        EXPECT_FALSE(file.flush());
    }
    EXPECT_NE(file.error().find("File too large"), std::string::npos) << file.error();
    // The 2 partial bytes were cut off, leaving the 28 bytes of whole lines.
    EXPECT_EQ(contents(file.partPath()), "key menu 13\ntick instant 37\n");
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(contents(path), "key menu 13\ntick instant 37\n");
}

} // namespace
