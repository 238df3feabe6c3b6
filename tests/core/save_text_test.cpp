/*
 * Packs a bundle of table texts into one line of save text and unpacks it again, for both
 * packings, then checks that damaged or foreign text gives no bundle and the matching reason.
 */
#include <gtest/gtest.h>

#include "core/SaveText.h"

namespace game {
namespace {

SaveBundle sample() {
    SaveBundle b;
    b.tables["player_data.json"] = R"({"data":[{"star_coin":1234.5,"gas":5}]})";
    b.tables["planet.json"] = R"({"data":[{"planet_id":1,"planet_name":"母星"}]})";
    return b;
}

TEST(SaveTextTest, RoundTripsEveryTableExactly) {
    for (Packing packing : {Packing::smallest, Packing::quick}) {
        const std::string text = encode_save_text(sample(), packing);
        EXPECT_EQ(text.rfind("STARHIVE1:", 0), 0u);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        // The added newline must be tolerated, since copied text often ends in one.
        auto back = decode_save_text(text + "\n");
        ASSERT_TRUE(back.bundle) << back.error;
        EXPECT_EQ(back.bundle->tables, sample().tables);
    }
}

TEST(SaveTextTest, DamagedOrForeignTextIsRefusedWithAReason) {
    const std::string good = encode_save_text(sample());
    std::string flipped = good;
    // The prefix with its colon is 10 characters long, so the search finds the next colon and +5
    // lands inside the packed data. Swapping between A and B is certain to change the character
    // while keeping it a valid one, so the checksum has to notice.
    flipped[good.find(':', 10) + 5] = flipped[good.find(':', 10) + 5] == 'A' ? 'B' : 'A';
    const struct { std::string text; const char* why; } cases[] = {
        {"", "不是本游戏的存档"},
        {"hello world", "不是本游戏的存档"},
        {"STARHIVE1:12", "存档不完整"},
        {good.substr(0, good.size() - 3), "存档校验失败"},
        {flipped, "存档校验失败"},
        {"STARHIVE1:99999999999:AAAA:00000000", "存档过大"},
        {"STARHIVE1:10:A*AA:00000000", "存档已损坏"},
    };
    for (const auto& c : cases) {
        auto r = decode_save_text(c.text);
        EXPECT_FALSE(r.bundle) << c.text;
        EXPECT_EQ(r.error, c.why) << c.text;
    }
}

}  // namespace
}  // namespace game
