// The long-game figures the simulator reports: how long the player waited for a new win.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tools/simulate/CampaignFigures.h"

namespace {

using game::sim::CampaignFigures;
// Seconds in an hour, so that the cases read in hours.
constexpr double h = 3600;

// Each row gives the win times, the campaign's end if there was one, the span and the moment the
// run stopped. Wins at 1 h and 2 h in a span to 50 h leave 50 - 2 = 48 h open.
TEST(CampaignFigures, LongestWaitForANewWinCountsTheStretchesEndingInsideTheSpan) {
    struct Case {
        const char* what;
        std::vector<double> wins;
        std::optional<double> end;
        double from, to, run_end, expect;
    };
    // A stretch belongs to the span by where it ends. With wins at 10, 150 and 170 h and a span
    // from 168 h, the 140 h stretch is over before the span and is left out, while 150 to 170 h
    // counts as its full 20 h.
    const Case cases[] = {
        {"no win at all: the whole span", {}, std::nullopt, 0, 168 * h, 200 * h, 168 * h},
        {"the first win counts from the start", {30 * h, 40 * h}, std::nullopt, 0, 40 * h, 200 * h, 30 * h},
        {"the wait still open at the span's end", {1 * h, 2 * h}, std::nullopt, 0, 50 * h, 200 * h, 48 * h},
        {"a run shorter than the span stops the open wait", {1 * h}, std::nullopt, 0, 168 * h, 25 * h, 24 * h},
        {"a stretch ending after the span start counts whole", {100 * h, 200 * h}, std::nullopt, 168 * h, 300 * h, 300 * h,
         100 * h},
        {"stretches ending before the span do not count", {10 * h, 150 * h, 170 * h}, std::nullopt, 168 * h, 171 * h, 400 * h,
         20 * h},
        {"nothing is open after the campaign's end", {5 * h, 10 * h}, 10 * h, 0, 168 * h, 400 * h, 5 * h},
        {"the span after the end is empty", {5 * h, 10 * h}, 10 * h, 168 * h, 400 * h, 400 * h, 0},
    };
    for (const Case& c : cases) {
        CampaignFigures f;
        f.win_times = c.wins;
        f.campaign_end = c.end;
        EXPECT_DOUBLE_EQ(game::sim::longest_win_wait(f, c.from, c.to, c.run_end), c.expect) << c.what;
    }
}

// The mark is inclusive and equal times count separately: at 20 the wins 10, 20 and 20 make three.
TEST(CampaignFigures, WinsByCountsWinsAtTheMarkItself) {
    CampaignFigures f;
    f.win_times = {10, 20, 20, 30};
    EXPECT_EQ(game::sim::wins_by(f, 9), 0);
    EXPECT_EQ(game::sim::wins_by(f, 20), 3);
    EXPECT_EQ(game::sim::wins_by(f, 1e9), 4);
}

}  // namespace
