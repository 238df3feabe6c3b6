#include "core/records/TableInfo.h"

namespace game {

const std::array<TableInfo, 14>& table_infos() {
    static const std::array<TableInfo, 14> infos{{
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
    return infos;
}

std::string save_path_for(const std::string& data_dir, std::string_view file_name) {
    return data_dir + std::string(file_name);
}

std::string default_path_for(const std::string& resource_dir, std::string_view file_name) {
    if (resource_dir.empty()) {
        return std::string(file_name);
    }
    const char last = resource_dir.back();
    if (last == '/' || last == '\\') {
        return resource_dir + std::string(file_name);
    }
    return resource_dir + "/" + std::string(file_name);
}

}  // namespace game
