// SPDX-License-Identifier: MIT
#pragma once

#include "LineSink.h"

#include <stdexcept>
#include <string>

namespace record {

// The file cannot be made: the reason, e.g. "cannot record to x/y.rec:
// there is no folder x".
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
// A write that fails (a full disk) cuts the file back to its last whole
// line; nothing more is written after it, but commit() still puts what
// there is in place.
class RecordingFile : public LineSink
{
public:
    // Raises RecordError when the file cannot be made: no such folder, no
    // permission to write in it, FILE is a folder or not a plain file.
    explicit RecordingFile(const std::string &path);
    // Without commit() the new file is removed again.
    ~RecordingFile() override;
    RecordingFile(const RecordingFile &) = delete;
    RecordingFile &operator=(const RecordingFile &) = delete;

    void append(std::string_view line) override;
    bool flush() override;
    std::string error() const override { return m_error; }

    // Writes what is left, closes the file and renames it to FILE; false
    // (and error() says why) when it could not be put in place.
    bool commit();

    const std::string &path() const { return m_path; }
    const std::string &partPath() const { return m_partPath; }

private:
    void failWrite(int errorNumber, std::size_t bytesWritten);

    std::string m_path;     // where the recording ends up
    std::string m_partPath; // where it is written meanwhile
    std::string m_buffer;   // appended, not yet written
    std::string m_error;
    int m_fd = -1;
    bool m_failed = false;
    bool m_committed = false;
};

} // namespace record
