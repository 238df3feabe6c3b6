#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Currency.h"
#include "core/Mining.h"
#include "core/NumberNotation.h"
#include "core/PlayStats.h"
#include "core/Preferences.h"
#include "engine/ui/Label.h"
#include "shop/RateChart.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::GameFixture;

struct RateCase {
    const char* what;
    std::vector<double> buckets;
    double bucket_time;
    double recent;
};

// The newest rate spans a whole bucket of play, so a harvest that lands early in a bucket
// does not read as many times the mines' pace.
TEST(PlayStatsRate, TheNewestRateSpansAWholeBucketOfPlay) {
    const std::vector<RateCase> cases = {
        {"nothing counted", {}, 0, 0},
        {"a harvest in the first seconds of play", {600}, 5, 10},
        {"the first bucket, five minutes in", {600}, 300, 2},
        {"a bucket just begun takes the last one's pace", {3600, 0}, 0, 4},
        {"halfway, half of the bucket before", {3600, 900}, 450, 3},
        {"a lump in a bucket just begun", {3600, 9000}, 9, (9000 + 3600 * 0.99) / 900},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayStats s;
        s.coin_buckets = c.buckets;
        s.bucket_time = c.bucket_time;
        EXPECT_NEAR(s.recent_coin_rate(), c.recent, 1e-9);
        const std::vector<double> rates = s.coin_rates();
        ASSERT_EQ(rates.size(), c.buckets.size());
        if (rates.empty()) continue;
        EXPECT_NEAR(rates.back(), c.recent, 1e-9);
        for (std::size_t i = 0; i + 1 < rates.size(); ++i) EXPECT_DOUBLE_EQ(rates[i], c.buckets[i] / PlayStats::bucket_seconds);
    }
}

TEST(RateChartAxis, ValueTicksAreRoundStepsReachingThePeak) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::pair<double, std::vector<double>>> cases = {
        {0, {0, 1}},
        {nan, {0, 1}},
        {47.46, {0, 20, 40, 60}},
        {40, {0, 10, 20, 30, 40}},
        {0.3, {0, 0.1, 0.2, 0.3}},
        {1.02e6, {0, 5e5, 1e6, 1.5e6}},
    };
    for (const auto& [peak, ticks] : cases) {
        SCOPED_TRACE(peak);
        const std::vector<double> got = axis_ticks(peak);
        ASSERT_EQ(got.size(), ticks.size());
        for (std::size_t k = 0; k < ticks.size(); ++k) EXPECT_NEAR(got[k], ticks[k], 1e-9 * std::max(1.0, ticks[k]));
        EXPECT_LE(got.size(), RateChart::max_value_ticks);
    }
}

struct StatsPageTest : GameFixture {
    std::string text(const std::string& path) {
        auto* l = find_as<engine::Label>(path);
        return l ? l->text : "<none>";
    }
    void open_stats() {
        ASSERT_TRUE(press("EnterMusicSettings"));
        advance(0.5);
        ASSERT_TRUE(press("StatsButton"));
        advance(0.5);
    }
};

// The page's output is the top bar's figure; what came in lately is told apart and drawn
// on a chart whose axes are written in the player's notation.
TEST_F(StatsPageTest, ThePageShowsTheBarsOutputAndALabelledChartOfWhatCameIn) {
    boot_to_main_scene();
    advance(2);
    // A lump early in play: over a minute, not over the few seconds played.
    ASSERT_TRUE(game->hub().is_update_currency(star_coin_id, opt_add, 200000.0 * PlayStats::min_rate_seconds));
    open_stats();
    const std::string bar = text("SOutputLabel");
    ASSERT_EQ(bar.rfind("单位产出:", 0), 0u);
    EXPECT_NE(bar, "单位产出:0/s") << "the first mine makes something";
    EXPECT_EQ("单位产出:" + text("StatOutput"), bar);
    EXPECT_EQ(text("StatRateNow"), "200k/s");
    EXPECT_EQ(text("StatChart/YTick0"), "0");
    EXPECT_EQ(text("StatChart/YTick2"), "100k");
    EXPECT_EQ(text("StatChart/YTick4"), "200k");
    EXPECT_EQ(text("StatChart/XTick0"), "24小时前");
    EXPECT_EQ(text("StatChart/XTick4"), "现在");
    game->hub().preferences.set_notation(Notation::chinese);
    EXPECT_EQ(text("StatChart/YTick2"), "10万");
    EXPECT_EQ(text("StatRateNow"), "20万/s");
}

// The chart's heading is its own line: clear of the last row above it and of the chart's frame below.
TEST_F(StatsPageTest, TheChartHeadingStandsApartFromTheRowsAndTheChart) {
    boot_to_main_scene();
    open_stats();
    auto rect = [&](const std::string& path) { return find_as<engine::Control>(path)->global_rect(); };
    const engine::Rect last_row = rect("StatRateNowCaption");
    const engine::Rect frame = rect("StatChartFrame");
    for (const char* heading : {"StatChartTitle", "StatChartPeak"}) {
        const engine::Rect at = rect(heading);
        EXPECT_GE(at.y, last_row.y + last_row.h + 12) << heading;
        EXPECT_LE(at.y + at.h, frame.y) << heading;
    }
}

}  // namespace
}  // namespace game
