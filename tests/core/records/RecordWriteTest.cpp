/*
 * Writes records out as JSON and reads them back, checking that no value, key or number format
 * changes on the way. json_number is tested alone first, then single records with chosen values,
 * then each default table shipped with the game, whose text must come back identical. The last
 * tests check the link between record types and table files: each type has a table of its own, and
 * the seeding order and path rules are fixed.
 */
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/records/Adv.h"
#include "core/records/Adventure.h"
#include "core/records/Battle.h"
#include "core/records/Enemy.h"
#include "core/records/Gift.h"
#include "core/records/Intensify.h"
#include "core/records/JsonNumber.h"
#include "core/records/LoadMine.h"
#include "core/records/MineKind.h"
#include "core/records/MinePos.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "core/records/Role.h"
#include "core/records/Table.h"
#include "core/records/TableInfo.h"
#include "core/records/TableRecords.h"
#include "core/records/UnlockingMine.h"

namespace game {
namespace {

TEST(JsonNumber, WholeValuesAreIntegersAndNothingElseIsLost) {
    struct Case {
        double value;
        const char* text;
    };
    // nlohmann::json would print 2.0 as "2.0" and NaN as null, so json_number has to choose the
    // form itself. A whole value up to 2^53 becomes an integer; 1e17 lies beyond that and stays a
    // double. Negative zero loses its sign, and values that are not finite become 0.
    const Case cases[] = {
        {2.0, "2"},
        {-7.0, "-7"},
        {-0.0, "0"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {9007199254740992.0, "9007199254740992"},  // 2^53, still exact
        {1e17, "1e+17"},                            // whole but beyond exact integers
        {1735689600.123456, "1735689600.123456"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(json_number(c.value).dump(), c.text);
    }
}

// Every value survives a write and a read of the text, bit for bit.
TEST(RecordWrite, RoundTripThroughTextKeepsValuesAndUnknownKeys) {
    Role unit;
    unit.role_name = "利颚工虫";
    unit.role_health = 120.75;
    // Doubles of this size lie about 0.00000024 apart, so the literal is rounded to the nearest
    // one. The check further down compares with that double, which the text must carry with enough
    // digits to restore.
    unit.go_time = 1735689600.1234567;  // a deploy time with its fraction
    unit.state = 3;
    // A key the record type does not know is kept in extra and written back, so reading and saving
    // a table does not drop it.
    unit.extra = {{"future_field", {{"a", 1}, {"b", "x"}}}};
    const std::string text = write_table(std::vector<Role>{unit}).dump();

    engine::Log log;
    log.set_echo_to_stderr(false);
    int lines = 0;
    log.add_listener([&](const std::string&) { ++lines; });
    const auto back = read_table<Role>(nlohmann::json::parse(text), "role.json", log);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(back[0].role_name, unit.role_name);
    EXPECT_EQ(back[0].role_health, unit.role_health);
    EXPECT_EQ(back[0].go_time, unit.go_time);
    EXPECT_EQ(back[0].state, 3);
    EXPECT_EQ(back[0].extra, unit.extra);
    // The text is checked as well as the values: a fraction keeps its digits, and a field left at
    // zero is written as 0, not 0.0.
    EXPECT_NE(text.find("\"role_health\":120.75"), std::string::npos);
    EXPECT_NE(text.find("\"output_limit\":0"), std::string::npos);
}

TEST(RecordWrite, NumberedFieldsUseTheirTableNames) {
    MineKind kind;
    // The arrays count from 0 and the table's keys from 1: level_time[19] is level20_time,
    // level_condition[18] is level19_condition, and end[2] below is end_3.
    kind.level_time[19] = 1.5;
    kind.level_condition[18] = 9000;
    Adventure event;
    event.end[2] = "尾声";
    const nlohmann::json mine = to_json(kind);
    const nlohmann::json adventure = to_json(event);
    EXPECT_EQ(mine.at("level20_time"), 1.5);
    EXPECT_EQ(mine.at("level19_condition").dump(), "9000");
    EXPECT_FALSE(mine.contains("level20_condition"));
    // Six plain keys, 20 times and 19 conditions make 45, so a key added or lost by the writer
    // shows here.
    EXPECT_EQ(mine.size(), 6u + 20u + 19u);
    EXPECT_EQ(adventure.at("end_3"), "尾声");
    EXPECT_EQ(adventure.at("unlock_factor"), -1);
}

// Reads one default table as records of type R, expects no complaint, and compares the rewritten
// text with the parsed original. nlohmann::json keeps object keys sorted, so their order in the
// file does not matter. A failed ASSERT leaves just this function, and the caller goes on to the
// next table.
template <class R>
void expect_table_round_trips(const std::string& name) {
    SCOPED_TRACE(name);
    std::ifstream in(std::string(STARHIVE_SOURCE_DIR) + "/file/" + name);
    ASSERT_TRUE(in) << "missing default table";
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json doc = nlohmann::json::parse(text.str());
    engine::Log log;
    log.set_echo_to_stderr(false);
    std::vector<std::string> lines;
    log.add_listener([&](const std::string& line) { lines.push_back(line); });
    const std::vector<R> records = read_table<R>(doc, name, log);
    EXPECT_EQ(lines, std::vector<std::string>{});
    // Same keys, same values, whole numbers still integers: the same text.
    EXPECT_EQ(write_table(records).dump(), doc.dump());
}

// The pairs of type and file are written out by hand, so a new table needs a line here to be
// covered.
TEST(RecordWrite, EveryDefaultTableReadsCleanlyAndWritesBackUnchanged) {
    expect_table_round_trips<Planet>("planet.json");
    expect_table_round_trips<MineKind>("mine.json");
    expect_table_round_trips<Ore>("ore.json");
    expect_table_round_trips<MinePos>("mine_pos.json");
    expect_table_round_trips<LoadMine>("load_mine.json");
    expect_table_round_trips<PlayerRecord>("player_data.json");
    expect_table_round_trips<Intensify>("intensify.json");
    expect_table_round_trips<Adventure>("adventure.json");
    expect_table_round_trips<UnlockingMine>("unlocking_mine.json");
    expect_table_round_trips<Battle>("battle.json");
    expect_table_round_trips<Role>("role.json");
    expect_table_round_trips<Enemy>("enemy.json");
    expect_table_round_trips<Gift>("gift.json");
    expect_table_round_trips<Adv>("adv.json");
}

// Two types the TableRecord concept must refuse: this one names no file, and the next names
// planets.json where the real table is planet.json.
struct NoTable {};
struct UnknownTable {
    static constexpr const char* table_file = "planets.json";
};

// A record type names its table; two types naming one file would read each other's table.
TEST(TableInfo, EachRecordTypeNamesATableOfItsOwn) {
    static_assert(!TableRecord<NoTable> && !TableRecord<UnknownTable>);
    std::set<std::size_t> tables;
// Inserts the index of each listed record type. A set drops duplicates, so two types sharing a
// table would leave it smaller than table_count.
#define STARHIVE_TABLE_OF(R, ...) tables.insert(table_index<R>);
    STARHIVE_TABLE_RECORDS(STARHIVE_TABLE_OF)
#undef STARHIVE_TABLE_OF
    EXPECT_EQ(tables.size(), table_count);
}

TEST(TableInfo, FourteenTablesInSeedingOrderAndTheSavePathRule) {
    std::vector<std::string> names;
    for (const TableInfo& info : table_infos()) names.emplace_back(info.file_name);
    EXPECT_EQ(names, (std::vector<std::string>{"gift.json", "planet.json", "mine.json", "ore.json", "mine_pos.json",
                                               "load_mine.json", "player_data.json", "intensify.json",
                                               "adventure.json", "unlocking_mine.json", "battle.json", "role.json",
                                               "enemy.json", "adv.json"}));
    // These positions follow the order checked above, counted from 0: planet.json is 1 and
    // player_data.json is 6.
    EXPECT_EQ(table_infos()[1].default_member, "planet_file0");
    EXPECT_EQ(table_infos()[6].save_member, "player_data");
    // The save path is the prefix and the name joined with nothing between them, so "d" and
    // "adv.json" give "dadv.json". The default path puts a slash between folder and name.
    EXPECT_EQ(save_path_for("/x/y/d", "adv.json"), "/x/y/dadv.json");
    EXPECT_EQ(default_path_for("file", "adv.json"), "file/adv.json");
}

}  // namespace
}  // namespace game
