#pragma once
#include <string>

#include "game/Game.h"

namespace game {

struct CommandLine {
    GameOptions game;
    bool headless = false;
    bool battery_saver = false;  // the window runs at 30 frames a second
    std::string script;  // file, or "-" for standard input
    bool help = false;
    bool version = false;
    bool verbose = false;  // information lines on standard error, not only warnings
    std::string error;     // set when the arguments could not be read
};

// GNU-style options through getopt_long: `--data-dir DIR` and `--data-dir=DIR`, bundled
// short flags. Values the game cannot represent are refused like unknown options.
CommandLine parse_command_line(int argc, char** argv);
const char* usage_text();

// Latest and earliest times the game can show as a calendar date (years 1970 to 9999).
constexpr double latest_clock = 253402300799.0;
constexpr double earliest_clock = 0.0;

}  // namespace game
