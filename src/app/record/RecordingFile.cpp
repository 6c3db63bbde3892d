// SPDX-License-Identifier: MIT
#include "app/record/RecordingFile.h"

#include "display/core/Spoken.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace record {

namespace {

// The file a recording replaces: a symbolic link is followed, so the
// recording lands where the link points and the link stays.
QString targetOf(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return info.symLinkTarget();
    return path;
}

std::string folderOf(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).path()).toStdString();
}

bool isFolder(const std::string &path)
{
    struct stat info{};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// What keeps a file or folder from being replaced or changed, as the
// kernel reports it for any file system: its flags, and whether something
// is mounted on it.
struct Locks
{
    bool immutable = false;
    bool appendOnly = false;
    bool mountedOn = false;
};

Locks locksOf(const std::string &path)
{
    struct statx info{};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS, &info) != 0)
        return {};
    const auto has = [&info](std::uint64_t attribute) {
        return (info.stx_attributes_mask & attribute) != 0 && (info.stx_attributes & attribute) != 0;
    };
    return {has(STATX_ATTR_IMMUTABLE), has(STATX_ATTR_APPEND), has(STATX_ATTR_MOUNT_ROOT)};
}

// What would keep the finished recording from replacing `target` in
// `folder`, as far as the system can tell before the session.
std::optional<std::string> whyNotReplaceable(const std::string &target, const std::string &folder, bool exists)
{
    const Locks folderLocks = locksOf(folder);
    if (folderLocks.immutable)
        return display::spoken(
            QCoreApplication::translate("RecordingFile", "the folder %1 is marked immutable: nothing in it can change"),
            folder);
    // New names may be added there, but none taken away, and a rename
    // takes one away.
    if (folderLocks.appendOnly)
        return display::spoken(
            QCoreApplication::translate(
                "RecordingFile",
                "the folder %1 is marked append-only: the finished recording could not be renamed into place"),
            folder);
    if (!exists)
        return std::nullopt;
    const Locks fileLocks = locksOf(target);
    if (fileLocks.immutable)
        return display::spoken(
            QCoreApplication::translate("RecordingFile", "it is marked immutable, so it cannot be replaced"));
    if (fileLocks.appendOnly)
        return display::spoken(
            QCoreApplication::translate("RecordingFile", "it is marked append-only, so it cannot be replaced"));
    if (fileLocks.mountedOn)
        return display::spoken(
            QCoreApplication::translate("RecordingFile", "something is mounted on it, so it cannot be replaced"));
    // In a sticky folder (such as /tmp) only the owner of a file or of the
    // folder may replace it; root may replace anything.
    struct stat file{};
    struct stat dir{};
    const uid_t me = ::geteuid();
    if (me != 0 && ::stat(target.c_str(), &file) == 0 && ::stat(folder.c_str(), &dir) == 0
        && (dir.st_mode & S_ISVTX) != 0 && file.st_uid != me && dir.st_uid != me)
        return display::spoken(
            QCoreApplication::translate(
                "RecordingFile", "it belongs to another user, and in the folder %1 only a file's owner may replace it"),
            folder);
    return std::nullopt;
}

std::string whyNotCreated(int errorNumber, const std::string &folder)
{
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
        // /proc and the like are folders that make no files of their own.
        if (isFolder(folder))
            return display::spoken(QCoreApplication::translate("RecordingFile", "the folder %1 takes no new files"),
                                   folder);
        return display::spoken(QCoreApplication::translate("RecordingFile", "there is no folder %1"), folder);
    case EACCES:
    case EPERM:
        if (::access(folder.c_str(), W_OK | X_OK) == 0)
            return display::spoken(QCoreApplication::translate("RecordingFile", "the folder %1 takes no new files"),
                                   folder);
        return display::spoken(QCoreApplication::translate("RecordingFile", "no permission to write in %1"), folder);
    case EROFS:
        return display::spoken(
            QCoreApplication::translate("RecordingFile", "the folder %1 is on a read-only file system"), folder);
    default:
        return std::strerror(errorNumber);
    }
}

// What the umask gives a saved file. It is read from /proc rather than
// set and set back with umask(), which would leave the process without its
// umask for a moment while Qt's threads may make files of their own.
// Without /proc the recording stays private to the user.
mode_t modeForNewFiles()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0) {
            char *end = nullptr;
            const unsigned long mask = std::strtoul(line.c_str() + 6, &end, 8);
            if (end != line.c_str() + 6)
                return static_cast<mode_t>(0666 & ~mask);
        }
    }
    return 0600;
}

} // namespace

