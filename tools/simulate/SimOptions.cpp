/*
 * Reads the command line from left to right into a SimOptions, whose initial values stand for
 * whatever is not given. Number texts go through two strict helpers that accept a value only if
 * the whole text is a number, and spans are converted to seconds on the way in. The first argument
 * that does not fit ends the parsing with a reason in `error`; options read before it stay set, so
 * the result is meant for use only when parsing returns true.
 */
#include "tools/simulate/SimOptions.h"

#include <cmath>
#include <cstdlib>

namespace game::sim {

namespace {

// strtod stops at the first character it cannot use, so "1.5h" is refused because `end` is not at
// the end of the text. Empty text needs its own test, as there `end` already points at the
// terminator. Zero, negative numbers, "inf" and "nan" are refused too.
bool positive_number(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && !text.empty() && std::isfinite(out) && out > 0;
}

bool whole_number(const std::string& text, std::uint64_t& out) {
    // strtoull would accept leading spaces and a sign, and would turn "-1" into a huge number, so
    // only digits are let through to it.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    char* end = nullptr;
    out = std::strtoull(text.c_str(), &end, 10);
    return end && *end == '\0';
}

}  // namespace

// The defaults named in this text repeat the initial values in SimOptions, so a change to one
// needs the same change in the other.
std::string sim_usage() {
    return "usage: starhive_simulate [--hours H | --days D | --minutes M] [--seed N | --seeds A-B] [--out DIR]\n"
           "                         [--videos] [--active-hours H] [--session-minutes M] [--resources DIR] [--quiet]\n"
           "                         [--jobs N]\n"
           "Plays the game headless by a greedy strategy and writes DIR/progress.csv,\n"
           "DIR/milestones.txt and DIR/progress.png (default DIR: sim-out, span: 1 hour).\n"
           "With --seeds it plays once per seed into DIR/seed<N>/ and writes DIR/seeds.txt, the\n"
           "milestones of every seed side by side with their range; --jobs N plays up to N seeds\n"
           "at once, each in a process of its own.\n"
           "The player plays without a break for the first H hours (default 4), then looks in for\n"
           "M minutes (default 3) each time the offline income has reached its cap.\n";
}

bool parse_sim_options(int argc, const char* const* argv, SimOptions& out, std::string& error) {
    bool span_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the option and moves `i` onto it, so the loop does not read the
        // value as an option of its own.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--hours" || arg == "--days" || arg == "--minutes") {
            if (!value(v)) return false;
            double n = 0;
            if (!positive_number(v, n)) {
                error = arg + " needs a positive number, not '" + v + "'";
                return false;
            }
            // The three span options set the same field, so a second one is refused even when it
            // repeats the first.
            if (span_given) {
                error = "give only one of --hours, --days and --minutes";
                return false;
            }
            span_given = true;
            // For example, `--days 2` gives 172800 seconds and `--minutes 90` gives 5400.
            const double unit = arg == "--days" ? 86400.0 : arg == "--hours" ? 3600.0 : 60.0;
            out.seconds = n * unit;
        } else if (arg == "--active-hours" || arg == "--session-minutes") {
            if (!value(v)) return false;
            double n = 0;
            if (!positive_number(v, n)) {
                error = arg + " needs a positive number, not '" + v + "'";
                return false;
            }
            if (arg == "--active-hours") out.active_seconds = n * 3600;
            else out.session_seconds = n * 60;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            if (!whole_number(v, out.seed)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return false;
            }
        } else if (arg == "--seeds") {
            if (!value(v)) return false;
            // The first dash splits the range, so "1-10" gives 1 and 10. "5" has no dash, "-5" has
            // an empty first half and "1-2-3" leaves "2-3" as its second half, so all three are
            // refused. "7-7" is accepted.
            const auto dash = v.find('-');
            if (dash == std::string::npos || !whole_number(v.substr(0, dash), out.seed) ||
                !whole_number(v.substr(dash + 1), out.last_seed) || out.last_seed < out.seed) {
                error = "--seeds needs a range of whole numbers such as 1-10, not '" + v + "'";
                return false;
            }
        } else if (arg == "--jobs") {
            if (!value(v)) return false;
            std::uint64_t n = 0;
            // The limits are checked on the 64-bit value, before it is narrowed to int.
            if (!whole_number(v, n) || n < 1 || n > 256) {
                error = "--jobs needs a whole number from 1 to 256, not '" + v + "'";
                return false;
            }
            out.jobs = static_cast<int>(n);
        } else if (arg == "--out") {
            if (!value(v)) return false;
            out.out_dir = v;
        } else if (arg == "--resources") {
            if (!value(v)) return false;
            out.resource_dir = v;
        } else if (arg == "--videos") {
            out.videos = true;
        } else if (arg == "--quiet") {
            out.quiet = true;
        } else {
            // The form `--hours=2` also ends up here, since a value must be an argument of its
            // own.
            error = "unknown argument '" + arg + "'";
            return false;
        }
    }
    return true;
}

}  // namespace game::sim
