#pragma once
#include <string>

#include "game/Game.h"

namespace game {

struct CommandLine {
    GameOptions game;
    bool headless = false;
    std::string script;  // file, or "-" for standard input
    bool help = false;
    bool version = false;
    std::string error;  // set when the arguments could not be read
};

CommandLine parse_command_line(int argc, char** argv);
const char* usage_text();

}  // namespace game
