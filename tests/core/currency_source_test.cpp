// Each currency's source hint names every place the shipped tables pay it from.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/Currency.h"
#include "core/records/Adv.h"
#include "core/records/Adventure.h"
#include "core/records/Battle.h"
#include "core/records/Gift.h"
#include "support/GameFixture.h"

namespace game::testing {
namespace {

class CurrencySourceTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
    }
};

TEST_F(CurrencySourceTest, EveryHintNamesEverySourceThatPaysTheCurrency) {
    // Collected from the tables, not listed by hand, so a table change that adds a new kind of
    // source fails until the hint names it.
    std::map<int, std::set<std::string>> paid_by;  // currency -> words its hint must hold
    for (const Battle& b : table<Battle>())
        for (int id : b.reward_id) paid_by[id].insert("战斗奖励");
    for (const Adventure& e : table<Adventure>())
        for (int id : e.reward_type) paid_by[id].insert("探索事件");
    for (const Gift& g : table<Gift>()) paid_by[g.gift_id].insert("资源箱");
    const auto offers = table<Adv>();
    // An offer's position decides its word: the first daily_adv_records rows count as shop offers,
    // the rest as coin exchange, so reordering the table changes what is expected.
    for (std::size_t i = 0; i < offers.size(); ++i)
        paid_by[offers[i].get_id].insert(i < daily_adv_records ? "商店" : "星币兑换");
    for (int id = star_coin_id; id <= gene5_id; ++id) {
        SCOPED_TRACE(currency_name(id));
        const std::string hint = currency_source(id);
        EXPECT_FALSE(hint.empty());
        // Indexing creates an empty set for a currency that none of these tables pays, so its hint
        // only has to be non-empty.
        for (const std::string& word : paid_by[id]) EXPECT_NE(hint.find(word), std::string::npos) << word << " in " << hint;
    }
}

}  // namespace
}  // namespace game::testing
