#include <fstream>

#include "DriverRun.h"

namespace game {
namespace {

using nlohmann::json;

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
    for (const json& a : d.answers) EXPECT_TRUE(a["ok"]) << a.dump();
    EXPECT_EQ(d.answers[8]["node"]["state"], 0);
    EXPECT_EQ(d.answers[8]["node"]["battle_id"], 0);
    EXPECT_EQ(d.answers[9]["node"]["text"], "5/5");
    std::string fighter;
    for (const json& c : d.answers[12]["tree"]["children"])
        if (c["type"] == "Fighter" && fighter.empty()) fighter = c["name"];
    ASSERT_FALSE(fighter.empty()) << d.answers[12].dump();

    const json& actor = d.answers[13]["node"];
    EXPECT_EQ(actor["type"], "Fighter");
    EXPECT_GE(actor["state"].get<int>(), 1);
    EXPECT_LE(actor["state"].get<int>(), 3);
    EXPECT_GT(actor["health"].get<double>(), 0);
    EXPECT_TRUE(actor.contains("target"));
    EXPECT_EQ(d.answers[16]["node"]["state"], 2) << "won";
    EXPECT_EQ(d.answers[19]["data"][0]["is_done"], 1);
    EXPECT_EQ(d.answers[20]["node"]["battle_id"], 1);
}

}  // namespace
}  // namespace game
