/*
 * Checks three texts shown to the player: a moment as a local minute, a number in a chosen
 * notation, and the wait until a price can be paid. Each test walks a table of inputs and exact
 * strings, so a change of rounding or wording fails on the row that shows it.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/LocalMinute.h"
#include "core/NumberNotation.h"
#include "core/TimeToAfford.h"
#include "support/TimeZoneGuard.h"

namespace game {
namespace {

TEST(LocalMinuteTest, ATimeReadsInThePlayersZone) {
    struct Case { const char* zone; double at; const char* out; };
    constexpr double new_year = 1798761600.0;  // 2027-01-01 00:00 UTC
    // Zone strings follow POSIX, where the sign counts hours west of UTC: CST-8 is eight hours
    // ahead, EST5 five behind.
    const Case cases[] = {
        {"UTC0", new_year, "2027-01-01 00:00"},
        {"CST-8", new_year + 59, "2027-01-01 08:00"},  // seconds are dropped, not rounded
        {"EST5", new_year, "2026-12-31 19:00"},       // west of Greenwich the day before
        {"IST-5:30", new_year, "2027-01-01 05:30"},
    };
    for (const auto& c : cases) {
        testing::TimeZoneGuard zone(c.zone);
        EXPECT_EQ(local_minute_text(c.at), c.out) << c.zone;
    }
    EXPECT_EQ(local_minute_text(std::nan("")), "--");
}

TEST(NumberNotationTest, EachNotationReadsLargeNumbersItsOwnWay) {
    struct Case { double in; Notation notation; const char* out; };
    // Rounding can carry into the next power: 9.999e5 would round to 10e5, so it must read 1e6.
    // Engineering keeps exponents in multiples of three, hence 12.3e45. Past 兆 (1e12) there is no
    // larger unit, so 1.5e20 becomes 1.5e8 of them.
    const Case cases[] = {
        {999.5, Notation::scientific, "999.5"},
        {1234, Notation::suffix, "1.23k"},
        {1234, Notation::chinese, "1234"},
        {12345, Notation::chinese, "1.23万"},
        {123456789, Notation::chinese, "1.23亿"},
        {1.5e12, Notation::chinese, "1.5兆"},
        {1.5e20, Notation::chinese, "1.5e8兆"},
        {1.23e45, Notation::scientific, "1.23e45"},
        {9.999e5, Notation::scientific, "1e6"},
        {1234, Notation::engineering, "1.23e3"},
        {1.23e46, Notation::engineering, "12.3e45"},
        {999.999e3, Notation::engineering, "1e6"},
        {std::numeric_limits<double>::infinity(), Notation::scientific, "无穷大"},
        {std::nan(""), Notation::chinese, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_number(c.in, c.notation), c.out) << c.in << " " << notation_name(c.notation);
    }
}

TEST(NumberNotationTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (auto n : {Notation::suffix, Notation::chinese, Notation::scientific, Notation::engineering}) {
        EXPECT_EQ(notation_from_name(notation_name(n)), n);
    }
    EXPECT_FALSE(notation_from_name("roman"));
}

TEST(TimeToAffordTest, WaitsAreNeverNegativeOrNaN) {
    struct Case { double balance, price, rate; const char* out; };
    // The wait is the missing sum over the rate, rounded up: 10 / 3 gives 4 seconds. At most two
    // units are shown. The 1e30 row reads as 1e9 seconds would, 11574 days and 6400 seconds, while
    // an infinite quotient falls back to the given text.
    const Case cases[] = {
        {0, 192, 1, "还需 3分12秒"},
        {100, 100, 0, ""},
        {150, 100, 5, ""},
        {0, 7200 + 300, 1, "还需 2小时5分"},
        {0, 86400 * 3 + 3600 * 4, 1, "还需 3天4小时"},
        {0, 10, 3, "还需 4秒"},
        {0, 10, 0, "靠收获赚取"},
        {0, 10, -2, "靠收获赚取"},
        {0, 10, std::nan(""), "靠收获赚取"},
        {std::nan(""), 10, 1, "靠收获赚取"},
        {0, 1e300, 1e-300, "靠收获赚取"},
        {0, 1e30, 1, "还需 11574天1小时"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(afford_text(c.balance, c.price, c.rate, "靠收获赚取"), c.out) << c.balance << "/" << c.price;
    }
}

}  // namespace
}  // namespace game
