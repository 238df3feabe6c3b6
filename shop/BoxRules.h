#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/records/Gift.h"
#include "shop/ShopParts.h"

namespace game {

// The three box kinds, fixed in the box screen.
struct BoxKind {
    int kind;            // 1..3
    int currency;        // 10, 11, 12
    int draws_per_box;
    int score_per_box;
    const char* name;    // begins with four spaces
    int quality;         // whose colour the name is shown in
    int promised_prize;  // the currency whose chance the main view promises
    const char* animation;
};
const BoxKind& box_kind(int kind);
constexpr int box_kind_count = 3;
constexpr int max_boxes_an_opening = 10;

// The five levels of the box-score ladder, which repeat.
struct ScoreLevel {
    double target;
    int bonus_currency;
    double bonus_num;
    const char* text;
    int quality;  // whose colour the text is shown in
};
// Levels outside 1..5 are read as level 1.
const ScoreLevel& score_level(int level);
int next_score_level(int level);
// How the score is earned and spent, from the kinds' score per box.
std::string score_rule_text();

// One prize drawn: what a card shows.
struct Prize {
    int gift_id = 0;
    double gift_num = 0;
    int gift_quality = 0;
};

// What is wrong with a prize line (an unknown currency, no amount), or empty if it is sound.
std::string prize_line_fault(const Gift& line);
// The first line of the kind with `r` <= its threshold; nothing when the draw lands on no
// line or on an unsound one.
std::optional<Prize> draw_prize(const std::vector<Gift>& lines, int box_currency, int r);

// A kind's published odds: each prize that can be drawn with its chance in percent, and the
// chance of no prize (draws above the last threshold or on unsound lines).
struct Odds {
    struct Line {
        Prize prize;
        int chance;
    };
    std::vector<Line> lines;
    int no_prize = 0;
};
Odds published_odds(const std::vector<Gift>& lines, int box_currency);
// "中级基因碎片10%": the promised prize's chance as the table gives it.
std::string rate_hint(const BoxKind& kind, const std::vector<Gift>& lines);

// Opens `n` boxes of a kind in one commit: the boxes spent, the score added and every
// prize paid. Nothing when the boxes are not there or the commit fails.
std::optional<std::vector<Prize>> open_boxes(const ShopParts& parts, const BoxKind& kind, int n);
// Claims the bonus of a full score in one commit: the next level, the bonus and the
// target spent (the rest carries over); then raises `send_reward_msg`.
bool claim_score_bonus(const ShopParts& parts);

}  // namespace game
