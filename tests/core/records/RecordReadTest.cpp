/*
 * Feeds good and damaged JSON to RecordReader, read_record and read_table, and checks both the
 * values that come back and the exact lines logged. The tests mostly start from a complete record,
 * break one thing and read it through a reader that carries the file name and record number for
 * its messages. CapturedLog collects those messages. A bad field costs its own value and one line,
 * while the rest of the record is read as usual.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/records/Battle.h"
#include "core/records/Intensify.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "core/records/RecordReader.h"
#include "core/records/Table.h"

namespace game {
namespace {

// Collects what the reader logs.
struct CapturedLog {
    engine::Log log;
    std::vector<std::string> lines;
    CapturedLog() {
        log.set_echo_to_stderr(false);
        // The listener keeps `this`, so a CapturedLog has to stay at the address where it was
        // built; the lines would otherwise go to an object that is gone.
        log.add_listener([this](const std::string& line) { lines.push_back(line); });
    }
};

// Each call parses a new object, so a test can erase or overwrite keys without touching another's
// input. Its planet_lv is 2 while the field's default is 1, which lets a default be told from a
// value that was read.
nlohmann::json valid_planet() {
    return nlohmann::json::parse(R"({"planet_id": 4, "planet_name": "灰烬星", "planet_texture": 3, "planet_lv": 2,
        "desc": "荒原。", "is_unlock": 2, "unlock_order": 1, "income": 12.5, "bind_mine": "1,2,3,4,5,6",
        "background_texture": "planet_bg1", "is_click_reward": 0})");
}

// One bad planet_lv and the whole line expected for it. The 3 in each line is the record number
// given to the reader, and the 1 is the field's default.
struct BadWhole {
    const char* name;
    nlohmann::json value;
    const char* logged;
};

TEST(RecordRead, WholeNumberFieldTakesItsDefaultOnBadInput) {
    // NaN and infinity are set as values because JSON text cannot spell them. 9000000000 is above
    // the int limit of 2147483647, and 18000000000000000000 is above the signed 64-bit limit too,
    // so passing it through a signed type would make it negative before the range check. For true,
    // a conversion would give 1, the same as the default, so the log line is what shows it was
    // refused.
    const std::vector<BadWhole> cases = {
        {"text", "2", "planet.json: record 3: field planet_lv is not a number; using 1"},
        {"null", nullptr, "planet.json: record 3: field planet_lv is not a number; using 1"},
        {"true", true, "planet.json: record 3: field planet_lv is not a number; using 1"},
        {"array", nlohmann::json::array({2}), "planet.json: record 3: field planet_lv is not a number; using 1"},
        {"nan", std::numeric_limits<double>::quiet_NaN(),
         "planet.json: record 3: field planet_lv is not a finite number; using 1"},
        {"infinity", std::numeric_limits<double>::infinity(),
         "planet.json: record 3: field planet_lv is not a finite number; using 1"},
        {"fraction", 2.5, "planet.json: record 3: field planet_lv is not a whole number; using 1"},
        {"huge float", 1e20, "planet.json: record 3: field planet_lv is out of range; using 1"},
        {"huge integer", 9000000000LL, "planet.json: record 3: field planet_lv is out of range; using 1"},
        {"huge unsigned", 18000000000000000000ULL, "planet.json: record 3: field planet_lv is out of range; using 1"},
    };
    for (const BadWhole& c : cases) {
        SCOPED_TRACE(c.name);
        CapturedLog captured;
        RecordReader reader("planet.json", 3, captured.log);
        nlohmann::json in = valid_planet();
        in["planet_lv"] = c.value;
        const Planet planet = read_record<Planet>(in, reader);
        EXPECT_EQ(planet.planet_lv, 1);
        EXPECT_EQ(planet.planet_id, 4);  // the rest of the record is read as usual
        // An assertion that ends the test, because indexing an empty vector on the next line would
        // be undefined.
        ASSERT_EQ(captured.lines.size(), 1u);
        EXPECT_EQ(captured.lines[0], c.logged);
    }
}

TEST(RecordRead, MissingFieldsAndOtherKindsAreNamedOnePerLine) {
    CapturedLog captured;
    RecordReader reader("planet.json", 0, captured.log);
    nlohmann::json in = valid_planet();
    in.erase("planet_id");
    in["income"] = "lots";
    in["planet_name"] = 7;
    in["unlock_order"] = 2.0;  // a whole number written as a double is fine
    const Planet planet = read_record<Planet>(in, reader);
    EXPECT_EQ(planet.planet_id, 0);
    EXPECT_EQ(planet.income, 0);
    EXPECT_EQ(planet.planet_name, "");
    EXPECT_EQ(planet.unlock_order, 2);
    // The lines come in the order the record's fields are read, not the order in which they were
    // broken above: planet_name is reported before income. unlock_order leaves no line, since 2.0
    // has no fraction to lose.
    EXPECT_EQ(captured.lines, (std::vector<std::string>{
                                  "planet.json: record 0: field planet_id is missing; using 0",
                                  "planet.json: record 0: field planet_name is not a text; using \"\"",
                                  "planet.json: record 0: field income is not a number; using 0",
                              }));
}

TEST(RecordRead, DefaultsThatAreNotZeroAreKept) {
    CapturedLog captured;
    RecordReader reader("battle.json", 2, captured.log);
    // With battle_id as the one key present, every other required field is missing, so the first
    // line logged names battle_name, the first of them to be read.
    const Battle battle = read_record<Battle>(nlohmann::json::object({{"battle_id", 2}}), reader);
    EXPECT_EQ(battle.reward_id[0], -1);  // an empty reward slot, not currency 0
    EXPECT_EQ(battle.battle_id, 2);
    EXPECT_EQ(captured.lines.front(), "battle.json: record 2: field battle_name is missing; using \"\"");

    // The file name and record number belong to the reader, so a second reader can share the same
    // log.
    RecordReader buff_reader("intensify.json", 5, captured.log);
    EXPECT_EQ(read_record<Intensify>(nlohmann::json::object(), buff_reader).unlock_factor, -1);
}

TEST(RecordRead, RecordThatIsNotAnObjectGivesDefaults) {
    CapturedLog captured;
    RecordReader reader("ore.json", 7, captured.log);
    const Ore ore = read_record<Ore>(nlohmann::json::array({1, 2}), reader);
    EXPECT_EQ(ore.ore_id, 0);
    EXPECT_EQ(ore.ore_quality, 1);
    // One line stands for the whole record; there is no further line for each field that could not
    // be read. The quality of 1 shows that the type's own defaults are used, not zeros.
    EXPECT_EQ(captured.lines, std::vector<std::string>{"ore.json: record 7: is not an object; using defaults"});
}

TEST(RecordRead, TableWithoutDataArrayReadsNoRecords) {
    // In turn: no data key, data that is a number, a document that is an array and so has no keys,
    // and data that is an object.
    for (const char* text : {R"({})", R"({"data": 5})", R"([1, 2])", R"({"data": {"a": 1}})"}) {
        SCOPED_TRACE(text);
        CapturedLog captured;
        const auto planets = read_table<Planet>(nlohmann::json::parse(text), "planet.json", captured.log);
        EXPECT_TRUE(planets.empty());
        EXPECT_EQ(captured.lines, std::vector<std::string>{"planet.json: has no \"data\" array; using no records"});
    }
}

TEST(RecordRead, TableReaderCountsRecordsAndKeepsIssues) {
    CapturedLog captured;
    nlohmann::json second = valid_planet();
    second["planet_lv"] = "x";
    // The inner braces become a JSON array because their elements are objects, not pairs that
    // begin with a string.
    const nlohmann::json doc = {{"data", {valid_planet(), second}}};
    std::vector<ReadIssue> issues;
    const auto planets = read_table<Planet>(doc, "planet.json", captured.log, &issues);
    ASSERT_EQ(planets.size(), 2u);
    ASSERT_EQ(issues.size(), 1u);
    // Records are counted from 0, so the broken second record is number 1. Asking for the issues
    // does not silence the log, as the last check shows.
    EXPECT_EQ(issues[0].record, 1);
    EXPECT_EQ(issues[0].field, "planet_lv");
    EXPECT_EQ(issues[0].problem, "is not a number");
    EXPECT_EQ(captured.lines[0], "planet.json: record 1: field planet_lv is not a number; using 1");
}

TEST(RecordRead, PlayerRecordMayLackTheVersionStamp) {
    CapturedLog captured;
    RecordReader reader("player_data.json", 0, captured.log);
    nlohmann::json in = to_json(PlayerRecord{});
    in.erase("game_version");
    const PlayerRecord player = read_record<PlayerRecord>(in, reader);
    EXPECT_FALSE(player.game_version.has_value());
    EXPECT_TRUE(captured.lines.empty());
    // A missing stamp stays missing when the record is written again; it does not turn into an
    // empty text.
    EXPECT_FALSE(to_json(player).contains("game_version"));

    in["game_version"] = "1.1.2";
    EXPECT_EQ(read_record<PlayerRecord>(in, reader).game_version, "1.1.2");
}

// Fields the player record gained after the first saves were written.
TEST(RecordRead, PlayerRecordOfAnEarlierVersionLacksTheFieldsAddedSince) {
    const char* added[] = {"explore_stamp_time", "offline_income", "offline_minutes", "pending_event"};
    // Starting from a written default record keeps every other key present, so any line logged
    // would be about the four that are erased.
    nlohmann::json in = to_json(PlayerRecord{});
    for (const char* key : added) in.erase(key);
    CapturedLog captured;
    RecordReader reader("player_data.json", 0, captured.log);
    const PlayerRecord old = read_record<PlayerRecord>(in, reader);
    // front() is evaluated just when the check fails, and then there is at least one line to show.
    EXPECT_TRUE(captured.lines.empty()) << captured.lines.front();
    EXPECT_EQ(to_json(old), to_json(PlayerRecord{})) << "each keeps its default";
    for (const char* key : added) {
        SCOPED_TRACE(key);
        nlohmann::json wrong = to_json(PlayerRecord{});
        wrong[key] = "x";
        // The reader and its log serve the whole loop, so earlier lines have to go before the
        // count of one means anything.
        captured.lines.clear();
        read_record<PlayerRecord>(wrong, reader);
        EXPECT_EQ(captured.lines.size(), 1u) << "a value of the wrong kind is still reported";
    }
}

}  // namespace
}  // namespace game
