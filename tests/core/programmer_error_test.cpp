/*
 * Pairs a right use with a wrong use of TableCommit, HubEvent with EventRegistry, and box_kind,
 * and runs them in turn. The right use runs in the test process and must return; the wrong one
 * runs in a child process that must die with the case's message. Builds without active checks skip
 * the test, because it is those checks that stop the wrong uses.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "StoreFixture.h"
#include "core/HubEvent.h"
#include "core/SaveStore.h"
#include "core/TableCommit.h"
#include "core/TablePaths.h"
#include "engine/platform/Check.h"
#include "shop/BoxRules.h"

namespace game {
namespace {

using ProgrammerErrorTest = testing::StoreTest;

// A Debug or sanitized build stops where a programmer's error happens, naming it; the right
// use beside each goes through.
TEST_F(ProgrammerErrorTest, DebugBuildsStopAtTheFault) {
    if (!engine::checks_active) GTEST_SKIP() << "checks are off in this build type";
    // In this style the child starts the test binary afresh and runs this test again up to its own
    // EXPECT_DEATH, so the setup and the right uses before it must bear repeating.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SaveStore store(log);
    const TablePaths paths(dir.path(), dir.path());
    struct Case {
        const char* what;
        std::function<void()> right, wrong;
        const char* message;
    };
    const Case cases[] = {
        {"a commit used again by its own after-commit action",
         [&] {
             TableCommit tx(store, paths);
             tx.stage(path("a.json"), {{"data", nlohmann::json::array()}});
             EXPECT_TRUE(tx.commit());
             tx.stage(path("a.json"), {{"data", nlohmann::json::array()}});
             EXPECT_TRUE(tx.commit()) << "staging again starts a new commit";
         },
         [&] {
             TableCommit tx(store, paths);
             tx.stage(path("a.json"), {{"data", nlohmann::json::array()}});
             // The action runs while the outer commit() is still on the stack, so the same object
             // is committed from within its own commit.
             tx.after_commit([&] { static_cast<void>(tx.commit()); });
             static_cast<void>(tx.commit());
         },
         "a commit used twice"},
        {"a commit staged into by its own after-commit action", [] {},
         [&] {
             TableCommit tx(store, paths);
             tx.after_commit([&] { tx.stage(path("b.json"), {{"data", nlohmann::json::array()}}); });
             static_cast<void>(tx.commit());
         },
         "which nothing would write"},
        {"two events of one name",
         [] {
             EventRegistry registry;
             HubEvent<> first{registry, "once"};
         },
         [] {
             EventRegistry registry;
             HubEvent<> first{registry, "once"};
             HubEvent<> second{registry, "once"};
         },
         "a second event named once"},
        {"a box kind out of range", [] { EXPECT_EQ(box_kind(box_kind_count).kind, box_kind_count); },
         [] { static_cast<void>(box_kind(box_kind_count + 1)); }, "no box kind 4"},
    };
    for (const Case& c : cases) {
        c.right();
        // The message is a pattern searched for in the child's error output, so a distinctive part
        // of it is enough.
        EXPECT_DEATH(c.wrong(), c.message) << c.what;
    }
}

}  // namespace
}  // namespace game
