#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/records/IdList.h"

namespace game {
namespace {

constexpr std::nullopt_t bad = std::nullopt;

struct IdListCase {
    const char* text;
    std::vector<std::optional<int>> ids;
};

TEST(IdList, OneRuleForSeparatorsBlanksAndBadEntries) {
    const std::vector<IdListCase> cases = {
        {"3,3,5", {3, 3, 5}},
        {"7", {7}},
        {" 1 , 2,\t3 ", {1, 2, 3}},
        {"", {}},
        {"   ", {}},
        // A blank or bad entry keeps its place, so later slots stay where they are.
        {"1,,3", {1, bad, 3}},
        {"1,2,", {1, 2, bad}},
        {",4", {bad, 4}},
        {"1, ,3", {1, bad, 3}},
        {"-1,2", {bad, 2}},
        {"+2,2", {bad, 2}},
        {"3x,4", {bad, 4}},
        {"3 4", {bad}},
        {"2.0", {bad}},
        {"0", {0}},
        {"007", {7}},
        {"999999999", {999999999}},
        {"1000000000", {bad}},  // more than nine digits could overflow an int
        {"1;2", {bad}},
    };
    for (const IdListCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(split_id_list(c.text), c.ids);
    }
}

}  // namespace
}  // namespace game
