// SPDX-License-Identifier: MIT
#include "app/playback/ErrorLimit.h"

#include "display/core/Spoken.h"

#include <QCoreApplication>
#include <string>

namespace replay {

ErrorLimit::ErrorLimit(std::ostream &target, long shown)
    : m_target(target)
    , m_shown(shown)
{
}

// Counts lines by their newlines and passes a character on only while fewer than m_shown lines are
// done; with shown 10, the eleventh line on is dropped but still counted.
ErrorLimit::int_type ErrorLimit::overflow(int_type c)
{
    // EOF is no character: return not_eof to report success without writing anything.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char character = traits_type::to_char_type(c);
    if (m_lines < m_shown)
        m_target.put(character);
    if (character == '\n')
        ++m_lines;
    return c;
}

std::streamsize ErrorLimit::xsputn(const char *text, std::streamsize count)
{
    // Character by character, so each newline inside a long write is counted where it falls.
    for (std::streamsize i = 0; i < count; ++i)
        overflow(traits_type::to_int_type(text[i]));
    return count;
}

int ErrorLimit::sync()
{
    m_target.flush();
    return 0;
}

void ErrorLimit::finish()
{
    // Nothing was left out when m_lines is at most m_shown: 10 lines with 10 shown returns here.
    if (m_finished || m_lines <= m_shown)
        return;
    m_finished = true;
    m_target << display::spoken(
        QCoreApplication::translate("ErrorLimit", "%1 errors in all; the first %2 are shown above"), m_lines, m_shown)
             << std::endl;
}

} // namespace replay
