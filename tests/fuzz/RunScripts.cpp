// SPDX-License-Identifier: MIT
// Runs scripts through the fuzzing target without libFuzzer: every file
// named on the command line, and every file in each folder named there
// but notes (.md).
// A script that breaks an invariant ends the run (see FuzzReplay.cpp).
#include "fuzz/FuzzReplay.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> scriptsIn(const fs::path &path)
{
    std::vector<fs::path> scripts;
    if (fs::is_directory(path)) {
        // Notes beside the scripts (README.md) are not scripts.
        for (const fs::directory_entry &entry : fs::directory_iterator(path)) {
            if (entry.is_regular_file() && entry.path().extension() != ".md")
                scripts.push_back(entry.path());
        }
        std::sort(scripts.begin(), scripts.end());
    } else {
        scripts.push_back(path);
    }
    return scripts;
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<fs::path> scripts;
    for (int i = 1; i < argc; ++i) {
        const std::vector<fs::path> found = scriptsIn(argv[i]);
        scripts.insert(scripts.end(), found.begin(), found.end());
    }
    if (scripts.empty()) {
        std::cerr << "usage: hopsel-fuzz-scripts FILE|FOLDER...: no scripts found" << std::endl;
        return 2;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (const fs::path &script : scripts) {
        std::ifstream file(script, std::ios::binary);
        if (!file) {
            std::cerr << "hopsel-fuzz-scripts: cannot read " << script << std::endl;
            return 2;
        }
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::cout << "running " << script.string() << std::endl;
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    }
    std::cout << "all " << scripts.size() << " scripts kept the invariants" << std::endl;
    return 0;
}
