#include "app/Options.h"

#include <cstdlib>
#include <cmath>

namespace game {

const char* usage_text() {
    return "usage: starhive [options]\n"
           "  (no options)            play in a window\n"
           "  --headless --script F   run without a window, driven by JSON Lines from file F (- for stdin)\n"
           "  --data-dir DIR          the per-user data directory (saves are DIR + table name)\n"
           "  --resources DIR         the folder holding file/ (default: beside the binary)\n"
           "  --clock UNIX            a fake clock starting at UNIX seconds; moves only with frames\n"
           "  --seed N                seed of the random source\n"
           "  --os NAME               what the system names itself (e.g. Android)\n"
           "  --help                  this text\n"
           "  --version               the game's version\n";
}

CommandLine parse_command_line(int argc, char** argv) {
    CommandLine cl;
    auto value = [&](int& i, const std::string& flag) -> const char* {
        if (i + 1 >= argc) {
            cl.error = flag + " needs a value";
            return nullptr;
        }
        return argv[++i];
    };
    for (int i = 1; i < argc && cl.error.empty(); ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") cl.help = true;
        else if (a == "--version") cl.version = true;
        else if (a == "--headless") cl.headless = true;
        else if (a == "--script") { if (auto v = value(i, a)) cl.script = v; }
        else if (a == "--data-dir") { if (auto v = value(i, a)) cl.game.data_dir = v; }
        else if (a == "--resources") { if (auto v = value(i, a)) cl.game.resource_dir = v; }
        else if (a == "--os") { if (auto v = value(i, a)) cl.game.os_name = v; }
        else if (a == "--clock") {
            if (auto v = value(i, a)) {
                char* end = nullptr;
                double t = std::strtod(v, &end);
                if (!end || *end || !std::isfinite(t)) cl.error = "--clock needs a number";
                else cl.game.clock_start = t;
            }
        } else if (a == "--seed") {
            if (auto v = value(i, a)) {
                char* end = nullptr;
                unsigned long long s = std::strtoull(v, &end, 10);
                if (!end || *end) cl.error = "--seed needs a whole number";
                else cl.game.seed = s;
            }
        } else {
            cl.error = "unknown option " + a;
        }
    }
    if (cl.error.empty() && cl.headless && cl.script.empty()) cl.error = "--headless needs --script FILE (or - for stdin)";
    return cl;
}

}  // namespace game
