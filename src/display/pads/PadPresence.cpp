// SPDX-License-Identifier: MIT
#include "display/pads/PadPresence.h"

#include <QDirIterator>
#include <QFile>

#include <charconv>
#include <cstdint>
#include <system_error>
#include <vector>

namespace display {

namespace {

// The kernel's button numbers: the joystick and pad buttons, and the
// extra buttons of pads with more than a pad has room for. A keyboard's
// keys, a mouse's and a tablet's buttons all lie outside them.
struct ButtonRange
{
    unsigned first;
    unsigned last;
};
constexpr ButtonRange PadButtons[] = {
    {0x120, 0x13f}, // BTN_JOYSTICK ... BTN_THUMBR
    {0x2c0, 0x2e7}, // BTN_TRIGGER_HAPPY1 ... 40
};

constexpr unsigned WordBits = 64;
// Far more than any mask the kernel writes (KEY_MAX is 0x2ff); a file
// longer than this is no button mask.
constexpr std::size_t LongestMask = 4096;

// The mask's words, the lowest first; empty when a word is no number.
std::vector<std::uint64_t> wordsOf(std::string_view mask)
{
    std::vector<std::uint64_t> words;
    while (!mask.empty()) {
        const auto start = mask.find_first_not_of(" \n");
        if (start == std::string_view::npos)
            break;
        mask.remove_prefix(start);
        std::uint64_t word = 0;
        const auto [end, error] = std::from_chars(mask.data(), mask.data() + mask.size(), word, 16);
        if (error != std::errc() || (end != mask.data() + mask.size() && *end != ' ' && *end != '\n'))
            return {};
        words.insert(words.begin(), word);
        mask.remove_prefix(static_cast<std::size_t>(end - mask.data()));
    }
    return words;
}

bool bitSet(const std::vector<std::uint64_t> &words, unsigned bit)
{
    const std::size_t word = bit / WordBits;
    return word < words.size() && (words[word] >> (bit % WordBits) & 1U) != 0;
}

// Read through Qt, already in memory, rather than the standard streams and
// file system library: these would set up their locale and pages on every
// machine just for this look.
QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(LongestMask + 1);
}

} // namespace

bool hasPadButtons(std::string_view keyMask)
{
    if (keyMask.size() > LongestMask)
        return false;
    const std::vector<std::uint64_t> words = wordsOf(keyMask);
    for (const ButtonRange &range : PadButtons) {
        for (unsigned bit = range.first; bit <= range.last; ++bit) {
            if (bitSet(words, bit))
                return true;
        }
    }
    return false;
}

bool padPluggedIn(const std::string &inputClass)
{
    // The devices are links to folders.
    QDirIterator device(QString::fromStdString(inputClass), QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    while (device.hasNext()) {
        const QByteArray mask = readSmallFile(device.next() + "/capabilities/key");
        if (hasPadButtons(std::string_view(mask.constData(), static_cast<std::size_t>(mask.size()))))
            return true;
    }
    return false;
}

} // namespace display
