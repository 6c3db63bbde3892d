// SPDX-License-Identifier: MIT
#pragma once

#include "app/record/LineSink.h"

#include <stdexcept>
#include <string>
#include <sys/types.h>

namespace record {

// The file cannot be made, or the end could not put it in place: the
// reason, e.g. "cannot record to x/y.rec: there is no folder x".
class RecordError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A recording on its way to a file. It is written to a new file beside
// the target, named after it with a unique part (FILE.a1B2c3.part), and
// written out at every flush, so a session that is killed leaves every
// line up to its last flush there, and the old FILE untouched. commit()
// renames it to FILE at the end, replacing any old FILE at once.
//
// What the end needs is checked when the file is made, as far as the
// system can tell: an old FILE or its folder that is immutable or
// append-only, an old FILE that something is mounted on, or one in a
// sticky folder that only its owner may replace, is refused then, not
// found out after the session.
//
// The finished file gets the permissions of the old FILE it replaces, or,
// as a new file, what the user's umask gives any saved file. The part file
// is private to the user until then.
//
// A write that fails (a full disk) cuts the file back to its last whole
// line; nothing more is written after it, but commit() still puts what
// there is in place, and says that it is not complete.
class RecordingFile : public LineSink
{
public:
    // Raises RecordError when the file cannot be made, or the end could
    // not put it in place: no such folder, no permission to write in it, a
    // read-only file system, FILE is a folder or not a plain file, FILE or
    // its folder is kept from changing.
    explicit RecordingFile(const std::string &path);
    // Without commit() the new file is removed again.
    ~RecordingFile() override;
    RecordingFile(const RecordingFile &) = delete;
    RecordingFile &operator=(const RecordingFile &) = delete;

    void append(std::string_view line) override;
    bool flush() override;
    // Why the last write failed; after a commit() that failed, one line
    // that says what went wrong and which file holds what was written.
    std::string error() const override { return m_error; }

    // Writes what is left, closes the file and renames it to FILE; false
    // when the recording is not complete or could not be put in place.
    bool commit();

    const std::string &path() const { return m_path; }
    const std::string &partPath() const { return m_partPath; }

private:
    void failWrite(int errorNumber, std::size_t bytesWritten);
    // The permissions the finished file gets.
    mode_t finalMode() const;

    std::string m_path;        // where the recording ends up
    std::string m_partPath;    // where it is written meanwhile
    std::string m_buffer;      // appended, not yet written
    std::string m_error;
    std::string m_writeReason; // why a write failed, for the end's words
    mode_t m_newFileMode;      // 0666 less the umask, or 0600 when it is unknown
    int m_fd = -1;
    bool m_failed = false;
    bool m_committed = false;
};

} // namespace record
