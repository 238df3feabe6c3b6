// Any argument list: the parser never crashes, never reads past the arguments, and what it
// takes is within what the game can represent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Options.h"

// The input's lines are the arguments after the program name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"starhive"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            words.push_back(word);
            word.clear();
        } else if (c != '\0') {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    const game::CommandLine cl = game::parse_command_line(static_cast<int>(words.size()), argv.data());
    if (!cl.error.empty()) return 0;
    if (cl.game.clock_start && !(*cl.game.clock_start >= game::earliest_clock && *cl.game.clock_start <= game::latest_clock))
        std::abort();
    if (cl.headless && cl.script.empty()) std::abort();
    return 0;
}
