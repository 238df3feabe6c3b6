// starhive_validate [--dir FOLDER] [--saves DATA_DIR]
// Checks the default tables of FOLDER (file/ by default) or a player's save tables, prints
// one finding per line and exits with 1 when there is any.
#include <iostream>
#include <string>

#include "engine/platform/Log.h"
#include "core/validate/Validate.h"

int main(int argc, char** argv) {
    std::string folder = "file";
    std::string saves;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--dir" || arg == "--saves") && i + 1 < argc) {
            (arg == "--dir" ? folder : saves) = argv[++i];
        } else {
            std::cerr << "usage: starhive_validate [--dir FOLDER_WITH_TABLES] [--saves DATA_DIR]\n";
            return 2;
        }
    }
    engine::Log quiet;
    quiet.set_echo_to_stderr(false);
    const game::TableSet set =
        saves.empty() ? game::load_tables_from_folder(folder, quiet) : game::load_tables_from_saves(saves, quiet);
    const auto findings = game::validate_tables(set);
    for (const game::Finding& finding : findings) {
        std::cout << game::describe(finding) << "\n";
    }
    if (findings.empty()) {
        std::cout << "no findings\n";
    }
    return findings.empty() ? 0 : 1;
}
