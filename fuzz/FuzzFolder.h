#pragma once
// A folder of the fuzz run's own under the system's temp dir, made at first use. libFuzzer
// ends a timed run without the exit handlers, so a run leaves its small folder behind.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stdlib.h>

inline const std::filesystem::path& fuzz_folder() {
    static const std::filesystem::path dir = [] {
        std::string name = (std::filesystem::temp_directory_path() / "starhive-fuzz-XXXXXX").string();
        if (!mkdtemp(name.data())) std::abort();
        return std::filesystem::path(name);
    }();
    return dir;
}
