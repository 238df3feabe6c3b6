// A watched video's count and what it pays are saved together: every state a stop can
// leave on disk has both or neither.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/SaveStore.h"
#include "core/records/PlayerRecord.h"
#include "engine/platform/FileIO.h"
#include "support/GameFixture.h"

namespace game {
namespace {

// The ways a video can pay. Each has its own path to the request in ask() and its own saved value
// in paid(), so a new one needs a case in both.
enum class Feature { shop_offer, offline_income, build_at_once };

class VideoCountTest : public testing::GameFixture {
protected:
    // Parsing with exceptions off turns unreadable text into a discarded value, and looking up
    // "data" in that throws, so a broken file can't pass for an empty table.
    nlohmann::json on_disk(const std::string& file) {
        std::string text;
        engine::read_file(save_path(file), text);
        return nlohmann::json::parse(text, nullptr, false)["data"];
    }
    double videos_on_disk() { return on_disk("player_data.json")[0].value("sum_adv_counts", 0.0); }

    // Up to the feature's video request.
    void ask(Feature f) {
        // An ASSERT in here leaves only this function, so the caller has to look at
        // HasFatalFailure() before it goes on.
        switch (f) {
            case Feature::shop_offer:
                ASSERT_TRUE(press("EnterShop"));
                advance(0.3);
                ASSERT_TRUE(press("Shop/Offer4/SingleStoreButton"));
                break;
            case Feature::offline_income:
                // The saved exit time lies 600 before the start time. The game is made and booted
                // again after that change, and the dialog is pressed right after the boot.
                change_player([](PlayerRecord& p) {
                    p.exit_time = start_time - 600;
                    p.s_output_sum = 3;
                });
                make_game();
                boot_to_main_scene();
                ASSERT_TRUE(press("OfflineIncomeDialog/TripleIncome"));
                break;
            case Feature::build_at_once:
                change_player([](PlayerRecord& p) { p.star_coin = 5000; });
                ASSERT_TRUE(press("PlanetView1/MineSlot1/UnLockMine"));
                advance(0.5);
                ASSERT_TRUE(press("PlanetView1/MineSlot1/RightNowUnLock"));
                break;
        }
    }
    // What the feature's payout changes, read from disk.
    double paid(Feature f) {
        // The figures differ in kind: a use count, a coin balance, the number of mine records.
        // They are therefore only compared with their own earlier value, never with each other.
        switch (f) {
            case Feature::shop_offer: return on_disk("adv.json")[3].value("use_counts", 0.0);
            case Feature::offline_income: return on_disk("player_data.json")[0].value("star_coin", 0.0);
            case Feature::build_at_once: return static_cast<double>(on_disk("load_mine.json").size());
        }
        return 0;
    }
};

TEST_F(VideoCountTest, EveryStateAStopCanLeaveHasTheCountAndThePayoutTogether) {
    const std::pair<const char*, Feature> cases[] = {
        {"a shop offer", Feature::shop_offer},
        {"five times the offline income", Feature::offline_income},
        {"a build finished at once", Feature::build_at_once},
    };
    for (const auto& [what, feature] : cases) {
        SCOPED_TRACE(what);
        // The test framework calls SetUp() once per test, so the loop drops the game and its
        // folder and calls it by hand. No feature then sees what the one before it saved.
        game.reset();
        m_dir.reset();
        SetUp();
        boot_to_main_scene();
        ask(feature);
        if (HasFatalFailure()) return;
        sdk().ad_result.emit(200);
        // The starting values are read after result 200 and before 205, so a change found later
        // was saved in answer to 205.
        const double videos = videos_on_disk(), before = paid(feature);
        struct State {
            double videos, paid;
        };
        std::vector<State> states;
        // The callback reads the files back at each save, which records every state a stop could
        // leave. The feature is copied in by name because a lambda can't capture a structured
        // binding before C++20.
        game->hub().store().set_on_saved([&, f = feature] { states.push_back({videos_on_disk(), paid(f)}); });
        sdk().ad_result.emit(205);
        // The callback refers to variables of this pass, so it is taken off before they go out of
        // scope.
        game->hub().store().set_on_saved({});
        // With no save recorded, the loop below would check nothing and back() would have no
        // element to return.
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.back().videos, videos + 1);
        EXPECT_NE(states.back().paid, before);
        for (const State& s : states) {
            // Both sides are yes-or-no values: one video more with the payout changed passes, as
            // does neither, but one more video with the old payout fails.
            EXPECT_EQ(s.videos != videos, s.paid != before) << "counted " << s.videos - videos << ", paid " << s.paid - before;
        }
    }
}

}  // namespace
}  // namespace game
