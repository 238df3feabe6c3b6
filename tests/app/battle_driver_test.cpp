/*
 * Plays battles in the real binary through scripts and checks the answers afterwards. A whole
 * script is composed first and run in one go, so a test cannot react to an answer midway; it asks
 * for the state at chosen points and judges it at the end. Both tests log in, close the guide and
 * install a role table before entering the battle area. Answers are found by their command's
 * position in the script.
 */
#include <fstream>

#include "DriverRun.h"

namespace game {
namespace {

using nlohmann::json;

// Starts from the game's own role file so that the other roles and fields stay as shipped, and
// changes only the first two. Their times lie 1 and 2 seconds after the 1798675200 that
// `DriverRun` passes as the clock, so the two values must move with it.
json deployed_roles() {
    std::ifstream in(std::string(STARHIVE_SOURCE_DIR) + "/file/role.json");
    json roles = json::parse(in)["data"];
    roles[0]["state"] = 3;
    roles[0]["go_time"] = 1798675201;
    roles[1]["state"] = 3;
    roles[1]["go_time"] = 1798675202;
    return roles;
}

// A script follows a fight: into the battle from the menu and the star map, the squad's
// fighters on the field with their state, health and target, the victory and the claim.
TEST(BattleDriver, AScriptFollowsAFightFromTheMenuToTheClaim) {
    DriverRun d;
    // The numbers in the trailing comments are answer indices counted from 0; a command inserted
    // above them shifts every later index used below. The braces after "args" become a JSON array,
    // not an object, because their elements are not pairs.
    d.run({
        {{"cmd", "press"}, {"path", "LoginButton"}},
        {{"cmd", "advance"}, {"seconds", 2.5}},
        {{"cmd", "press"}, {"path", "NewGuide/CloseGuideButton"}},
        {{"cmd", "set_table"}, {"name", "role"}, {"data", deployed_roles()}},
        {{"cmd", "press"}, {"path", "ButtonUI/EnterBattle"}},
        {{"cmd", "advance"}, {"seconds", 0.5}},
        {{"cmd", "press"}, {"path", "InvadeButton"}},
        {{"cmd", "advance"}, {"seconds", 0.5}},
        {{"cmd", "get"}, {"path", "BattleScreen"}},                // 8
        {{"cmd", "get"}, {"path", "BattleScreen/SelectSlot1/SelectNum"}},
        {{"cmd", "press"}, {"path", "StartBattleButton"}},
        {{"cmd", "advance"}, {"seconds", 6}},
        {{"cmd", "tree"}, {"path", "BattleScreen/ItemGroup"}, {"depth", 1}},  // 12
        {{"cmd", "get"}, {"path", "BattleScreen/Fighter1"}},
        {{"cmd", "emit"}, {"event", "hit"}, {"args", {"BattleScreen/Base", 1e9}}},
        {{"cmd", "advance"}, {"seconds", 0.5}},
        {{"cmd", "get"}, {"path", "BattleScreen"}},                // 16
        {{"cmd", "press"}, {"path", "SingleRewardButton"}},
        {{"cmd", "advance"}, {"seconds", 0.5}},
        {{"cmd", "table"}, {"name", "battle"}},                    // 19
        {{"cmd", "get"}, {"path", "BattleScreen"}},
    });
    ASSERT_EQ(d.answers.size(), 21u);
    // Every path in this script must exist when it is asked for, so one failed command fails the
    // test and prints its answer.
    for (const json& a : d.answers) EXPECT_TRUE(a["ok"]) << a.dump();
    EXPECT_EQ(d.answers[8]["node"]["state"], 0);
    EXPECT_EQ(d.answers[8]["node"]["battle_id"], 0);
    EXPECT_EQ(d.answers[9]["node"]["text"], "5/5");
    std::string fighter;
    // Takes the first child of type `Fighter`, wherever it stands among the others. Its name only
    // has to be present; the detailed checks use the fixed path `Fighter1`.
    for (const json& c : d.answers[12]["tree"]["children"])
        if (c["type"] == "Fighter" && fighter.empty()) fighter = c["name"];
    ASSERT_FALSE(fighter.empty()) << d.answers[12].dump();

    const json& actor = d.answers[13]["node"];
    EXPECT_EQ(actor["type"], "Fighter");
    // After six seconds of fighting the exact state is left open, and any from 1 to 3 passes. For
    // the target only the field's presence is checked.
    EXPECT_GE(actor["state"].get<int>(), 1);
    EXPECT_LE(actor["state"].get<int>(), 3);
    EXPECT_GT(actor["health"].get<double>(), 0);
    EXPECT_TRUE(actor.contains("target"));
    EXPECT_EQ(d.answers[16]["node"]["state"], 2) << "won";
    // The claim shows in two places: the first battle record is marked done, and the screen moves
    // from battle 0 to battle 1.
    EXPECT_EQ(d.answers[19]["data"][0]["is_done"], 1);
    EXPECT_EQ(d.answers[20]["node"]["battle_id"], 1);
}

// Escape through the battle area: each screen closes as its close control would, the fight
// itself has nothing to close, and the end cards go on as their claim or continue.
TEST(BattleDriver, BackRequestsCloseTheBattleScreensOneByOne) {
    std::vector<json> script;
    // Returns the command's index, which is also the index of its answer, so the checks below can
    // use names and commands can be inserted freely.
    auto add = [&](json c) {
        script.push_back(std::move(c));
        return script.size() - 1;
    };
    // The half second after the notice gives the screen time to close before the next `get` looks
    // at it.
    auto back = [&] {
        add({{"cmd", "notice"}, {"kind", "back"}});
        add({{"cmd", "advance"}, {"seconds", 0.5}});
    };
    auto get = [&](const char* path) { return add({{"cmd", "get"}, {"path", path}}); };
    add({{"cmd", "press"}, {"path", "LoginButton"}});
    add({{"cmd", "advance"}, {"seconds", 2.5}});
    add({{"cmd", "press"}, {"path", "NewGuide/CloseGuideButton"}});
    add({{"cmd", "set_table"}, {"name", "role"}, {"data", deployed_roles()}});
    add({{"cmd", "press"}, {"path", "ButtonUI/EnterBattle"}});
    add({{"cmd", "advance"}, {"seconds", 0.5}});
    add({{"cmd", "press"}, {"path", "StarMap/SignGroup/2"}});
    const auto card_open = get("StarMap/RewardDialog");
    back();
    const auto card_closed = get("StarMap/RewardDialog");
    // With the card gone, the same request now reaches the star map itself.
    back();
    const auto map_left = get("StarMap");
    add({{"cmd", "press"}, {"path", "ButtonUI/EnterBattle"}});
    add({{"cmd", "advance"}, {"seconds", 0.5}});
    add({{"cmd", "press"}, {"path", "InvadeButton"}});
    add({{"cmd", "advance"}, {"seconds", 0.5}});
    add({{"cmd", "press"}, {"path", "BattleSettingButton"}});
    add({{"cmd", "advance"}, {"seconds", 0.5}});
    const auto setup_open = get("BattleSettings");
    back();
    const auto setup_closed = get("BattleSettings");
    add({{"cmd", "press"}, {"path", "StartBattleButton"}});
    add({{"cmd", "advance"}, {"seconds", 1}});
    // Sent one second into the fight, where it must change nothing: the next `get` still expects
    // state 1.
    back();
    const auto fighting = get("BattleScreen");
    add({{"cmd", "press"}, {"path", "RevokeButton"}});
    add({{"cmd", "advance"}, {"seconds", 0.5}});
    back();
    const auto after_defeat = get("BattleScreen");
    // The defeat left battle 0 in place, so this starts the same battle again, this time to win
    // it.
    add({{"cmd", "press"}, {"path", "StartBattleButton"}});
    add({{"cmd", "advance"}, {"seconds", 1}});
    // A hit of 1e9 on the base ends the fight at once instead of waiting for the squad to win it.
    add({{"cmd", "emit"}, {"event", "hit"}, {"args", {"BattleScreen/Base", 1e9}}});
    add({{"cmd", "advance"}, {"seconds", 0.5}});
    const auto won = get("BattleScreen");
    back();
    const auto after_victory = get("BattleScreen");
    // The screen is back in state 0 after the claim, so this request leaves the battle; both
    // screens are then queried to see which one remains.
    back();
    const auto star_map_again = get("StarMap");
    const auto battle_left = get("BattleScreen");

    DriverRun d;
    d.run(script);
    // Stops here on a short run, before any index reaches past the end of `answers`.
    ASSERT_EQ(d.answers.size(), script.size());
    auto node = [&](std::size_t i) { return d.answers[i]["node"]; };
    EXPECT_TRUE(node(card_open)["visible"]);
    // The closed card can still be found and is only hidden, so `visible` is tested. The star map
    // and the squad setup can no longer be found once left, so their checks expect the `get`
    // itself to fail.
    EXPECT_FALSE(node(card_closed)["visible"]) << "the reward card closes, the star map stays";
    EXPECT_FALSE(d.answers[map_left]["ok"]) << "then the star map returns to the mines";
    EXPECT_TRUE(d.answers[setup_open]["ok"]);
    EXPECT_FALSE(d.answers[setup_closed]["ok"]) << "the squad setup returns to the battle";
    EXPECT_EQ(node(fighting)["state"], 1) << "a fight goes on";
    EXPECT_EQ(node(after_defeat)["state"], 0) << "the defeat card continues";
    EXPECT_EQ(node(after_defeat)["battle_id"], 0);
    EXPECT_EQ(node(won)["state"], 2);
    EXPECT_EQ(node(after_victory)["state"], 0) << "the victory card claims";
    // Both end cards lead back to state 0, so the battle number tells them apart: 0 after the
    // defeat, 1 after the claimed victory.
    EXPECT_EQ(node(after_victory)["battle_id"], 1);
    EXPECT_TRUE(d.answers[star_map_again]["ok"]) << "in preparation the battle screen returns to the star map";
    EXPECT_FALSE(d.answers[battle_left]["ok"]);
}

}  // namespace
}  // namespace game
