// SPDX-License-Identifier: MIT
#include "ScriptReader.h"

#include "ShownText.h"
#include "ReadNumber.h"

#include <vector>

namespace replay {

namespace {

// Splits at dots into numbers, each of which must read and be non-negative: "1.2.3" gives {1, 2,
// 3}. Any part that fails, or a fifth part, gives an empty list, which callers take as "not a
// version".
std::vector<long> versionParts(std::string_view text)
{
    std::vector<long> parts;
    while (true) {
        const std::size_t dot = text.find('.');
        const auto part = readNumber<long>(text.substr(0, dot));
        // parts.size() is 4 only when a fifth part is being read, so it is refused before it is
        // pushed.
        if (!part || *part < 0 || parts.size() == 4)
            return {};
        parts.push_back(*part);
        if (dot == std::string_view::npos)
            return parts;
        text.remove_prefix(dot + 1);
    }
}

} // namespace

std::string lineError(long number, std::string_view message)
{
    return "error: line " + std::to_string(number) + ": " + shownText(message);
}

bool isNewerVersion(std::string_view a, std::string_view b)
{
    const std::vector<long> first = versionParts(a);
    const std::vector<long> second = versionParts(b);
    // Vectors compare part by part, and a list that is a prefix of another is the smaller one. So
    // "1.3" is newer than "1.2.9", and "1.2.0" is newer than "1.2". If either text is not a
    // version, the answer is false.
    return !first.empty() && !second.empty() && first > second;
}

ScriptReader::ScriptReader(std::istream &in)
    : m_in(in)
{
}

std::optional<ScriptLine> ScriptReader::next()
{
    while (readLine()) {
        // Every physical line is counted, blank and comment lines included, so error numbers match
        // the file as an editor shows it.
        ++m_number;
        // The mark is removed before the length check, so its three bytes never count toward
        // MaxLineBytes.
        if (m_number == 1)
            skipByteOrderMark();
        // An overlong line is reported by its length alone and is never parsed. Its kept bytes are
        // only a prefix.
        if (m_lineBytes > MaxLineBytes) {
            return ScriptLine{m_number, SyntaxError{"the line is " + std::to_string(m_lineBytes)
                                                    + " bytes long; no line of a script is longer than "
                                                    + std::to_string(MaxLineBytes)}};
        }
        // The first line is looked at for a version only once it is known to fit, after the mark
        // is gone.
        if (m_number == 1)
            noteVersion();
        ParsedLine parsed = parseLine(m_line);
        if (std::holds_alternative<Blank>(parsed))
            continue;
        // A syntax error may gain a note about the newer game that wrote the script.
        if (auto *error = std::get_if<SyntaxError>(&parsed))
            return ScriptLine{m_number, explained(std::move(*error))};
        return ScriptLine{m_number, std::move(parsed)};
    }
    return std::nullopt;
}

// Reads up to the next line end, keeping at most MaxLineBytes of the line;
// false at the end of the input.
bool ScriptReader::readLine()
{
    // Both fields are reset here, so nothing of the previous line carries over into this one.
    m_line.clear();
    m_lineBytes = 0;
    bool any = false;
    while (true) {
        m_in.getline(m_chunk.data(), static_cast<std::streamsize>(m_chunk.size()));
        const auto got = static_cast<std::size_t>(m_in.gcount());
        // getline sets failbit without eofbit when the chunk filled before a line end. This is the
        // one case where the same line goes on in the next chunk.
        const bool chunkFull = m_in.fail() && !m_in.eof() && !m_in.bad();
        const bool lineEnded = !m_in.fail();
        // gcount counts the line end too, when there was one.
        const std::size_t text = got - (lineEnded && !m_in.eof() ? 1 : 0);
        // Only MaxLineBytes + 1 bytes are kept, while m_lineBytes counts them all. A 10000-byte
        // line keeps 4201 bytes and reports 10000.
        if (m_line.size() < MaxLineBytes + 1)
            m_line.append(m_chunk.data(), std::min(text, MaxLineBytes + 1 - m_line.size()));
        m_lineBytes += text;
        any = any || got > 0;
        if (chunkFull) {
            // The failbit from a full chunk has to be cleared, or every later read would fail at
            // once.
            m_in.clear();
            continue;
        }
        // An empty line with more input after it still counts, because lineEnded is true. At the
        // end, a last line without a line end counts only if an earlier chunk or this one held
        // bytes.
        return any || lineEnded;
    }
}

// Some editors begin a UTF-8 file with the byte-order mark; it is no part
// of the script's first word.
void ScriptReader::skipByteOrderMark()
{
    constexpr std::string_view Mark = "\xef\xbb\xbf";
    if (!std::string_view(m_line).starts_with(Mark))
        return;
    m_line.erase(0, Mark.size());
    // The whole-line count drops with the kept text, so the two stay in step.
    m_lineBytes -= Mark.size();
}

void ScriptReader::noteVersion()
{
    constexpr std::string_view Opening = "# hopsel ";
    const std::string_view line(m_line);
    if (!line.starts_with(Opening))
        return;
    const std::string_view rest = line.substr(Opening.size());
    // The version is the word after the opening, up to the next blank: "# hopsel 0.3.0 recording"
    // gives "0.3.0".
    const std::string_view version = rest.substr(0, rest.find(' '));
    if (isNewerVersion(version, HOPSEL_VERSION))
        m_newerVersion = std::string(version);
}

SyntaxError ScriptReader::explained(SyntaxError error) const
{
    // Only an unknown command gets the note. Any other error is the same in every version.
    if (error.unknownCommand && !m_newerVersion.empty())
        error.message += "; the recording was made by hopsel " + m_newerVersion + ", newer than this " HOPSEL_VERSION;
    return error;
}

} // namespace replay
