// SPDX-License-Identifier: MIT
#pragma once

#include "app/replay/Driver.h"
#include "app/script/StateLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// One run of a script through the driver in this process, with what it
// printed, and its state lines read back.
struct Session
{
    std::string out;
    std::string err;
    int status = 0;
    std::vector<std::string> lines; // standard output, line by line

    static Session run(const std::string &script)
    {
        std::ostringstream out, err;
        Session session;
        {
            replay::Driver driver(out, err);
            driver.start();
            std::istringstream in(script);
            session.status = driver.run(in);
        }
        session.out = out.str();
        session.err = err.str();
        std::istringstream lines(session.out);
        for (std::string line; std::getline(lines, line);)
            session.lines.push_back(line);
        return session;
    }

    // The state `line` shows; a line that is no state line fails the test
    // that asked, with the reason.
    static replay::StateLine state(const std::string &line)
    {
        const replay::ParsedState parsed = replay::StateLine::parse(line);
        if (!parsed.state) {
            ADD_FAILURE() << parsed.error << "\n  in: " << line;
            return {};
        }
        return *parsed.state;
    }

    replay::StateLine last() const
    {
        if (lines.empty()) {
            ADD_FAILURE() << "no state line: the script printed nothing";
            return {};
        }
        return state(lines.back());
    }
};

// `line` repeated `n` times, one a line.
inline std::string times(int n, const std::string &line)
{
    std::string lines;
    for (int i = 0; i < n; ++i)
        lines += line + "\n";
    return lines;
}
