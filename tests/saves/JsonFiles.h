#pragma once
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/FileIO.h"

namespace game::testing {

// A table file as it is on disk, or a discarded value when it does not parse.
inline nlohmann::json read_json(const std::string& path) {
    std::string text;
    engine::read_file(path, text);
    return nlohmann::json::parse(text, nullptr, false);
}

inline void write_json(const std::string& path, const nlohmann::json& doc) {
    std::ofstream(path, std::ios::binary) << doc.dump();
}

}  // namespace game::testing
