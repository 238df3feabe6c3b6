/*
 * Holds the fixed box kinds and score ladder, and the rules for opening boxes, publishing their
 * odds and claiming the score bonus. A draw and the published odds read the same Gift rows in
 * table order, taking `rate_num` as an upper threshold on a roll of 1..100, so the two must change
 * together. Opening and claiming each gather their changes in one TableCommit and reach `commit`
 * only after the required ledger steps succeed.
 */
#include "shop/BoxRules.h"

#include <cmath>

#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/TableCommit.h"
#include "core/Tables.h"
#include "engine/platform/Check.h"
#include "engine/platform/Random.h"

namespace game {

namespace {

// Entry k - 1 must hold kind k: `box_kind` goes by position and does not compare the `kind` field.
const BoxKind kinds[box_kind_count] = {
    {1, low_box_id, 1, 1, "    01号资源箱", 2, gene2_id, "box1"},
    {2, mid_box_id, 2, 2, "    02号资源箱", 3, gene3_id, "box2"},
    {3, high_box_id, 3, 5, "    03号资源箱", 5, gene5_id, "box3"},
};

const ScoreLevel levels[5] = {
    {20, mid_box_id, 10, "02号资源箱x10", 3},  {80, mid_box_id, 15, "02号资源箱x15", 3},
    {100, mid_box_id, 25, "02号资源箱x25", 3}, {150, high_box_id, 2, "03号资源箱x2", 5},
    {300, high_box_id, 5, "03号资源箱x5", 5},
};

}  // namespace

const BoxKind& box_kind(int kind) {
    STARHIVE_CHECK(kind >= 1 && kind <= box_kind_count, "no box kind " + std::to_string(kind));
    // A kind outside 1..3 that gets past the check reads the first entry instead of memory beyond
    // the array.
    return kinds[(kind >= 1 && kind <= box_kind_count ? kind : 1) - 1];
}

const ScoreLevel& score_level(int level) { return levels[(level >= 1 && level <= 5 ? level : 1) - 1]; }

std::string score_rule_text() {
    std::string text = "每个";
    for (int k = 1; k <= box_kind_count; ++k) {
        // Drops the four leading spaces. The finished sentence begins
        // "每个01号资源箱得1积分，02号得2积分，03号得5积分。"
        const BoxKind& kind = box_kind(k);
        // The first names the box in full, the others by their number ("02号").
        const std::string name = std::string(kind.name).substr(4);
        text += (k == 1 ? name : name.substr(0, name.find("资源箱"))) + "得" + std::to_string(kind.score_per_box) + "积分" +
                (k < box_kind_count ? "，" : "。");
    }
    return text + "积分满后可领取奖励，五级奖励循环。";
}

int next_score_level(int level) {
    const int at = level >= 1 && level <= 5 ? level : 1;
    return at < 5 ? at + 1 : 1;
}

std::string prize_line_fault(const Gift& line) {
    if (line.gift_id < 1 || line.gift_id > currency_count) return "currency " + std::to_string(line.gift_id) + " does not exist";
    // The finite test is needed beside the comparison, since NaN <= 0 is false.
    if (!std::isfinite(line.gift_num) || line.gift_num <= 0) return "it gives nothing";
    return {};
}

std::optional<Prize> draw_prize(const std::vector<Gift>& lines, int box_currency, int r) {
    for (const Gift& g : lines) {
        if (g.box_id != box_currency || r > g.rate_num) continue;
        // An unsound row ends the search with no prize; its share of rolls does not pass to the
        // next row. With thresholds 10 and 40, a roll of 25 skips the first row and lands on the
        // second.
        if (!prize_line_fault(g).empty()) return std::nullopt;
        return Prize{g.gift_id, g.gift_num, g.gift_quality};
    }
    return std::nullopt;
}

Odds published_odds(const std::vector<Gift>& lines, int box_currency) {
    // Walks r = 1..100 band by band, as draw_prize does, so the list says what a draw gives.
    Odds odds;
    int covered = 0;
    for (const Gift& g : lines) {
        if (g.box_id != box_currency) continue;
        const int top = std::min(g.rate_num, 100);
        // A threshold no higher than an earlier one can't be reached. Thresholds 10, 40, 30, 120
        // give chances 10, 30, none and 60.
        if (top <= covered) continue;
        const int chance = top - covered;
        covered = top;
        if (prize_line_fault(g).empty()) odds.lines.push_back({{g.gift_id, g.gift_num, g.gift_quality}, chance});
        else odds.no_prize += chance;
    }
    odds.no_prize += 100 - covered;
    return odds;
}

std::string rate_hint(const BoxKind& kind, const std::vector<Gift>& lines) {
    int chance = 0;
    // Sums the chances, as several rows may give the same currency in different amounts.
    for (const Odds::Line& l : published_odds(lines, kind.currency).lines)
        if (l.prize.gift_id == kind.promised_prize) chance += l.chance;
    return currency_name(kind.promised_prize) + std::to_string(chance) + "%";
}

std::optional<std::vector<Prize>> open_boxes(const ShopParts& parts, const BoxKind& kind, int n) {
    if (n <= 0) return std::nullopt;
    TableCommit tx(parts.tables);
    if (!parts.ledger.is_update_currency(kind.currency, opt_spend, n, tx)) return std::nullopt;
    if (!parts.ledger.is_update_currency(box_score_id, opt_add, double(n) * kind.score_per_box, tx))
        return std::nullopt;
    const auto lines = parts.tables.read<Gift>();
    std::vector<Prize> prizes;
    // Two boxes of kind 2 make four draws. Empty draws add nothing, so an empty list still means
    // an opening that succeeded, unlike nullopt.
    for (int i = 0; i < n * kind.draws_per_box; ++i) {
        const auto prize = draw_prize(lines, kind.currency, static_cast<int>(parts.random.range_int(1, 100)));
        if (!prize) continue;
        if (!parts.ledger.is_update_currency(prize->gift_id, opt_add, prize->gift_num, tx)) continue;
        prizes.push_back(*prize);
    }
    if (!tx.commit()) return std::nullopt;
    return prizes;
}

bool claim_score_bonus(const ShopParts& parts) {
    TableCommit tx(parts.tables);
    auto records = tx.read<PlayerRecord>();
    if (records.empty()) return false;
    PlayerRecord& p = records.front();
    // Refers to the constant ladder, so target and bonus stay those of the claimed level after the
    // record moves on.
    const ScoreLevel& level = score_level(p.box_score_level);
    if (p.box_score < level.target) return false;
    p.box_score_level = next_score_level(p.box_score_level);
    tx.write(records);
    if (!parts.ledger.is_update_currency(level.bonus_currency, opt_add, level.bonus_num, tx)) return false;
    if (!parts.ledger.is_update_currency(box_score_id, opt_spend, level.target, tx)) return false;
    if (!tx.commit()) return false;
    parts.events.send_reward_msg.emit(level.bonus_currency, level.bonus_num);
    return true;
}

}  // namespace game
