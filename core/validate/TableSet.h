#pragma once
#include <string>
#include <vector>

#include "core/records/Adv.h"
#include "core/records/Adventure.h"
#include "core/records/Battle.h"
#include "core/records/Enemy.h"
#include "core/records/Gift.h"
#include "core/records/Intensify.h"
#include "core/records/LoadMine.h"
#include "core/records/MineKind.h"
#include "core/records/MinePos.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "core/records/Role.h"
#include "core/records/UnlockingMine.h"
#include "engine/platform/Log.h"
#include "core/validate/Finding.h"

namespace game {

// All fourteen tables as typed records, with what went wrong while reading them.
struct TableSet {
    std::vector<Planet> planets;
    std::vector<MineKind> mines;
    std::vector<Ore> ores;
    std::vector<MinePos> mine_positions;
    std::vector<LoadMine> built_mines;
    std::vector<PlayerRecord> players;
    std::vector<Intensify> buffs;
    std::vector<Adventure> events;
    std::vector<UnlockingMine> builds;
    std::vector<Battle> battles;
    std::vector<Role> roles;
    std::vector<Enemy> enemies;
    std::vector<Gift> prizes;
    std::vector<Adv> offers;
    // Missing files, text that is not a table, fields missing or of the wrong kind, and
    // keys the game does not know.
    std::vector<Finding> read_findings;

    // Calls f with each table's records, so that what is done to every table is written once.
    template <class F>
    void for_each_table(F&& f) {
        f(planets), f(mines), f(ores), f(mine_positions), f(built_mines), f(players), f(buffs);
        f(events), f(builds), f(battles), f(roles), f(enemies), f(prizes), f(offers);
    }
    template <class F>
    void for_each_table(F&& f) const {
        const_cast<TableSet*>(this)->for_each_table([&](const auto& records) { f(records); });
    }
};

// Reads FOLDER/<file> for every table, such as the shipped file/ folder.
TableSet load_tables_from_folder(const std::string& folder, engine::Log& log);
// Reads the save tables of a data directory by the save-path rule (DATA_DIR + file name).
TableSet load_tables_from_saves(const std::string& data_dir, engine::Log& log);

// Reads the table text of one file into the set; `text` null means the file is missing.
void read_table_text(TableSet& set, const std::string& file_name, const std::string* text, engine::Log& log);

}  // namespace game
