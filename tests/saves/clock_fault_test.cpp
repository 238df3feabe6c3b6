// The clock set back, jumped on, across midnight and to the edges of 32- and 64-bit time.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/DailyReset.h"
#include "core/records/PlayerRecord.h"
#include "engine/platform/Clock.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class ClockFaultTest : public testing::GameFixture {
protected:
    void leave_and_come_back_at(double t) {
        game->notice(engine::AppNotice::Pause);
        game->fake_clock()->set(t);
        game->notice(engine::AppNotice::Resume);
        advance(0.5);
    }
    void set_daily_counter(int n) {
        change_player([n](PlayerRecord& p) { p.sum_adv_counts = n; });
    }
};

TEST_F(ClockFaultTest, IncomeAndPointsStayInRangeAndTheDailyResetHappensOnce) {
    const double day = 86400;
    // What the time away pays: nothing (under five minutes, or the clock went back) or the
    // cap, which for a new player without the offline buff is one hour of output.
    enum Pay { nothing, one_hour };
    struct Case {
        const char* what;
        double at;
        Pay pays;
        bool resets;
    };
    const double start = start_time + 3600;  // 01:00 UTC
    const Case cases[] = {
        {"set back a day", start - day, nothing, false},
        {"a minute later, same day", start + 60, nothing, false},
        {"across midnight UTC", start + 23 * 3600, one_hour, true},
        {"jumped a month on", start + 31 * day, one_hour, true},
        {"the last second of 32-bit time", 2147483647.0, one_hour, true},
        {"past 32-bit time", 2147483648.0 + day, one_hour, true},
        {"near the end of 64-bit time", 9.2e18, one_hour, true},
        {"before 1970", -1e9, nothing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_dir.reset();
        SetUp();
        boot_to_main_scene();
        game->fake_clock()->set(start);
        advance(5);  // some mines' rates reported
        set_daily_counter(3);
        clear_records();
        const PlayerRecord before = player();
        leave_and_come_back_at(c.at);
        // The income offered for the time away is taken.
        press("OfflineIncomeDialog/OffCloseButton");
        advance(0.5);
        const PlayerRecord after = player();
        const double rate = after.s_output_sum;  // the mines' output, kept when the game was left
        ASSERT_GT(rate, 0);
        const double paid = after.star_coin - before.star_coin;
        EXPECT_NEAR(paid, c.pays == one_hour ? 3600 * rate : 0, 1e-6 * rate);
        EXPECT_TRUE(std::isfinite(after.star_coin));
        EXPECT_GE(after.explore_point, 0);
        EXPECT_LE(after.explore_point, after.explore_point_limit);
        EXPECT_EQ(after.sum_adv_counts, c.resets ? 0 : 3);

        // Back to where it was and on again: no second reset for the same day.
        set_daily_counter(3);
        leave_and_come_back_at(start);
        leave_and_come_back_at(c.at);
        EXPECT_EQ(player().sum_adv_counts, 3) << "the daily limits cannot be replayed";
        EXPECT_GE(player().explore_point, 0);
        game.reset();
    }
}

TEST(DailyResetDay, MovesOnlyForward) {
    const double t = 1798675200.0;  // 2027-01-01 00:00 UTC
    struct Case { double last, now; bool past; };
    const Case cases[] = {
        {t, t + 86399, false}, {t, t + 86400, true}, {t + 86400, t, false}, {t - 1, t, true},
        {std::nan(""), t, true}, {t, 9.2e18, true}, {9.2e18, t, false}, {-1e300, t, true},
    };
    for (const auto& c : cases) EXPECT_EQ(is_past_reset_day(c.last, c.now), c.past) << c.last << " -> " << c.now;
}

TEST(UtcDate, NamesTheCalendarDayEvenFarOutAndNothingPastIt) {
    struct Case { double unix; const char* date; };
    const Case cases[] = {
        {0, "1970-01-01"},
        {-1, "1969-12-31"},
        {951782400, "2000-02-29"},
        {2147483647, "2038-01-19"},
        {253402300799, "9999-12-31"},
        {-62135596801, "0000-12-31"},
        {9.2e18, "291536396232-08-31"},
        {9223372036854775807.0, "292277026596-12-04"},
        {-9223372036854775808.0, "-292277022657-01-27"},
        {1e300, ""},
        {-1e300, ""},
        {std::numeric_limits<double>::infinity(), ""},
        {std::nan(""), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::utc_date(c.unix), c.date) << c.unix;
}

}  // namespace
}  // namespace game
