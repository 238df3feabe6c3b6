/*
 * Checks a guard that is on while at least one hold taken from it lives; holds end by release or
 * destruction and can be moved.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/InputGuard.h"

namespace game {
namespace {

TEST(InputGuardTest, OnWhileAnyHoldLivesAndHoldersNeverReleaseEachOther) {
    InputGuard guard;
    EXPECT_FALSE(guard);
    auto a = guard.hold();
    {
        auto b = guard.hold();
        EXPECT_TRUE(guard);
        a.release();
        EXPECT_TRUE(guard) << "b still holds";
        a.release();  // a second release of the same hold changes nothing
        EXPECT_TRUE(guard);
    }
    EXPECT_FALSE(guard) << "b ended with its scope";
}

TEST(InputGuardTest, MovedHoldsCountOnceAndReplacingAHoldReleasesTheOldOne) {
    InputGuard guard;
    InputGuard::Hold kept;
    {
        auto first = guard.hold();
        kept = std::move(first);
    }
    EXPECT_TRUE(guard) << "the moved-from hold released nothing";
    kept = guard.hold();
    auto other = guard.hold();
    // With this one released, only the replacement in kept may keep the guard on. Had the
    // assignment leaked the old hold, the last check would still find it on.
    other.release();
    EXPECT_TRUE(guard);
    kept.release();
    EXPECT_FALSE(guard) << "replacing a hold let the old one go";
}

TEST(InputGuardTest, AHoldOutlivingItsGuardIsHarmless) {
    InputGuard::Hold hold;
    {
        InputGuard guard;
        hold = guard.hold();
    }
    // The guard is already destroyed, so the release must manage without it.
    hold.release();
    EXPECT_FALSE(hold.holding());
}

}  // namespace
}  // namespace game
