/*
 * Lets a test drive the game's binary through a script file and read back its JSON answers.
 * Commands are written one per line, the process runs to its end, and each line of its standard
 * output is parsed into `answers`. A second run on the same object reuses the data directory and
 * appends its answers to the earlier ones.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameFixture.h"

namespace game {

// Runs the real binary headless on a script and returns its answers, one per command.
struct DriverRun {
    testing::TempDir dir;
    std::vector<nlohmann::json> answers;
    int exit_code = -1;

    std::string data_dir() const { return dir.path() + "/d"; }

    void run(const std::vector<nlohmann::json>& commands, const std::string& extra = "") {
        std::vector<std::string> lines;
        for (auto& c : commands) lines.push_back(c.dump());
        run_lines(lines, extra);
    }
    // The script's lines as they stand, for text no JSON value would dump to.
    void run_lines(const std::vector<std::string>& lines, const std::string& extra = "") {
        const std::string script = dir.path() + "/script.jsonl";
        std::ofstream out(script);
        for (auto& l : lines) out << l << "\n";
        // Closed before the process starts, since lines still in the buffer would be missing from
        // the script it reads.
        out.close();
        const std::string cmd = std::string(STARHIVE_BINARY) + " --headless --script " + script + " --data-dir " +
                                data_dir() + " --resources " + STARHIVE_SOURCE_DIR + " --clock 1798675200 --seed 3 " +
                                extra + " 2>" + dir.path() + "/stderr.txt";
        FILE* p = popen(cmd.c_str(), "r");
        // A failed assertion only leaves this function, so callers check the size of `answers`
        // before indexing it.
        ASSERT_NE(p, nullptr);
        std::string text;
        char buf[4096];
        while (std::size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
        exit_code = pclose(p);
        std::size_t start = 0;
        while (start < text.size()) {
            auto end = text.find('\n', start);
            // A last line without a newline still counts. A line that is not JSON, even an empty
            // one, makes `parse` throw.
            if (end == std::string::npos) end = text.size();
            answers.push_back(nlohmann::json::parse(text.substr(start, end - start)));
            start = end + 1;
        }
    }
};

}  // namespace game
