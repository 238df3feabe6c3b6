// The clock set back, jumped on, across midnight and to the edges of 32- and 64-bit time.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/Buffs.h"
#include "core/DailyReset.h"
#include "core/records/Tables.h"
#include "mining/OfflineAbsence.h"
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
        PlayerRecord p = player();
        p.sum_adv_counts = n;
        game->hub().save_player(p);
    }
};

TEST_F(ClockFaultTest, IncomeAndPointsStayInRangeAndTheDailyResetHappensOnce) {
    const double day = 86400;
    struct Case {
        const char* what;
        double at;
        bool resets;
    };
    const double start = start_time + 3600;  // 01:00 UTC
    const Case cases[] = {
        {"set back a day", start - day, false},
        {"a minute later, same day", start + 60, false},
        {"across midnight UTC", start + 23 * 3600, true},
        {"jumped a month on", start + 31 * day, true},
        {"the last second of 32-bit time", 2147483647.0, true},
        {"past 32-bit time", 2147483648.0 + day, true},
        {"near the end of 64-bit time", 9.2e18, true},
        {"before 1970", -1e9, false},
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
        const double cap = offline_income(offline_cap_minutes(buff_type_value(game->hub(), BuffType::offline_cap)),
                                          before.s_output_sum > 0 ? before.s_output_sum : after.s_output_sum);
        const double paid = after.star_coin - before.star_coin;
        EXPECT_TRUE(std::isfinite(after.star_coin));
        EXPECT_GE(paid, 0);
        EXPECT_LE(paid, cap + 1e-6);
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

}  // namespace
}  // namespace game
