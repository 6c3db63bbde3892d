// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <ostream>
#include <streambuf>

namespace app {

// The C library's stream under it (stdout, stderr), as an std::ostream made
// where it is needed. The standard streams of <iostream> are set up before
// main() in every program that includes it, and with them the C++ library's
// locale tables, half a megabyte that a player's game never uses: only the
// options' answers and a recording's play-back write to a stream.
class StdioBuffer : public std::streambuf
{
public:
    explicit StdioBuffer(std::FILE *file)
        : m_file(file)
    {
    }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *text, std::streamsize count) override;
    int sync() override;

private:
    std::FILE *m_file;
};

class StdioStream : private StdioBuffer, public std::ostream
{
public:
    explicit StdioStream(std::FILE *file)
        : StdioBuffer(file)
        , std::ostream(static_cast<StdioBuffer *>(this))
    {
    }
};

} // namespace app
