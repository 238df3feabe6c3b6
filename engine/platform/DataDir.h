#pragma once
#include <string>

namespace engine {

// The folder that holds the saves of a data directory given as the platform reports it:
// saves are the directory's path followed directly by a file name, so "/x/d" keeps them
// in "/x" and "/x/d/" in "/x/d".
std::string save_folder_of(const std::string& data_dir);

// Makes the save folder (and its missing parents) and checks that it can be written.
// False with a one-line reason naming the folder otherwise.
bool prepare_data_dir(const std::string& data_dir, std::string& error);

}  // namespace engine
