#pragma once
#include <string>
#include <vector>

#include "engine/gfx/Atlas.h"

namespace game::test {

// Lays out strips as rows of frames over a checkerboard (so transparency shows) and writes
// the sheet as PNG. Returns false when the file cannot be written.
bool write_contact_sheet(const engine::Atlas& atlas, const std::vector<std::string>& strips,
                         const std::string& path, int cell = 96, int per_row = 12);
bool write_png(const engine::Image& img, const std::string& path);

}  // namespace game::test
