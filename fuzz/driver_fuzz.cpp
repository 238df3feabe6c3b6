// Any script for the headless driver, played on a fresh game: every line gets one JSON
// answer and nothing crashes. Lines the harness cannot afford are left out: a screenshot
// (it writes wherever it is told) and an advance of more than a second (a month of frames
// is allowed and would take hours here).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzFolder.h"
#include "app/Driver.h"
#include "engine/platform/JsonText.h"
#include "game/Game.h"

namespace {

using nlohmann::json;

bool affordable(const std::string& line) {
    const json c = engine::parse_json(line);
    if (!c.is_object()) return true;
    const auto cmd = c.find("cmd");
    if (cmd == c.end() || !cmd->is_string()) return true;
    if (*cmd == "screenshot") return false;
    if (*cmd == "advance") {
        const auto s = c.find("seconds");
        return s == c.end() || !s->is_number() || s->get<double>() <= 1.0;
    }
    return true;
}

// The fuzzer's saves, emptied before every input.
const std::filesystem::path& save_dir() { return fuzz_folder(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> lines;
    std::string script, line;
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos || !affordable(line)) continue;
        script += line + '\n';
        lines.push_back(line);
    }

    std::error_code ec;
    std::filesystem::remove_all(save_dir(), ec);
    std::filesystem::create_directories(save_dir() / "save");
    game::GameOptions o;
    o.data_dir = (save_dir() / "save" / "d").string();
    o.resource_dir = STARHIVE_SOURCE_DIR;
    o.clock_start = 1798675200.0;
    o.seed = 1;
    o.scripted_sdk = true;
    o.echo_log = false;
    // Painted once for the run, as the tests do: painting is not what is fuzzed here.
    static engine::Log quiet;
    static const game::ArtSet art = game::make_game_art(STARHIVE_SOURCE_DIR, quiet);
    o.shared_art = &art;
    game::Game g(o);
    if (!g.boot()) std::abort();
    game::Driver driver(g);
    std::istringstream commands(script);
    std::ostringstream answers;
    driver.run(commands, answers);

    // One answer a line, each a JSON object, until the end or a quit.
    std::istringstream out(answers.str());
    std::size_t answered = 0;
    while (std::getline(out, line)) {
        const json a = engine::parse_json(line);
        if (!a.is_object() || !a.contains("ok") || answered == lines.size()) std::abort();
        ++answered;
    }
    if (answered < lines.size()) {
        if (answered == 0) std::abort();
        const json last = engine::parse_json(lines[answered - 1]);
        if (!last.is_object() || last.value("cmd", json()) != "quit") std::abort();
    }
    return 0;
}
