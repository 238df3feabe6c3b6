#include <gtest/gtest.h>

#include "core/Buffs.h"
#include "core/records/Intensify.h"
#include "growth/BuffListing.h"

namespace game {
namespace {

Intensify record(int type, int level, int unlock_factor = -1, double initial = 5, double per_level = 2) {
    Intensify r;
    r.intensify_type = type;
    r.intensify_unlock_level = level;
    r.unlock_factor = unlock_factor;
    r.intensify_initial_val = initial;
    r.intensify_lv_val = per_level;
    return r;
}

TEST(BuffListing, ValueLadderAndShownValue) {
    // {level, applied value, value the card shows}
    const double ladder[][3] = {{0, 0, 5}, {1, 5, 7}, {2, 7, 9}, {3, 9, 11}, {4, 11, 13}, {5, 13, 15}, {6, 15, 15}};
    for (const auto& row : ladder) {
        const Intensify r = record(3, static_cast<int>(row[0]));
        SCOPED_TRACE(row[0]);
        EXPECT_DOUBLE_EQ(buff_value(r), row[1]);
        EXPECT_DOUBLE_EQ(buff_shown_value(r, buff_card_level(r, 9)), row[2]);
    }
}

// A limit is applied as a whole count; the card shows that count, not the raw sum.
TEST(BuffListing, LimitCardsShowTheWholeLimitTheGameApplies) {
    const Intensify explore_limit = record(2, 1, -1, 24, 1.2);  // next level: 25.2
    EXPECT_DOUBLE_EQ(buff_shown_value(explore_limit, 1), 25);
    EXPECT_DOUBLE_EQ(applied_buff_value(BuffType::explore_point_limit, 25.2), 25);
    EXPECT_DOUBLE_EQ(buff_shown_value(record(7, 6, -1, 5, 1), 6), 10);
    // Other types keep their fractions: a cooldown of 8.5 minutes is applied as 8.5.
    EXPECT_DOUBLE_EQ(buff_shown_value(record(6, 1, -1, 10, -1.5), 1), 8.5);
}

TEST(BuffListing, TypeOneCardsStandAtTheirTablePositionAndFinishInOnePurchase) {
    const Intensify r = record(1, 0, 2, 10, 4);
    EXPECT_EQ(buff_card_level(r, 3), 3);
    EXPECT_DOUBLE_EQ(buff_shown_value(r, 3), 10 + 3 * 4);
    EXPECT_EQ(buff_level_after_purchase(r, 3), 6);
    const Intensify other = record(4, 2);
    EXPECT_EQ(buff_card_level(other, 3), 2);
    EXPECT_EQ(buff_level_after_purchase(other, 2), 3);
    EXPECT_EQ(buff_level_after_purchase(record(4, 5), 5), 6);
}

TEST(BuffListing, OffersFirstThenFinishedRecordsExceptTypeOne) {
    std::vector<Intensify> table = {
        record(1, 6),         // 0 finished type 1: dropped
        record(1, 0, 0),      // 1 its successor: on offer
        record(1, 0, 1),      // 2 waits for 1
        record(5, 6),         // 3 finished: listed after the offers
        record(5, 0, 3),      // 4 prerequisite done: on offer
        record(8, 5),         // 5 on offer (level 5)
        record(8, 0, 5),      // 6 prerequisite at 5: hidden
        record(9, 0, 42),     // 7 prerequisite outside the table: hidden
    };
    EXPECT_EQ(listed_buffs(table), (std::vector<int>{1, 4, 5, 3}));
    table[5].intensify_unlock_level = 6;
    EXPECT_EQ(listed_buffs(table), (std::vector<int>{1, 4, 6, 3, 5}));
}

TEST(BuffListing, DescriptionWritesTheValueAtTheFirstMarkOnly) {
    EXPECT_EQ(buff_description("提升/n%", 7), "提升7%");
    EXPECT_EQ(buff_description("/n与/n", 2.5), "2.5与/n");
    EXPECT_EQ(buff_description("没有标记", 3), "没有标记");
    EXPECT_EQ(plain_decimal(0.1 + 0.2), "0.3");
    EXPECT_EQ(plain_decimal(-1.5), "-1.5");
    EXPECT_EQ(plain_decimal(12), "12");
}

}  // namespace
}  // namespace game
