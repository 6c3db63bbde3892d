// SPDX-License-Identifier: MIT
// The file a recording is written to: made beside its target, written out
// at every flush, cut back to whole lines when a write fails, and renamed
// into place at the end with the permissions the old file or the umask
// gives; what would keep it from that end is refused when it is made.
#include "app/record/RecordingFile.h"
#include "support/CaseNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

void putFile(const std::string &path, const std::string &text)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

QStringList filesIn(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

// Making a recording at `path` is refused with `reason` ("DIR" standing
// for `folder`), and nothing is made.
void expectRefused(const std::string &path, std::string reason, const std::string &folder)
{
    if (const auto at = reason.find("DIR"); at != std::string::npos)
        reason.replace(at, 3, folder);
    try {
        record::RecordingFile file(path);
        FAIL() << "made " << file.partPath();
    } catch (const record::RecordError &error) {
        EXPECT_EQ(std::string(error.what()), "cannot record to " + path + ": " + reason);
    }
}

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
    QDir(dir.path()).mkdir("a-folder");
    expectRefused(GetParam().path(folder), GetParam().reason, folder);
    EXPECT_EQ(filesIn(dir), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Files, CannotRecord,
    ::testing::Values(Unmakeable{"NoSuchFolder", [](const std::string &d) { return d + "/none/x.rec"; },
                                 "there is no folder DIR/none"},
                      Unmakeable{"AFolder", [](const std::string &d) { return d + "/a-folder"; }, "it is a folder"},
                      Unmakeable{"NotAPlainFile", [](const std::string &) { return std::string("/dev/null"); },
                                 "it is not a plain file"},
                      Unmakeable{"AFolderThatTakesNoFiles",
                                 [](const std::string &) { return std::string("/proc/version"); },
                                 "the folder /proc takes no new files"}),
    casenames::byName);

TEST(CannotRecordTo, AFolderWithoutPermission)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write in any folder";
    QTemporaryDir dir;
    const QString locked = dir.path() + "/locked";
    QDir().mkdir(locked);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    expectRefused((locked + "/x.rec").toStdString(), "no permission to write in DIR", locked.toStdString());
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
    EXPECT_EQ(file.partPath().rfind(path + ".", 0), 0u);
    EXPECT_EQ(file.partPath().substr(file.partPath().size() - 5), ".part");
    file.append("state");
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(contents(path), "# new\nkey menu 13\nstate\n");
    EXPECT_EQ(filesIn(dir), QStringList{"session.rec"});
}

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
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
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
        FileSizeLimit limit(30);
        file.append("key menu 13");   // 12 bytes
        file.append("tick instant 37"); // 16 bytes: 28 in all
        file.append("key play 39");   // would end at 40
        EXPECT_FALSE(file.flush());
        file.append("tick onesec");
        EXPECT_FALSE(file.flush());
    }
    EXPECT_NE(file.error().find("File too large"), std::string::npos) << file.error();
    EXPECT_EQ(contents(file.partPath()), "key menu 13\ntick instant 37\n");
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(contents(path), "key menu 13\ntick instant 37\n");
}

// The flags that keep a file or folder from changing (chattr +i, +a),
// cleared again at the end. Only a privileged user may set them, and not
// every file system has them.
class FileFlags
{
public:
    FileFlags() = default;
    FileFlags(const FileFlags &) = delete;
    FileFlags &operator=(const FileFlags &) = delete;
    ~FileFlags()
    {
        if (m_fd < 0)
            return;
        ::ioctl(m_fd, FS_IOC_SETFLAGS, &m_old);
        ::close(m_fd);
    }

    // Adds `flags` to those of `path`; false, and why() says so, when
    // that is refused.
    bool set(const std::string &path, int flags)
    {
        m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0 || ::ioctl(m_fd, FS_IOC_GETFLAGS, &m_old) != 0) {
            m_why = std::string("cannot read the flags of ") + path + ": " + std::strerror(errno);
            return false;
        }
        int wanted = m_old | flags;
        if (::ioctl(m_fd, FS_IOC_SETFLAGS, &wanted) != 0) {
            m_why = std::string("the file system or this user may not set flags: ") + std::strerror(errno);
            ::close(m_fd);
            m_fd = -1;
            return false;
        }
        return true;
    }
    const std::string &why() const { return m_why; }

private:
    int m_fd = -1;
    int m_old = 0;
    std::string m_why;
};

struct Locked
{
    const char *name;
    bool folder; // the flag is on the folder, else on the old file
    int flag;
    const char *reason; // after "cannot record to FILE: "; DIR is the folder
};

class RefusedWhenLocked : public ::testing::TestWithParam<Locked>
{
};

// The rename at the end would fail: found out before the session, not
// after it, and the old file stays as it was.
TEST_P(RefusedWhenLocked, BeforeTheSessionAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/recordings";
    QDir().mkdir(QString::fromStdString(folder));
    const std::string path = folder + "/session.rec";
    putFile(path, "old\n");
    FileFlags flags;
    if (!flags.set(GetParam().folder ? folder : path, GetParam().flag))
        GTEST_SKIP() << flags.why();
    expectRefused(path, GetParam().reason, folder);
    EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files), QStringList{"session.rec"});
    EXPECT_EQ(contents(path), "old\n");
}

