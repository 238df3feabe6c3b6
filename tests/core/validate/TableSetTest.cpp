#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "core/records/TableInfo.h"
#include "core/validate/TableSet.h"

namespace game {
namespace {

// The validator's set names its tables one by one; it must hold each table of the game's
// one list exactly once, so a table added there cannot go unread and unchecked.
TEST(TableSetTables, HoldsEachTableOfTheOneListOnce) {
    TableSet set;
    std::vector<std::string> held;
    set.for_each_table([&](const auto& records) {
        using Record = typename std::decay_t<decltype(records)>::value_type;
        held.emplace_back(Record::table_file);
    });
    std::vector<std::string> listed;
    for (const TableInfo& t : table_list) listed.emplace_back(t.file_name);
    std::sort(held.begin(), held.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(held, listed);
}

}  // namespace
}  // namespace game
