#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// One of the fourteen tables, with the names of its default and save paths on the hub.
struct TableInfo {
    std::string_view file_name;       // "planet.json"
    std::string_view default_member;  // "planet_file0"
    std::string_view save_member;     // "planet_file"
};

inline constexpr std::size_t table_count = 14;

// All fourteen tables in the order the first run copies them.
inline constexpr std::array<TableInfo, table_count> table_list{{
    {"gift.json", "gift_file0", "gift_file"},
    {"planet.json", "planet_file0", "planet_file"},
    {"mine.json", "mine_file0", "mine_file"},
    {"ore.json", "ore_file0", "ore_file"},
    {"mine_pos.json", "mine_pos_file0", "mine_pos_file"},
    {"load_mine.json", "load_mine0", "load_mine"},
    {"player_data.json", "player_data0", "player_data"},
    {"intensify.json", "intensify_file0", "intensify_file"},
    {"adventure.json", "adventure_file0", "adventure_file"},
    {"unlocking_mine.json", "unlocking_mine0", "unlocking_mine"},
    {"battle.json", "battle_file0", "battle_file"},
    {"role.json", "role_file0", "role_file"},
    {"enemy.json", "enemy_file0", "enemy_file"},
    {"adv.json", "adv_file0", "adv_file"},
}};
inline const std::array<TableInfo, table_count>& table_infos() { return table_list; }

// The place of a table in table_list by file name; table_count for none.
constexpr std::size_t table_index_of(std::string_view file_name) {
    for (std::size_t i = 0; i < table_count; ++i)
        if (table_list[i].file_name == file_name) return i;
    return table_count;
}

// A record type of one of the fourteen tables: it names its own file (`table_file`), and
// that file is in the list, so a record of no table cannot be read or staged as one.
template <class R>
concept TableRecord = requires { R::table_file; } && table_index_of(R::table_file) < table_count;

template <TableRecord R>
inline constexpr std::size_t table_index = table_index_of(R::table_file);

// A save path is the data directory's text followed directly by the file name, with no
// separator: data dir /a/b/app gives /a/b/appplanet.json.
std::string save_path_for(const std::string& data_dir, std::string_view file_name);
// The read-only default: the resource folder, a separator, the file name.
std::string default_path_for(const std::string& resource_dir, std::string_view file_name);

}  // namespace game
