/*
 * Holds the rules for which buff records are listed, what level and value a card shows and what a
 * purchase writes. The functions work on their arguments alone, so the screen, the cards and the
 * sale cue reach the same answers. Table positions serve as record ids throughout.
 */
#include "growth/BuffListing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Buffs.h"
#include "core/records/Intensify.h"

namespace game {

namespace {
// unlock_factor is the table position of the prerequisite, with -1 for none. A value of 3 keeps
// the record hidden until record 3 reaches level 6; a position outside the table keeps it hidden
// for good.
bool on_offer(const std::vector<Intensify>& table, const Intensify& r) {
    if (r.intensify_unlock_level >= buff_top_level) return false;
    if (r.unlock_factor == -1) return true;
    if (r.unlock_factor < 0 || r.unlock_factor >= static_cast<int>(table.size())) return false;
    return table[static_cast<std::size_t>(r.unlock_factor)].intensify_unlock_level >= buff_top_level;
}
}  // namespace

std::vector<int> listed_buffs(const std::vector<Intensify>& table) {
    std::vector<int> out;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (on_offer(table, table[i])) out.push_back(static_cast<int>(i));
    // The first pass skipped records at the top level, so this one cannot list a position twice.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].intensify_unlock_level >= buff_top_level && buff_type(table[i].intensify_type) != BuffType::ore_value)
            out.push_back(static_cast<int>(i));
    return out;
}

int buff_card_level(const Intensify& record, int position) {
    if (buff_type(record.intensify_type) == BuffType::ore_value && record.intensify_unlock_level < buff_top_level) return position;
    return record.intensify_unlock_level;
}

double buff_shown_value(const Intensify& record, int n) {
    // The initial value belongs to level 1. With initial 10 and step 5, a level 2 card shows 10 +
    // 2 * 5 = 20, the value of level 3. At level 6 it takes 5 steps and shows 35, the same figure
    // level 5 announced.
    const int steps = record.intensify_unlock_level >= buff_top_level ? n - 1 : n;
    return applied_buff_value(buff_type(record.intensify_type), record.intensify_initial_val + steps * record.intensify_lv_val);
}

std::string buff_description(const std::string& desc, double value) {
    // The marker is a slash followed by the letter n, not a line break, hence the two characters
    // skipped after it.
    const auto at = desc.find("/n");
    if (at == std::string::npos) return desc;
    return desc.substr(0, at) + plain_decimal(value) + desc.substr(at + 2);
}

std::string buff_effect_text(const std::string& desc, double value) {
    const auto at = desc.find("/n");
    std::string unit = at == std::string::npos ? "" : desc.substr(at + 2);
    // size counts bytes, and a Chinese character takes three in UTF-8. Longer text is dropped
    // whole, not cut.
    if (unit.size() > 6) unit.clear();  // a unit is a sign or a word of two characters at most
    return "当前 " + plain_decimal(value) + unit;
}

std::string plain_decimal(double value) {
    if (!std::isfinite(value)) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", value);
    std::string s = buf;
    // A negative zero prints as "-0", which would look odd on a card.
    if (s == "-0") s = "0";
    return s;
}

int buff_level_after_purchase(const Intensify& record, int n) {
    if (buff_type(record.intensify_type) == BuffType::ore_value) return buff_top_level;
    return std::min(n + 1, buff_top_level);
}

}  // namespace game
