#pragma once
#include <string>
#include <vector>

namespace engine {

// The folders the system keeps programs' shared data in, most preferred first
// (XDG_DATA_HOME, then XDG_DATA_DIRS); none where the system has no such folders.
std::vector<std::string> system_data_dirs();

}  // namespace engine
