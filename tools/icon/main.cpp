// Paints the emblem at each size given and writes the PNGs the desktop wants:
//   starhive_icon OUT_DIR 48 128 256 512   ->  OUT_DIR/<n>x<n>/apps/starhive.png
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "art/Emblem.h"
#include "engine/gfx/Png.h"

// Sizes are handled in the order given, and the first bad one ends the run, so icons already
// written stay. The exit status is 2 for bad arguments and 1 when a PNG could not be saved.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: starhive_icon OUT_DIR SIZE...\n");
        return 2;
    }
    const std::string out = argv[1];
    for (int i = 2; i < argc; ++i) {
        // Text that does not start with a number reads as 0, which the range check below turns
        // away.
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "starhive_icon: size %s is not between 16 and 1024\n", argv[i]);
            return 2;
        }
        const std::string dir = out + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        // Folders that already exist are no error, so the tool can be run again over its own
        // output.
        std::filesystem::create_directories(dir);
        std::string error;
        if (!engine::save_png(game::paint_emblem(size), dir + "/starhive.png", error)) {
            std::fprintf(stderr, "starhive_icon: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
