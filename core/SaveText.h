#pragma once
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

// A whole save as one line of text a player can carry: a version tag, the tables compressed
// and base64-encoded, and a checksum of the compressed bytes, so a damaged paste is caught.
struct SaveBundle {
    std::map<std::string, std::string> tables;  // file name -> the table's JSON text
};

// How hard to pack: the smallest text for a player to carry, or a quick pack for the
// snapshots written during play (a few percent longer at a quarter of the work).
enum class Packing { smallest, quick };
std::string encode_save_text(const SaveBundle& bundle, Packing packing = Packing::smallest);

struct SaveTextResult {
    std::optional<SaveBundle> bundle;
    std::string error;  // why it was refused, for the player; empty when accepted
};
// Checks the tag, the checksum and the contents; refuses anything else with a reason.
SaveTextResult decode_save_text(const std::string& text);

}  // namespace game
