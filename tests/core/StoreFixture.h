#pragma once
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "support/GameFixture.h"

namespace game::testing {

// A temp folder and a quiet log whose lines the test can read.
struct StoreTest : ::testing::Test {
    TempDir dir;
    engine::Log log;
    std::vector<std::string> lines;
    void SetUp() override {
        log.set_echo_to_stderr(false);
        log.add_listener([this](const std::string& l) { lines.push_back(l); });
    }
    std::string path(const std::string& name) const { return dir.path() + "/" + name; }
    void write_raw(const std::string& name, const std::string& text) {
        std::ofstream(path(name)) << text;
    }
};

}  // namespace game::testing
