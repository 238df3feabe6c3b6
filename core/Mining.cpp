#include "core/Mining.h"

#include <cmath>

#include "art/ArtSet.h"
#include "core/Currency.h"
#include "core/NumberFormat.h"
#include "core/TableCommit.h"

namespace game {

Mining::Mining(const HubServices& s)
    : photo_resource(s.art.photo_frames),
      battle_resource(s.art.battle_frames),
      gift_resource(s.art.gift_resource),
      m_services(s),
      m_store(s.log) {
    struct Member { std::string* save; std::string* def; const char* file; };
    const Member members[] = {
        {&planet_file, &planet_file0, "planet.json"},
        {&mine_file, &mine_file0, "mine.json"},
        {&ore_file, &ore_file0, "ore.json"},
        {&mine_pos_file, &mine_pos_file0, "mine_pos.json"},
        {&load_mine, &load_mine0, "load_mine.json"},
        {&player_data, &player_data0, "player_data.json"},
        {&intensify_file, &intensify_file0, "intensify.json"},
        {&adventure_file, &adventure_file0, "adventure.json"},
        {&unlocking_mine, &unlocking_mine0, "unlocking_mine.json"},
        {&battle_file, &battle_file0, "battle.json"},
        {&role_file, &role_file0, "role.json"},
        {&enemy_file, &enemy_file0, "enemy.json"},
        {&gift_file, &gift_file0, "gift.json"},
        {&adv_file, &adv_file0, "adv.json"},
    };
    for (auto& m : members) {
        *m.save = save_path_for(s.data_dir, m.file);
        *m.def = default_path_for(s.resource_dir + "/file", m.file);
    }
    m_store.set_journal_path(save_path_for(s.data_dir, "commit.journal"));
    update_mine_data.planet_id = 1;
    update_mine_data.mine_order_id = 0;
    update_mine_data.level = 1;
    update_unlocking_mine.planet_id = 1;
    update_unlocking_mine.mine_order_id = 0;
    update_unlocking_mine.left_time = 1;
}

std::string Mining::path_of(const std::string& file_name, bool default_table) const {
    return default_table ? default_path_for(m_services.resource_dir + "/file", file_name)
                         : save_path_for(m_services.data_dir, file_name);
}

PlayerRecord Mining::player() {
    auto records = m_store.read<PlayerRecord>(player_data);
    if (records.empty()) {
        log().line("player_data.json: no player record; using defaults");
        return PlayerRecord{};
    }
    return records.front();
}

bool Mining::save_player(const PlayerRecord& p) {
    auto records = m_store.read<PlayerRecord>(player_data);
    if (records.empty()) records.push_back(p);
    else records.front() = p;
    return m_store.write(player_data, records);
}

bool Mining::is_update_currency(int currency_type, int opt_type, double num) {
    TableCommit tx(m_store);
    return is_update_currency(currency_type, opt_type, num, tx) && tx.commit();
}

bool Mining::is_update_currency(int currency_type, int opt_type, double num, TableCommit& tx) {
    if (!std::isfinite(num) || num < 0) return false;
    if (opt_type != opt_add && opt_type != opt_spend) return false;
    auto records = tx.read<PlayerRecord>(player_data);
    if (records.empty()) {
        log().line("player_data.json: no player record; using defaults");
        records.emplace_back();
    }
    PlayerRecord& p = records.front();
    double* field = currency_field(p, currency_type);
    if (!field) return false;
    if (opt_type == opt_spend) {
        if (*field < num) return false;
        *field -= num;
    } else {
        *field += num;
    }
    if (!std::isfinite(*field)) return false;
    const double balance = *field;
    tx.write(player_data, records);
    tx.after_commit([this, currency_type, balance] { events.update_currency.emit(currency_type, balance); });
    return true;
}

std::string Mining::currency_unit_mapping(double num) { return game::currency_unit_mapping(num); }

std::string Mining::quality_color(int quality) {
    switch (quality) {
        case 1: return "#ffffff";
        case 2: return "#6abe30";
        case 3: return "#5fcde4";
        case 4: return "#f14af6";
        case 5: return "#ffac47";
        default: return {};
    }
}

std::string Mining::_ore_color(int mine_id, const std::string& text) {
    auto ores = m_store.read<Ore>(ore_file);
    if (mine_id < 1 || mine_id > static_cast<int>(ores.size())) return {};
    std::string c = quality_color(ores[static_cast<std::size_t>(mine_id - 1)].ore_quality);
    if (c.empty()) return {};
    return "[color=" + c + "]" + text + "[/color]";
}

std::string Mining::_currency_type(int currency_type) { return currency_name(currency_type); }

std::string Mining::_role_type(int role_type_id) {
    if (role_type_id == 0) return "近程";
    if (role_type_id == 1) return "远程";
    return {};
}

}  // namespace game
