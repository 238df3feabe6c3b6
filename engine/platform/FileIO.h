#pragma once
#include <string>

namespace engine {

bool file_exists(const std::string& path);
// Whole file into `out`; false if it cannot be read.
bool read_file(const std::string& path, std::string& out);
// Writes `data` so that a stop at any moment leaves either the old file or the new one:
// a temp file in the same folder, flushed to disk, renamed over the target, folder synced.
bool write_file_atomic(const std::string& path, const std::string& data, std::string* error = nullptr);
// Renames `path` aside to a free name beginning with `path` + ".corrupt"; returns the new name.
std::string move_aside(const std::string& path, const std::string& suffix = ".corrupt");
// Makes every missing folder of `dir`.
bool make_dirs(const std::string& dir);

}  // namespace engine
