#include "engine/platform/SystemDataDirs.h"

namespace engine {

// The page preloads the game's data next to the program; there is no system folder to try.
std::vector<std::string> system_data_dirs() { return {}; }

}  // namespace engine
