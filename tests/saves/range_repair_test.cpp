// Numbers outside what they can mean (a negative ore value, price or count) are refused when
// the game starts: the default record's value takes their place, one line names the table,
// and the damaged file is kept aside.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "core/SaveSeeding.h"
#include "core/records/Ore.h"
#include "engine/platform/FileIO.h"
#include "mining/PlanetView.h"
#include "saves/JsonFiles.h"
#include "support/GameFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using testing::read_json;
using testing::write_json;

// One damaged number: the table's file, the record's place in its "data" array counted from zero,
// the field, and the value put there before the start.
struct OutOfRangeCase {
    const char* file;
    int record;
    const char* field;
    json value;
};

class RangeRepairTest : public testing::GameFixture {};

TEST_F(RangeRepairTest, ANumberOutsideItsMeaningIsReplacedByTheDefaultsValueAtStart) {
    // Both ends of the ranges are tried: values below zero, zero where a field has to be above it
    // (output_time, level1_time), and values past the top (ore_quality 9, rate_num 500).
    const std::vector<OutOfRangeCase> cases = {
        {"ore.json", 0, "ore_base_value", -1},
        {"ore.json", 3, "ore_quality", 9},
        {"planet.json", 0, "income", -50},
        {"player_data.json", 0, "star_coin", -100},
        {"player_data.json", 0, "unlock_planet_limit", 0},
        {"mine.json", 0, "level3_condition", -5},
        {"mine.json", 1, "level1_time", 0},
        {"load_mine.json", 0, "level", 25},
        {"intensify.json", 2, "intensify_unlock_level", -1},
        {"gift.json", 1, "rate_num", 500},
        {"adv.json", 0, "use_counts", -2},
        {"role.json", 0, "role_quality", 0},
        {"battle.json", 0, "base_flood", -10},
        {"enemy.json", 0, "output_time", 0},
        {"adventure.json", 0, "reward_type_1", 99},
        {"mine_pos.json", 0, "pos_x", 5000},
    };
    boot_to_main_scene();
    // The tables are edited on disk with no game running; each case then starts a game of its own
    // and ends it again before the next edit.
    game.reset();
    for (const OutOfRangeCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.field);
        const json defaults = read_json(resource_dir() + "/file/" + c.file);
        const json& wanted = defaults["data"][static_cast<std::size_t>(c.record)][c.field];
        json save = read_json(save_path(c.file));
        // The copy is taken before the damage and later compared with the whole repaired file.
        // Both checks can hold only because the fresh save already has the default in this field.
        const json before = save;
        save["data"][static_cast<std::size_t>(c.record)][c.field] = c.value;
        write_json(save_path(c.file), save);

        make_game();
        ASSERT_TRUE(game->boot());
        // What the boot logged is dropped, so the count below covers the seeding alone.
        clear_records();
        seed_save_tables({game->hub().tables, game->hub().backups, game->hub().log()});  // as the login screen does before the main scene
        // Each comparison adds 0 or 1: a line counts when it has both the table's path and the
        // words "out of range".
        int naming = 0;
        for (const auto& l : log_lines())
            naming += l.find(save_path(c.file)) != std::string::npos && l.find("out of range") != std::string::npos;
        EXPECT_EQ(naming, 1) << "one line names the table";
        const json repaired = read_json(save_path(c.file));
        EXPECT_EQ(repaired["data"][static_cast<std::size_t>(c.record)][c.field], wanted);
        EXPECT_EQ(repaired, before) << "nothing else changes";
        // The damaged copy is looked for in the table's own folder by part of its name, such as
        // "ore.json.corrupt", so an ending after that is accepted.
        bool aside = false;
        for (const auto& e : fs::directory_iterator(fs::path(save_path(c.file)).parent_path()))
            aside = aside || e.path().filename().string().find(std::string(c.file) + ".corrupt") != std::string::npos;
        EXPECT_TRUE(aside);
        game.reset();
    }
}

// Here a whole table is bad at once. Every numeric field of every ore becomes -1, text fields are
// left alone, and a minute of play then shows whether the harvest is still counted from repaired
// values.
TEST_F(RangeRepairTest, EveryOreNumberAtMinusOneNeverMakesTheHarvestPoolNegative) {
    boot_to_main_scene();
    game.reset();
    json ores = read_json(save_path("ore.json"));
    for (json& ore : ores["data"])
        for (auto it = ore.begin(); it != ore.end(); ++it)
            if (it->is_number()) *it = -1;
    write_json(save_path("ore.json"), ores);

    boot_to_main_scene();
    advance(60);
    const auto* view = find_as<PlanetView>("PlanetView1");
    ASSERT_NE(view, nullptr);
    EXPECT_GT(view->pool(), 0) << "the first mine earned at its default ore value";
    for (const Ore& ore : table<Ore>()) EXPECT_GT(ore.ore_base_value, 0);
}

}  // namespace
}  // namespace game
