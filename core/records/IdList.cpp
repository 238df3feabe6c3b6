/*
 * Cuts a text at its commas and parses each piece on its own, so a bad piece leaves a gap and the
 * others keep their positions.
 */
#include "core/records/IdList.h"

#include <cctype>

namespace game {

namespace {

std::optional<int> parse_id(const std::string& part) {
    std::size_t begin = 0;
    std::size_t end = part.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(part[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(part[end - 1]))) --end;
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow.
    if (begin == end || end - begin > 9) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(part[i]))) {
            return std::nullopt;
        }
        value = value * 10 + (part[i] - '0');
    }
    return value;
}

}  // namespace

std::vector<std::optional<int>> split_id_list(const std::string& text) {
    std::vector<std::optional<int>> ids;
    // Without this check a blank text would come back as one nullopt entry.
    if (text.find_first_not_of(" \t\r\n\f\v") == std::string::npos) {
        return ids;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // The piece after the last comma counts too: "3,,5" gives 3, nullopt, 5, and "3," gives 3,
        // nullopt.
        ids.push_back(parse_id(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) {
            return ids;
        }
        start = comma + 1;
    }
}

}  // namespace game
