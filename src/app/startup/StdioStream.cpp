// SPDX-License-Identifier: MIT
#include "app/startup/StdioStream.h"

namespace app {

StdioBuffer::int_type StdioBuffer::overflow(int_type c)
{
    // An eof argument carries no character; not_eof reports success without writing.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    // The buffer has no area of its own, so every single character arrives here and goes straight
    // into the FILE's buffer.
    return std::fputc(c, m_file) == EOF ? traits_type::eof() : c;
}

std::streamsize StdioBuffer::xsputn(const char *text, std::streamsize count)
{
    return static_cast<std::streamsize>(std::fwrite(text, 1, static_cast<std::size_t>(count), m_file));
}

int StdioBuffer::sync()
{
    return std::fflush(m_file) == 0 ? 0 : -1;
}

} // namespace app
