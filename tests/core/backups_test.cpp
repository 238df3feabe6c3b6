#include <gtest/gtest.h>

#include "core/Backups.h"
#include "core/SaveStore.h"
#include "StoreFixture.h"

namespace game {
namespace {

using testing::StoreTest;

struct BackupsTest : StoreTest {
    // The tables live at the save paths of a data dir "<temp>/sh".
    std::string data_dir() const { return dir.path() + "/sh"; }
    SaveStore store{log};
    // Written behind the store's back, so its copy is dropped as a real writer's would be.
    void put(const std::string& file, const std::string& text) {
        write_raw("sh" + file, text);
        store.forget(data_dir() + file);
    }
    void player(double coins) { put("player_data.json", R"({"data":[{"star_coin":)" + std::to_string(coins) + "}]}"); }
};

TEST_F(BackupsTest, SnapshotsRotateAndListNewestFirstWithTheirStarCoins) {
    Backups backups(store, data_dir());
    put("planet.json", R"({"data":[{"planet_id":1}]})");
    player(10);
    backups.tick(1000);
    player(20);
    backups.tick(1100);  // not due yet
    backups.tick(1300);
    auto list = backups.list();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].time, 1300);
    EXPECT_EQ(list[1].time, 1000);
    EXPECT_DOUBLE_EQ(list[0].star_coin, 20);
    EXPECT_DOUBLE_EQ(list[1].star_coin, 10);
    // A month on, the old ones have been pruned by the rotation.
    backups.tick(1300 + 30 * 86400.0);
    EXPECT_EQ(backups.list().size(), 1u);
}

TEST_F(BackupsTest, ADamagedTableIsFoundInTheNewestSnapshotThatHoldsItWhole) {
    Backups backups(store, data_dir());
    player(10);
    backups.tick(1000);
    player(55);
    backups.tick(1300);
    put("player_data.json", "{\"data\": [");  // damaged: left out of the next snapshot
    backups.tick(1600);
    auto found = backups.newest_holding("player_data.json");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->first.time, 1300);
    EXPECT_NE(found->second.find("55"), std::string::npos);
    EXPECT_FALSE(backups.newest_holding("role.json"));
}

}  // namespace
}  // namespace game
