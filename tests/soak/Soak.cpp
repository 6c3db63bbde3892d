// SPDX-License-Identifier: MIT
// A long run of the game through the scripted driver: a million physics
// ticks, a hundred thousand animation ticks, ten thousand random keys and
// ten thousand closings and reopenings of the play window, mixed at random
// (the same mix every run). The play state must stay in its ranges after
// every command, and resident memory may grow by less than 1 MB between
// the end of the first tenth of the run and the end of the last.
//
// Exit status 0 when all holds; otherwise what broke is on standard error.
#include "app/replay/Driver.h"
#include "app/startup/Messages.h"
#include "support/Invariants.h"

#include <QApplication>
#include <array>
#include <cstdio>
#include <iostream>
#include <malloc.h>
#include <random>
#include <sstream>
#include <unistd.h>

namespace {

using replay::Command;
constexpr replay::WindowName Menu = replay::WindowName::Menu;

constexpr int Tenths = 10;
// Per tenth of the run.
constexpr long PhysicsTicks = 100000;
constexpr long AnimationTicks = 10000;
constexpr long Keys = 1000;
constexpr long Reopenings = 1000;
constexpr long MaxGrowthBytes = 1024 * 1024;

// Resident memory once the allocator has handed its free pages back:
// Qt converts large pictures on its worker threads, and their allocator
// arenas keep freed pages until asked, which is no growth of the game's.
long residentBytes()
{
    malloc_trim(0);
    long pages = 0;
    long resident = 0;
    if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

class Soak
{
public:
    Soak()
        : m_driver(m_out, m_err)
    {
        m_driver.start();
        run(Command::key(Menu, 13));
    }

    // One tenth of the run; false as soon as something broke.
    bool tenth()
    {
        std::array<long, 4> left = {PhysicsTicks, AnimationTicks, Keys, Reopenings};
        long total = left[0] + left[1] + left[2] + left[3];
        while (total > 0 && m_broken.empty()) {
            // Each kind with the chance of its share of what is left.
            long pick = std::uniform_int_distribution<long>(0, total - 1)(m_random);
            std::size_t kind = 0;
            while (pick >= left[kind])
                pick -= left[kind++];
            --left[kind];
            --total;
            step(kind);
        }
        return m_broken.empty();
    }

    const std::string &broken() const { return m_broken; }

private:
    void step(std::size_t kind)
    {
        switch (kind) {
        case 0:
            run(Command::tick(replay::TimerName::Instant));
            break;
        case 1:
            run(Command::tick(replay::TimerName::OneSec));
            break;
        case 2:
            randomKey();
            break;
        default:
            reopen();
            break;
        }
    }

    void randomKey()
    {
        // Arrows, Enter, Tab, a letter, blank; Enter is left out in the menu,
        // where it could reach Quit and end the game.
        static constexpr std::array<int, 8> playKeys = {37, 38, 39, 40, 13, 9, 65, 32};
        static constexpr std::array<int, 4> menuKeys = {38, 40, 65, 9};
        const bool toMenu = std::uniform_int_distribution<int>(0, 9)(m_random) == 0;
        const int shift = std::uniform_int_distribution<int>(0, 7)(m_random);
        if (toMenu) {
            const int key = menuKeys[std::uniform_int_distribution<std::size_t>(0, menuKeys.size() - 1)(m_random)];
            run(Command::key(Menu, key, shift));
        } else {
            const int key = playKeys[std::uniform_int_distribution<std::size_t>(0, playKeys.size() - 1)(m_random)];
            run(Command::key(replay::WindowName::Play, key, shift));
        }
        // Now and then the player drags the window to another size, down
        // to nothing.
        if (std::uniform_int_distribution<int>(0, 19)(m_random) == 0) {
            const int w = std::uniform_int_distribution<int>(0, 800)(m_random);
            const int h = std::uniform_int_distribution<int>(0, 600)(m_random);
            run(Command::resize(w, h));
        }
    }

    void reopen()
    {
        run(Command::close(replay::WindowName::Play));
        for (int i = 0; i < 3; ++i)
            run(Command::key(Menu, 38));
        run(Command::key(Menu, 13));
    }

    // Each command goes through the script's line, as a recording's would.
    void run(const Command &command)
    {
        ++m_lineNumber;
        const std::string line = command.line();
        const bool ran = m_driver.runLine(m_lineNumber, line);
        if (!ran || !m_err.str().empty()) {
            m_broken = "line " + std::to_string(m_lineNumber) + " (" + line + ") failed: " + m_err.str();
            return;
        }
        m_broken = m_invariants.check(m_driver, command, ran);
        if (!m_broken.empty())
            m_broken = "after line " + std::to_string(m_lineNumber) + " (" + line + "): " + m_broken;
    }

    std::ostringstream m_out;
    std::ostringstream m_err;
    replay::Driver m_driver;
    replay::Invariants m_invariants;
    std::mt19937_64 m_random{20240611};
    int m_lineNumber = 0;
    std::string m_broken;
};

} // namespace

int main(int argc, char *argv[])
{
    // Qt's own notes (one per closing of the play window) stay quiet.
    app::Messages messages("soak: ");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    Soak soak;
    long firstTenth = 0;
    long lastTenth = 0;
    for (int tenth = 1; tenth <= Tenths; ++tenth) {
        if (!soak.tenth()) {
            std::cerr << "soak: " << soak.broken() << std::endl;
            return 1;
        }
        lastTenth = residentBytes();
        if (tenth == 1)
            firstTenth = lastTenth;
    }
    const long growth = lastTenth - firstTenth;
    std::cout << "soak: " << Tenths * PhysicsTicks << " physics ticks, " << Tenths * AnimationTicks
              << " animation ticks, " << Tenths * Keys << " keys, " << Tenths * Reopenings
              << " reopenings; resident memory " << firstTenth / 1024 << " KB after the first tenth, "
              << lastTenth / 1024 << " KB after the last: grew " << growth / 1024 << " KB" << std::endl;
    if (growth >= MaxGrowthBytes) {
        std::cerr << "soak: resident memory grew by " << growth / 1024 << " KB, 1024 KB or more" << std::endl;
        return 1;
    }
    return 0;
}