INSTANTIATE_TEST_SUITE_P(
    Flags, RefusedWhenLocked,
    ::testing::Values(
        Locked{"ImmutableFile", false, FS_IMMUTABLE_FL, "it is marked immutable, so it cannot be replaced"},
        Locked{"AppendOnlyFile", false, FS_APPEND_FL, "it is marked append-only, so it cannot be replaced"},
        Locked{"ImmutableFolder", true, FS_IMMUTABLE_FL,
               "the folder DIR is marked immutable: nothing in it can change"},
        Locked{"AppendOnlyFolder", true, FS_APPEND_FL,
               "the folder DIR is marked append-only: the finished recording could not be renamed into place"}),
    casenames::byName);

// The process's umask for as long as it lives.
class Umask
{
public:
    explicit Umask(mode_t mask)
        : m_old(::umask(mask))
    {
    }
    ~Umask() { ::umask(m_old); }
    Umask(const Umask &) = delete;
    Umask &operator=(const Umask &) = delete;

private:
    mode_t m_old;
};

mode_t modeOf(const std::string &path)
{
    struct stat info{};
    if (::stat(path.c_str(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

struct Permissions
{
    const char *name;
    mode_t umask;
    std::optional<mode_t> oldMode; // the file replaced, if any
    mode_t expected;
};

class FinishedRecording : public ::testing::TestWithParam<Permissions>
{
};

TEST_P(FinishedRecording, HasTheOldFilesPermissionsOrWhatTheUmaskGives)
{
    const Umask mask(GetParam().umask);
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/session.rec";
    if (GetParam().oldMode) {
        putFile(path, "old\n");
        ASSERT_EQ(::chmod(path.c_str(), *GetParam().oldMode), 0);
    }
    record::RecordingFile file(path);
    file.append("state");
    ASSERT_TRUE(file.flush());
    EXPECT_EQ(modeOf(file.partPath()), 0600u) << "private while it is written";
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(modeOf(path), GetParam().expected) << std::oct << modeOf(path);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FinishedRecording,
    ::testing::Values(Permissions{"NewUnderUmask022", 022, std::nullopt, 0644},
                      Permissions{"NewUnderUmask077", 077, std::nullopt, 0600},
                      Permissions{"NewUnderUmask002", 002, std::nullopt, 0664},
                      Permissions{"NewUnderNoUmask", 0, std::nullopt, 0666},
                      Permissions{"Replaced0644UnderUmask077", 077, 0644, 0644},
                      Permissions{"Replaced0640UnderUmask022", 022, 0640, 0640},
                      Permissions{"ReplacedReadOnly", 022, 0444, 0444},
                      Permissions{"ReplacedSetUserIdDropsTheBit", 022, 04755, 0755}),
    casenames::byName);

struct Spoiled
{
    const char *name;
    bool fullDisk;           // the last writes fail partway
    bool targetBecomesFolder; // a folder stands where the file goes
    bool targetLocked;        // the old file is made immutable meanwhile
    const char *end;          // error() after commit(); FILE and PART are the paths
};

class SpoiledEnd : public ::testing::TestWithParam<Spoiled>
{
};

// The end says what went wrong and where what was written is, in one line.
TEST_P(SpoiledEnd, SaysWhereWhatWasWrittenIs)
{
    const Spoiled &spoiled = GetParam();
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/session.rec";
    putFile(path, "old\n");
    record::RecordingFile file(path);
    file.append("key menu 13");
    file.append("tick instant 37"); // 28 bytes in all
    ASSERT_TRUE(file.flush());
    FileFlags flags;
    if (spoiled.targetLocked && !flags.set(path, FS_IMMUTABLE_FL))
        GTEST_SKIP() << flags.why();
    if (spoiled.targetBecomesFolder) {
        ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
        ASSERT_TRUE(QDir().mkdir(QString::fromStdString(path)));
    }
    file.append("key play 39");
    file.append("state");
    {
        std::optional<FileSizeLimit> limit;
        if (spoiled.fullDisk)
            limit.emplace(30);
        EXPECT_FALSE(file.commit());
    }
    std::string end = spoiled.end;
    for (const auto &[word, value] : {std::pair{"FILE", path}, std::pair{"PART", file.partPath()}}) {
        if (const auto at = end.find(word); at != std::string::npos)
            end.replace(at, 4, value);
    }
    EXPECT_EQ(file.error(), end);
    const std::string holder = end.substr(end.rfind(' ') + 1);
    EXPECT_EQ(contents(holder), spoiled.fullDisk ? "key menu 13\ntick instant 37\n"
                                                 : "key menu 13\ntick instant 37\nkey play 39\nstate\n");
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SpoiledEnd,
    ::testing::Values(
        Spoiled{"AFullDisk", true, false, false,
                "the recording is not complete (File too large): what was written is in FILE"},
        Spoiled{"AFolderInTheWay", false, true, false,
                "the recording could not be put in place as FILE (Is a directory): what was written is in PART"},
        Spoiled{"AFullDiskAndAFolderInTheWay", true, true, false,
                "the recording is not complete (File too large) and could not be put in place as FILE (Is a "
                "directory): what was written is in PART"},
        Spoiled{"AFileMadeImmutableMeanwhile", false, false, true,
                "the recording could not be put in place as FILE (Operation not permitted): what was written is "
                "in PART"}),
    casenames::byName);

} // namespace