RecordingFile::RecordingFile(const std::string &path)
    : m_path(path)
    , m_newFileMode(modeForNewFiles())
{
    if (path.empty())
        throw RecordError(
            display::spoken(QCoreApplication::translate("RecordingFile", "cannot record: no file name given")));
    const QString target = targetOf(QString::fromStdString(path));
    const QFileInfo info(target);
    const auto refused = [&path](const std::string &why) {
        return RecordError(
            display::spoken(QCoreApplication::translate("RecordingFile", "cannot record to %1: %2"), path, why));
    };
    if (info.isDir())
        throw refused(display::spoken(QCoreApplication::translate("RecordingFile", "it is a folder")));
    if (info.exists() && !info.isFile())
        throw refused(display::spoken(QCoreApplication::translate("RecordingFile", "it is not a plain file")));
    m_path = target.toStdString();
    const std::string folder = folderOf(target);
    if (const auto why = whyNotReplaceable(m_path, folder, info.exists()))
        throw refused(*why);
    // mkstemps makes a name nobody else has and opens it for us alone.
    std::vector<char> name(m_path.begin(), m_path.end());
    const std::string suffix = ".XXXXXX.part";
    name.insert(name.end(), suffix.begin(), suffix.end());
    name.push_back('\0');
    m_fd = ::mkstemps(name.data(), 5);
    if (m_fd < 0)
        throw refused(whyNotCreated(errno, folder));
    m_partPath = name.data();
}

RecordingFile::~RecordingFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed)
        ::unlink(m_partPath.c_str());
}

void RecordingFile::append(std::string_view line)
{
    if (m_failed)
        return;
    m_buffer.append(line);
    m_buffer.push_back('\n');
}

bool RecordingFile::flush()
{
    if (m_failed)
        return false;
    std::size_t done = 0;
    while (done < m_buffer.size()) {
        const ssize_t n = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failWrite(errno, done);
            return false;
        }
        if (n == 0) {
            failWrite(ENOSPC, done);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    m_buffer.clear();
    return true;
}

// Whatever part of a line reached the disk goes again: the file ends with
// its last whole line, so it can still be replayed.
void RecordingFile::failWrite(int errorNumber, std::size_t bytesWritten)
{
    m_failed = true;
    m_writeReason = std::strerror(errorNumber);
    m_error = display::spoken(QCoreApplication::translate("RecordingFile", "cannot write the recording %1: %2"), m_path,
                              m_writeReason);
    const std::size_t lineEnd = m_buffer.rfind('\n', bytesWritten == 0 ? 0 : bytesWritten - 1);
    const std::size_t whole = (bytesWritten == 0 || lineEnd == std::string::npos) ? 0 : lineEnd + 1;
    const off_t end = ::lseek(m_fd, 0, SEEK_CUR);
    if (end >= 0) {
        const off_t keep = end - static_cast<off_t>(bytesWritten - whole);
        if (::ftruncate(m_fd, keep) == 0)
            ::lseek(m_fd, keep, SEEK_SET);
    }
    m_buffer.clear();
}

mode_t RecordingFile::finalMode() const
{
    // Only the permission bits: a set-user-ID bit has no business on a
    // recording the game wrote.
    struct stat old{};
    if (::stat(m_path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        return old.st_mode & 0777;
    return m_newFileMode;
}

bool RecordingFile::commit()
{
    if (m_committed || m_fd < 0)
        return m_committed && m_error.empty();
    flush();
    // A file system without permissions refuses; the file stays private.
    ::fchmod(m_fd, finalMode());
    if (::close(m_fd) != 0 && !m_failed) {
        m_failed = true;
        m_writeReason = std::strerror(errno);
    }
    m_fd = -1;
    m_committed = true; // from here on the part file is kept, whatever happens
    if (::rename(m_partPath.c_str(), m_path.c_str()) != 0) {
        const std::string renameReason = std::strerror(errno);
        m_error = m_failed
            ? display::spoken(QCoreApplication::translate("RecordingFile",
                                                          "the recording is not complete (%1) and could not be put in "
                                                          "place as %2 (%3): what was written is in %4"),
                              m_writeReason, m_path, renameReason, m_partPath)
            : display::spoken(QCoreApplication::translate("RecordingFile",
                                                          "the recording could not be put in place as %1 (%2): "
                                                          "what was written is in %3"),
                              m_path, renameReason, m_partPath);
        return false;
    }
    if (!m_failed)
        return true;
    m_error = display::spoken(
        QCoreApplication::translate("RecordingFile", "the recording is not complete (%1): what was written is in %2"),
        m_writeReason, m_path);
    return false;
}

} // namespace record
