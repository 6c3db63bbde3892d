// SPDX-License-Identifier: MIT
#pragma once

#include "Driver.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

// One run of a script through the driver in this process, with what it
// printed. State lines are split into their fields; the caption keeps its
// blanks.
struct Session
{
    std::string out;
    std::string err;
    int status = 0;
    std::vector<std::string> lines; // standard output, line by line

    using Fields = std::map<std::string, std::string>;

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

    static Fields fields(const std::string &line)
    {
        Fields fields;
        std::string rest = line;
        const std::size_t open = rest.find(" caption=[");
        const std::size_t close = rest.find("] xMenuSelect=");
        if (open != std::string::npos && close != std::string::npos) {
            fields["caption"] = "[" + rest.substr(open + 10, close - open - 10) + "]";
            rest.erase(open, close + 1 - open);
        }
        std::istringstream words(rest);
        for (std::string word; words >> word;) {
            const std::size_t eq = word.find('=');
            if (eq != std::string::npos)
                fields[word.substr(0, eq)] = word.substr(eq + 1);
        }
        return fields;
    }

    Fields last() const { return lines.empty() ? Fields{} : fields(lines.back()); }
};

// `line` repeated `n` times, one a line.
inline std::string times(int n, const std::string &line)
{
    std::string lines;
    for (int i = 0; i < n; ++i)
        lines += line + "\n";
    return lines;
}
