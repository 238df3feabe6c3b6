#include <algorithm>

#include <gtest/gtest.h>

#include "core/BackupPlan.h"

namespace game {
namespace {

// A player who plays without a break for `days`, with a snapshot whenever one is due and the
// rotation pruned after each.
std::vector<double> play(const BackupPlan& plan, double days) {
    std::vector<double> times;
    for (double now = 0; now <= days * 86400; now += 60) {
        if (!plan.snapshot_due(times, now)) continue;
        times.push_back(now);
        times = plan.keep(times, now);
    }
    return times;
}

double newest_at_least(const std::vector<double>& times, double now, double age) {
    double best = -1;
    for (double t : times) {
        if (now - t >= age) best = std::max(best, t);
    }
    return best;
}

TEST(BackupPlanTest, AfterTenDaysEachAgeIsCoveredAndTheSetStaysSmall) {
    BackupPlan plan;
    const auto times = play(plan, 10);
    const double now = 10 * 86400;
    EXPECT_LE(times.size(), 10u);
    EXPECT_GE(now - times.front(), 0);
    EXPECT_LE(now - times.front(), plan.interval);
    for (double age : plan.ages) {
        const double t = newest_at_least(times, now, age);
        ASSERT_GE(t, 0) << age;
        // "About" that old: no more than twice the age back.
        EXPECT_LE(now - t, 2 * age) << age;
    }
}

TEST(BackupPlanTest, NothingPastTheMaximumAgeAndAClockSetBackStartsAgain) {
    BackupPlan plan;
    const std::vector<double> times{0, 100, 20 * 86400.0};
    auto kept = plan.keep(times, 20 * 86400.0 + 10);
    EXPECT_EQ(kept, (std::vector<double>{20 * 86400.0}));
    EXPECT_TRUE(plan.snapshot_due({5000}, 1000));
    EXPECT_FALSE(plan.snapshot_due({1000}, 1100));
}

}  // namespace
}  // namespace game
