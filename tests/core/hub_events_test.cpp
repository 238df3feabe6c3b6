/*
 * Checks the registry that lets events be raised by name with JSON arguments as well as emitted
 * from code. A raise by name is converted to the event's own argument types and either reaches the
 * typed listeners or returns false. In the other direction an observer receives each raise as a
 * name and arguments that it can encode to JSON later. Further tests hold the list of names, the
 * lifetime of a registered event and the notes in the event headers to the same rules.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/BattleEvents.h"
#include "core/records/Adv.h"
#include "core/records/Planet.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class HubEventsTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        make_game();
    }
};

TEST_F(HubEventsTest, RaisedByNameWithTypedArguments) {
    engine::Node owner;
    std::vector<std::pair<int, double>> heard;
    game->hub().events.update_currency.connect(owner.life(), [&](int id, double sum) { heard.push_back({id, sum}); });
    ArgContext ctx{&game->tree().root(), &game->log()};
    std::string error;
    EXPECT_TRUE(game->hub().registry.emit("update_currency", {3, 12.5}, ctx, error)) << error;
    // A missing argument, text in place of a number and an unknown name must each be reported by a
    // false result.
    EXPECT_FALSE(game->hub().registry.emit("update_currency", {3}, ctx, error));
    EXPECT_FALSE(game->hub().registry.emit("update_currency", {"x", 1}, ctx, error));
    EXPECT_FALSE(game->hub().registry.emit("no_such_event", {}, ctx, error));
    // A whole-number argument beyond int is refused, not wrapped into some other id.
    EXPECT_FALSE(game->hub().registry.emit("update_currency", {1e20, 1}, ctx, error));
    EXPECT_FALSE(game->hub().registry.emit("update_currency", {-3e9, 1}, ctx, error));
    // Only the first raise may arrive; a refused one must not call the listener with partly
    // converted arguments.
    EXPECT_EQ(heard, (std::vector<std::pair<int, double>>{{3, 12.5}}));
}

TEST_F(HubEventsTest, RecordArgumentsArriveAsRecords) {
    engine::Node owner;
    int planet_id = 0;
    std::string name;
    game->hub().events.get_planet_index.connect(owner.life(), [&](const Planet& p) {
        planet_id = p.planet_id;
        name = p.planet_name;
    });
    ArgContext ctx{&game->tree().root(), &game->log()};
    std::string error;
    // Only two of the record's fields are given, so a raise by name may leave the others out. The
    // record is wrapped in an array below because the arguments form a list with one entry per
    // parameter.
    nlohmann::json planet = {{"planet_id", 4}, {"planet_name", "灰烬"}};
    ASSERT_TRUE(game->hub().registry.emit("get_planet_index", nlohmann::json::array({planet}), ctx, error)) << error;
    EXPECT_EQ(planet_id, 4);
    EXPECT_EQ(name, "灰烬");
}

// An observer encodes a raise's arguments when it likes: they read as they were at the
// raise, a record changed or a node freed since notwithstanding.
TEST_F(HubEventsTest, ArgumentsEncodedLaterReadAsRaised) {
    std::vector<std::pair<std::string, RaisedArgs>> raised;
    // Keeps the arguments unencoded. Encoding them here would pass even if they still referred to
    // the live record or node.
    game->hub().registry.set_observer([&](const std::string& name, const RaisedArgs& args) { raised.emplace_back(name, args); });
    Planet planet;
    planet.planet_id = 4;
    planet.planet_name = "first";
    game->hub().events.get_planet_index.emit(planet);
    planet.planet_name = "changed";
    auto* fighter = game->tree().root().add<engine::Node>("Fighter1");
    // The fighter is still in the tree at this point, so its path has to be taken at the raise;
    // once it is removed below, root/Fighter1 could no longer be worked out.
    game->battle_events().hit.emit(engine::NodeRef(fighter), 2.5);
    game->battle_events().battle_dead.emit(engine::NodeRef());
    game->tree().root().remove_child(fighter);

    ASSERT_EQ(raised.size(), 3u);
    const nlohmann::json record = encode_args(raised[0].second);
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0]["planet_name"], "first");
    EXPECT_EQ(encode_args(raised[1].second), nlohmann::json::parse(R"(["root/Fighter1", 2.5])"));
    // An empty node reference keeps its place in the list as null, so the argument count stays
    // right.
    EXPECT_EQ(encode_args(raised[2].second), nlohmann::json::parse("[null]"));
}

TEST_F(HubEventsTest, EveryEventOfTheGameIsRegistered) {
    // Renaming or dropping one of these events fails here. An added event goes unnoticed until its
    // name joins the list.
    for (const char* name :
         {"get_planet_index", "get_mine_index", "get_ore_value", "update_currency", "open_explore",
          "close_explore", "open_battle", "close_battle", "open_gift", "close_gift", "open_achieve", "enter_shop",
          "close_battle_settings", "alter_mineral_order", "harvest", "on_click_harvest", "show_output_tip",
          "avg_time_output", "unlock_mine", "queue_mineral", "update_task_list", "add_explore_point",
          "send_reward_msg", "play_star_dust", "toast", "show_gift_reward_desc", "hide_gift_reward_desc", "drag",
          "stop_drag", "single_reward_play_end", "unseen_prize", "check_role_desc", "update_role_state", "start_battle",
          "end_battle", "after_end_battle", "hit", "battle_dead", "track_body", "spawner_bullet", "worm_born",
          "born_play_end", "exit_game"})
        EXPECT_TRUE(game->hub().registry.has(name)) << name;
}

// An event set that goes before the registry (the campaign's, beside the hub) takes its
// names along: raising one by name then fails plainly instead of reaching a freed event.
TEST_F(HubEventsTest, AnEventGoneFromItsRegistryCannotBeRaisedByName) {
    EventRegistry registry;
    ArgContext ctx{&game->tree().root(), &game->log()};
    std::string error;
    engine::Node owner;
    {
        // Declared inside the scope, after the registry, so the event is destroyed first while the
        // registry and the listener's owner live on.
        HubEvent<int> short_lived{registry, "short_lived"};
        short_lived.connect(owner.life(), [](int) {});
        EXPECT_EQ(registry.listener_count(), 1u);
        EXPECT_TRUE(registry.emit("short_lived", {1}, ctx, error)) << error;
    }
    EXPECT_FALSE(registry.has("short_lived"));
    EXPECT_EQ(registry.listener_count(), 0u);
    EXPECT_FALSE(registry.emit("short_lived", {1}, ctx, error));
    EXPECT_TRUE(game->hub().registry.has("hit")) << "the game's battle events stay named for its whole run";
}

// Each event says just above it who raises it and who hears it ("raisers -> hearers"), so
// a newcomer finds both ends without a search; an event added without one fails here.
TEST(HubEventsDeclared, EachEventNamesWhoRaisesAndWhoHearsIt) {
    for (const char* header : {"core/HubEvents.h", "battle/BattleEvents.h"}) {
        // Reads the headers from the source tree at run time, so the sources must be present where
        // the test runs.
        std::ifstream in(std::string(STARHIVE_SOURCE_DIR) + "/" + header);
        ASSERT_TRUE(in) << header;
        std::string line, comment;
        int events = 0;
        while (std::getline(in, line)) {
            const auto first = line.find_first_not_of(' ');
            if (first == std::string::npos) continue;
            // Comment lines pile up until a line of code uses them, so the arrow may stand on any
            // line of the block. Blank lines are skipped above without clearing it.
            if (line.compare(first, 2, "//") == 0) {
                comment += line;
                continue;
            }
            // Only a line that starts with this text counts as an event; a declaration with
            // anything in front of it is not checked.
            if (line.compare(first, 9, "HubEvent<") == 0) {
                ++events;
                EXPECT_NE(comment.find("->"), std::string::npos) << header << ": " << line;
            }
            // Any line of code ends the block, so two events cannot share one comment: the second
            // would find it empty and fail.
            comment.clear();
        }
        // Without this the test would pass with nothing checked if the declarations changed their
        // form.
        EXPECT_GT(events, 0) << header;
    }
}

TEST_F(HubEventsTest, SavePathsAppendTheFileNameToTheDataDirectory) {
    // The data directory is used as a plain prefix, with no separator added, unlike the shipped
    // path below.
    EXPECT_EQ(game->hub().tables.path<Adv>(), data_dir() + "adv.json");
    EXPECT_EQ(game->hub().paths.save<Planet>(), data_dir() + "planet.json");
    EXPECT_EQ(game->hub().paths.shipped<Planet>(), resource_dir() + "/file/planet.json");
}

}  // namespace
}  // namespace game
