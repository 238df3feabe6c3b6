#pragma once
#include <cstdint>
#include <string>

namespace game::sim {

// What one simulated run plays and where it writes its report.
struct SimOptions {
    double seconds = 3600;              // game time to play, offline stretches included
    std::uint64_t seed = 1;
    std::uint64_t last_seed = 0;        // above `seed`: one run per seed from `seed` to it
    std::string out_dir = "sim-out";
    bool videos = false;                // the player watches every rewarded video offered
    std::string resource_dir;           // empty: the folder holding file/ beside the binary
    double start_time = 1798675200.0;   // 2027-01-01 00:00:00 UTC
    bool quiet = false;                 // no progress lines on standard error
    int jobs = 1;                       // seeds played at once, each in a process of its own
    // After the first hours of play the player only looks in now and then: a short session
    // each time the offline income has reached its cap.
    double active_seconds = 4 * 3600;
    double session_seconds = 3 * 60;
};

// Reads `--hours H | --days D | --minutes M`, `--seed N` or `--seeds A-B`, `--out DIR`, `--videos`,
// `--resources DIR`, `--quiet`, `--active-hours H`, `--session-minutes M`, `--jobs N`. False, with the reason in `error`, on anything else.
bool parse_sim_options(int argc, const char* const* argv, SimOptions& out, std::string& error);
std::string sim_usage();

}  // namespace game::sim
