#include <gtest/gtest.h>

#include "core/AdRequest.h"
#include "core/Mining.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using AdRequestTest = testing::GameFixture;

// A feature may drop its request and make a new one while its node lives on; the old one
// must stop hearing results then, or a late result reaches freed memory.
TEST_F(AdRequestTest, ARequestGoneBeforeItsOwnerHearsNoMoreResults) {
    make_game();
    engine::Node owner("Feature");
    // Requests hear the results through the hub, which relays the store's.
    auto& results = game->hub().videos.result;
    const std::size_t before = results.listener_count();
    int rewards = 0;
    {
        AdRequest dropped(game->hub().ads, owner, {nullptr, [&] { ++rewards; }, nullptr});
        dropped.request("特性");
        EXPECT_EQ(results.listener_count(), before + 1);
    }
    EXPECT_EQ(results.listener_count(), before);
    AdRequest kept(game->hub().ads, owner, {nullptr, [&] { rewards += 10; }, nullptr});
    kept.request("特性");
    sdk().ad_result.emit(205);
    EXPECT_EQ(rewards, 10) << "only the living request is rewarded";
}

}  // namespace
}  // namespace game
