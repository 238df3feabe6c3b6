/*
 * Turns the program's arguments into a CommandLine and stops at the first mistake, which is left
 * as one line in its error field. parse_command_line takes options from getopt_long one by one and
 * passes them to read_option, which stores the value or hands it to read_clock or read_seed. These
 * return an empty string on success and the error text otherwise. Checks that need the whole
 * command line come after the loop.
 */
#include "app/Options.h"

#include <getopt.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace game {

const char* usage_text() {
    return "usage: starhive [options]\n"
           "  (no options)             play in a window\n"
           "      --headless           run without a window, driven by a script (needs --script)\n"
           "      --script FILE        JSON Lines commands from FILE (- for standard input)\n"
           "      --data-dir DIR       the per-user data directory (saves are DIR + table name)\n"
           "      --resources DIR      the folder holding file/ (default: found from the binary)\n"
           "      --clock UNIX         a fake clock starting at UNIX seconds; moves only with frames\n"
           "      --seed N             seed of the random source\n"
           "      --os NAME            what the system names itself (e.g. Android)\n"
           "      --battery-saver      the window runs at 30 frames a second\n"
           "  -v, --verbose            information lines on standard error, not only warnings\n"
           "  -h, --help               this text\n"
           "  -V, --version            the game's version\n";
}

namespace {

// The codes start at 256, above any character, so they cannot clash with the letters 'h', 'V' and
// 'v'. typed relies on the same limit.
enum LongOnly { opt_headless = 256, opt_script, opt_data_dir, opt_resources, opt_clock, opt_seed, opt_os, opt_battery_saver };

const option long_options[] = {
    {"headless", no_argument, nullptr, opt_headless},
    {"script", required_argument, nullptr, opt_script},
    {"data-dir", required_argument, nullptr, opt_data_dir},
    {"resources", required_argument, nullptr, opt_resources},
    {"clock", required_argument, nullptr, opt_clock},
    {"seed", required_argument, nullptr, opt_seed},
    {"os", required_argument, nullptr, opt_os},
    {"battery-saver", no_argument, nullptr, opt_battery_saver},
    {"verbose", no_argument, nullptr, 'v'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// errno is cleared first because strtod sets it on overflow but never resets it. For "12x" `end`
// stops at the x and the value is refused; "inf" and "nan" are read by strtod and caught by
// isfinite.
std::string read_clock(const char* v, CommandLine& cl) {
    char* end = nullptr;
    errno = 0;
    double t = std::strtod(v, &end);
    if (end == v || *end || errno == ERANGE || !std::isfinite(t)) return "--clock needs a number of seconds, not '" + std::string(v) + "'";
    if (t < earliest_clock || t > latest_clock)
        return "--clock " + std::string(v) + " is outside the times the game can show (0 to 253402300799, years 1970 to 9999)";
    cl.game.clock_start = t;
    return {};
}

std::string read_seed(const char* v, CommandLine& cl) {
    char* end = nullptr;
    errno = 0;
    // strtoull would quietly turn "-1" into the largest seed.
    if (*v < '0' || *v > '9') return "--seed needs a whole number from 0, not '" + std::string(v) + "'";
    unsigned long long s = std::strtoull(v, &end, 10);
    // ERANGE catches 18446744073709551616, one more than the largest seed.
    if (*end || errno == ERANGE) return "--seed needs a whole number from 0 to 18446744073709551615, not '" + std::string(v) + "'";
    cl.game.seed = s;
    return {};
}

// `arg` is null for options that take no value, so only the cases declared with required_argument
// may read it.
std::string read_option(int c, const char* arg, CommandLine& cl) {
    switch (c) {
    case 'h': cl.help = true; return {};
    case 'V': cl.version = true; return {};
    case 'v': cl.verbose = true; return {};
    case opt_headless: cl.headless = true; return {};
    case opt_battery_saver: cl.battery_saver = true; return {};
    case opt_script: cl.script = arg; return {};
    case opt_data_dir: cl.game.data_dir = arg; return {};
    case opt_resources: cl.game.resource_dir = arg; return {};
    case opt_os: cl.game.os_name = arg; return {};
    case opt_clock: return read_clock(arg, cl);
    case opt_seed: return read_seed(arg, cl);
    default: return "unknown option";
    }
}

// The option as the user typed it, for the error line.
std::string typed(char** argv, int index, int short_opt) {
    // An unknown long option leaves optopt at 0, and --seed without a value leaves a code above
    // 255. Both are taken from the argument just before optind instead.
    if (short_opt > 0 && short_opt < 256) return std::string("-") + static_cast<char>(short_opt);
    return index > 0 ? argv[index - 1] : "";
}

}  // namespace

CommandLine parse_command_line(int argc, char** argv) {
    CommandLine cl;
    // getopt_long permutes its argument array; work on a copy so callers keep theirs.
    std::vector<char*> args(argv, argv + argc);
    args.push_back(nullptr);
    optind = 0;  // glibc: start over, so the parser can run more than once
    opterr = 0;  // our own one-line errors instead of getopt's
    int c;
    // The leading ':' makes getopt_long return ':' for a missing value and '?' for an unknown
    // option, so the two get different messages.
    while (cl.error.empty() && (c = getopt_long(argc, args.data(), ":hVv", long_options, nullptr)) != -1) {
        if (c == '?') cl.error = "unknown option " + typed(args.data(), optind, optopt);
        else if (c == ':') cl.error = typed(args.data(), optind, optopt) + " needs a value";
        else cl.error = read_option(c, optarg, cl);
    }
    if (cl.error.empty() && optind < argc) cl.error = std::string("unexpected argument '") + args[optind] + "'";
    if (cl.error.empty() && cl.headless && cl.script.empty()) cl.error = "--headless needs --script FILE (or - for stdin)";
    return cl;
}

}  // namespace game
