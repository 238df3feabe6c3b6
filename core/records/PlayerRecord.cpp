#include "core/records/PlayerRecord.h"

#include <nlohmann/json.hpp>

#include "core/records/JsonNumber.h"

namespace game {

template <>
PlayerRecord read_record<PlayerRecord>(const nlohmann::json& in, RecordReader& reader) {
    PlayerRecord r;
    if (!reader.expect_object(in)) {
        return r;
    }
    reader.read(in, "star_coin", r.star_coin);
    reader.read(in, "gas", r.gas);
    reader.read(in, "star_dust", r.star_dust);
    reader.read(in, "explore_point", r.explore_point);
    reader.read(in, "gene1_frag", r.gene1_frag);
    reader.read(in, "gene2_frag", r.gene2_frag);
    reader.read(in, "gene3_frag", r.gene3_frag);
    reader.read(in, "gene4_frag", r.gene4_frag);
    reader.read(in, "gene5_frag", r.gene5_frag);
    reader.read(in, "low_box", r.low_box);
    reader.read(in, "mid_box", r.mid_box);
    reader.read(in, "high_box", r.high_box);
    reader.read(in, "box_score", r.box_score);
    reader.read(in, "box_score_level", r.box_score_level);
    reader.read(in, "cur_extract_pool", r.cur_extract_pool);
    reader.read(in, "dis_end_times", r.dis_end_times);
    reader.read(in, "exit_time", r.exit_time);
    reader.read(in, "explore_left_time", r.explore_left_time);
    reader.read(in, "explore_point_limit", r.explore_point_limit);
    reader.read(in, "game_version", r.game_version);
    reader.read(in, "login_time", r.login_time);
    reader.read(in, "music1_value", r.music1_value);
    reader.read(in, "music2_value", r.music2_value);
    reader.read(in, "replace_planet_num", r.replace_planet_num);
    reader.read(in, "s_output_sum", r.s_output_sum);
    reader.read(in, "sum_adv_counts", r.sum_adv_counts);
    reader.read(in, "unlock_planet_limit", r.unlock_planet_limit);
    reader.read(in, "unlock_planet_num", r.unlock_planet_num);
    r.extra = reader.unknown_keys(in);
    return r;
}

nlohmann::json to_json(const PlayerRecord& r) {
    nlohmann::json out = r.extra.json();
    out["star_coin"] = json_number(r.star_coin);
    out["gas"] = json_number(r.gas);
    out["star_dust"] = json_number(r.star_dust);
    out["explore_point"] = json_number(r.explore_point);
    out["gene1_frag"] = json_number(r.gene1_frag);
    out["gene2_frag"] = json_number(r.gene2_frag);
    out["gene3_frag"] = json_number(r.gene3_frag);
    out["gene4_frag"] = json_number(r.gene4_frag);
    out["gene5_frag"] = json_number(r.gene5_frag);
    out["low_box"] = json_number(r.low_box);
    out["mid_box"] = json_number(r.mid_box);
    out["high_box"] = json_number(r.high_box);
    out["box_score"] = json_number(r.box_score);
    out["box_score_level"] = r.box_score_level;
    out["cur_extract_pool"] = r.cur_extract_pool;
    out["dis_end_times"] = r.dis_end_times;
    out["exit_time"] = json_number(r.exit_time);
    out["explore_left_time"] = json_number(r.explore_left_time);
    out["explore_point_limit"] = r.explore_point_limit;
    if (r.game_version) {
        out["game_version"] = *r.game_version;
    } else {
        out.erase("game_version");
    }
    out["login_time"] = json_number(r.login_time);
    out["music1_value"] = json_number(r.music1_value);
    out["music2_value"] = json_number(r.music2_value);
    out["replace_planet_num"] = r.replace_planet_num;
    out["s_output_sum"] = json_number(r.s_output_sum);
    out["sum_adv_counts"] = r.sum_adv_counts;
    out["unlock_planet_limit"] = r.unlock_planet_limit;
    out["unlock_planet_num"] = r.unlock_planet_num;
    return out;
}

}  // namespace game
