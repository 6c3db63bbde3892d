// SPDX-License-Identifier: MIT
#include "RecordingFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

std::string whyNotCreated(int errorNumber, const QString &path)
{
    const std::string folder = QDir::toNativeSeparators(QFileInfo(path).path()).toStdString();
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
        return "there is no folder " + folder;
    case EACCES:
    case EPERM:
        return "no permission to write in " + folder;
    default:
        return std::strerror(errorNumber);
    }
}

} // namespace

RecordingFile::RecordingFile(const std::string &path)
    : m_path(path)
{
    if (path.empty())
        throw RecordError("cannot record: no file name given");
    const QString target = targetOf(QString::fromStdString(path));
    const QFileInfo info(target);
    const std::string prefix = "cannot record to " + path + ": ";
    if (info.isDir())
        throw RecordError(prefix + "it is a folder");
    if (info.exists() && !info.isFile())
        throw RecordError(prefix + "it is not a plain file");
    m_path = target.toStdString();
    // mkstemps makes a name nobody else has and opens it for us alone.
    std::vector<char> name(m_path.begin(), m_path.end());
    const std::string suffix = ".XXXXXX.part";
    name.insert(name.end(), suffix.begin(), suffix.end());
    name.push_back('\0');
    m_fd = ::mkstemps(name.data(), 5);
    if (m_fd < 0)
        throw RecordError(prefix + whyNotCreated(errno, target));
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
    m_error = "cannot write the recording " + m_path + ": " + std::strerror(errorNumber);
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

bool RecordingFile::commit()
{
    if (m_committed || m_fd < 0)
        return !m_failed;
    const bool written = flush();
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (!closed && written)
        m_error = "cannot write the recording " + m_path + ": " + std::strerror(errno);
    if (::rename(m_partPath.c_str(), m_path.c_str()) != 0) {
        m_error = "cannot put the recording in place as " + m_path + ": " + std::strerror(errno)
                  + "; it is in " + m_partPath;
        m_committed = true; // keep what there is
        return false;
    }
    m_committed = true;
    return written && closed;
}

} // namespace record
