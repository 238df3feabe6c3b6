// A save written before the planets, events and stars had looks of their own keeps the
// numbers and names of that version: at load they follow the shipped tables, once, with one
// line per table, and everything the player earned stays as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "core/SaveSeeding.h"
#include "engine/platform/FileIO.h"
#include "engine/ui/TextureRect.h"
#include "saves/JsonFiles.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using nlohmann::json;

using testing::read_json;
using testing::write_json;

// A field as the earlier version wrote it, and one the player earned in that record.
struct OldLook {
    const char* file;
    int record;
    const char* field;
    json old_value;
    const char* earned;
    json earned_value;
};

class OldLooksTest : public testing::GameFixture {
protected:
    int lines_naming(const std::string& file) const {
        int n = 0;
        for (const auto& l : log_lines()) n += l.find(save_path(file)) != std::string::npos && l.find("earlier version") != std::string::npos;
        return n;
    }
};

TEST_F(OldLooksTest, AnEarlierSavesGroundsIconsAndStarNamesFollowTheShippedTablesOnce) {
    const std::vector<OldLook> looks = {
        // Grounds were one per grade, events' icons repeated every twelve, stars had four names.
        {"planet.json", 7, "background_texture", "planet_bg2", "is_unlock", 1},
        {"planet.json", 2, "background_texture", "planet_bg1", "income", 120},
        {"adventure.json", 14, "adventure_icon", 2, "is_done", 1},
        {"battle.json", 5, "battle_name", "螳臂座·哨站", "is_done", 1},
    };
    boot_to_main_scene();
    game.reset();
    for (const OldLook& l : looks) {
        json save = read_json(save_path(l.file));
        json& record = save["data"][static_cast<std::size_t>(l.record)];
        record[l.field] = l.old_value;
        record[l.earned] = l.earned_value;
        write_json(save_path(l.file), save);
    }
    // Won in table order, so the old battle table stays a sound one.
    json battles = read_json(save_path("battle.json"));
    for (int i = 0; i < 5; ++i) battles["data"][static_cast<std::size_t>(i)]["is_done"] = 1;
    write_json(save_path("battle.json"), battles);

    make_game();
    ASSERT_TRUE(game->boot());
    clear_records();
    seed_save_tables({game->hub().tables, game->hub().backups, game->hub().log()});  // as the login screen does before the main scene
    for (const OldLook& l : looks) {
        SCOPED_TRACE(std::string(l.file) + " " + l.field);
        const json shipped = read_json(resource_dir() + "/file/" + l.file)["data"][static_cast<std::size_t>(l.record)];
        const json now = read_json(save_path(l.file))["data"][static_cast<std::size_t>(l.record)];
        ASSERT_NE(shipped[l.field], l.old_value);
        EXPECT_EQ(now[l.field], shipped[l.field]);
        EXPECT_EQ(now[l.earned], l.earned_value) << "what the player earned stays";
        EXPECT_EQ(lines_naming(l.file), 1) << "one line names the table";
    }

    // Once: the next start finds nothing to bring over and says nothing.
    const json planets = read_json(save_path("planet.json"));
    game.reset();
    make_game();
    ASSERT_TRUE(game->boot());
    clear_records();
    seed_save_tables({game->hub().tables, game->hub().backups, game->hub().log()});
    for (const OldLook& l : looks) EXPECT_EQ(lines_naming(l.file), 0) << l.file;
    EXPECT_EQ(read_json(save_path("planet.json")), planets);
}

TEST_F(OldLooksTest, AnOldPlayersPlanetShowsTheGroundOfItsOwnKind) {
    boot_to_main_scene();
    game.reset();
    // The home planet saved with a ground that is now another kind's.
    json save = read_json(save_path("planet.json"));
    const std::string own = save["data"][0]["background_texture"];
    save["data"][0]["background_texture"] = "planet_bg3";
    write_json(save_path("planet.json"), save);
    boot_to_main_scene();
    auto* ground = find_as<engine::TextureRect>("PlanetView1/Background");
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(ground->texture, nullptr);
    EXPECT_EQ(ground->texture, game->hub().art().backgrounds.frame(own, 0));
    EXPECT_NE(ground->texture, game->hub().art().backgrounds.frame("planet_bg3", 0));
}

}  // namespace
}  // namespace game
