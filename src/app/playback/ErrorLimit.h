// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <streambuf>

namespace replay {

// A player's standard error during a play-back: a broken recording could
// hold millions of bad lines, and a player needs the first few and how
// many there were. The first `shown` lines pass to `target`; later ones
// are only counted, and finish() says how many there were in all.
class ErrorLimit : public std::streambuf
{
public:
    ErrorLimit(std::ostream &target, long shown);

    long lines() const { return m_lines; }
    // One more line, when lines were left out: how many there were in all.
    void finish();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *text, std::streamsize count) override;
    int sync() override;

private:
    std::ostream &m_target;
    long m_shown;
    long m_lines = 0; // whole lines so far
    bool m_finished = false;
};

} // namespace replay
