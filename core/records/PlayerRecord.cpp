/*
 * Names the saved fields of the player with their ranges, and keeps the two time stamps from which
 * absence and point regeneration are counted. Both stamps only move forward, and the explore stamp
 * falls back on the leave stamp while it has no value of its own.
 */
#include "core/records/PlayerRecord.h"

#include "core/records/FieldIO.h"

#include <algorithm>
#include <cmath>

namespace game {

void visit_fields(PlayerRecord& r, FieldVisitor& v) {
    v.number("star_coin", r.star_coin, at_least(0));
    v.number("gas", r.gas, at_least(0));
    v.number("star_dust", r.star_dust, at_least(0));
    v.number("explore_point", r.explore_point, at_least(0));
    v.number("gene1_frag", r.gene1_frag, at_least(0));
    v.number("gene2_frag", r.gene2_frag, at_least(0));
    v.number("gene3_frag", r.gene3_frag, at_least(0));
    v.number("gene4_frag", r.gene4_frag, at_least(0));
    v.number("gene5_frag", r.gene5_frag, at_least(0));
    v.number("low_box", r.low_box, at_least(0));
    v.number("mid_box", r.mid_box, at_least(0));
    v.number("high_box", r.high_box, at_least(0));
    v.number("box_score", r.box_score, at_least(0));
    v.number("box_score_level", r.box_score_level, between(1, 5));
    v.number("cur_extract_pool", r.cur_extract_pool, between(1, 6));
    v.number("dis_end_times", r.dis_end_times, at_least(0));
    v.number("exit_time", r.exit_time, any_number());
    v.number("explore_left_time", r.explore_left_time, at_least(0));
    v.number("explore_point_limit", r.explore_point_limit, at_least(1));
    v.optional_text("game_version", r.game_version);
    v.number("login_time", r.login_time, any_number());
    v.number("music1_value", r.music1_value, at_least(-60));
    v.number("music2_value", r.music2_value, at_least(-60));
    v.number("replace_planet_num", r.replace_planet_num, at_least(0));
    v.number("s_output_sum", r.s_output_sum, at_least(0));
    v.number("sum_adv_counts", r.sum_adv_counts, at_least(0));
    v.number("unlock_planet_limit", r.unlock_planet_limit, between(1, 10));
    v.number("unlock_planet_num", r.unlock_planet_num, at_least(0));
    // Fields records of earlier versions lack.
    v.optional_number("explore_stamp_time", r.explore_stamp_time, at_least(0), 0);
    v.optional_number("offline_income", r.offline_income, at_least(0), 0);
    v.optional_number("offline_minutes", r.offline_minutes, at_least(0), 0);
    // The fallback is -1, not 0, because 0 is the position of a real event.
    v.optional_number("pending_event", r.pending_event, at_least(-1), -1);
    v.optional_text("recent_explorations", r.recent_explorations);
}

// The sign of exit_time carries whether the player has ever left, its size the moment. From -1000,
// a running stamp at 1060 gives -1060 and a leave at 1060 gives 1060; after that, running stamps
// stay positive.
void stamp_exit_time(PlayerRecord& r, double now, bool leaving) {
    // With a last moment of 1000, a clock set back to 900 still gives 1000, and so does a NaN or
    // infinite clock.
    const double at = std::isfinite(now) ? std::max(last_seen_time(r), now) : last_seen_time(r);
    // A player who never left stays one until a real leave: the guide greets them again.
    r.exit_time = leaving || has_left(r) ? at : -at;
}

void stamp_explore_time(PlayerRecord& r, double left, double now) {
    // The comparison also turns a negative countdown into 0.
    r.explore_left_time = std::isfinite(left) && left > 0 ? left : 0;
    // explore_since() is read before the assignment, so a record with no explore stamp yet is held
    // to its leave stamp instead. A clock that is not finite leaves the stamp alone, though the
    // countdown above is still replaced.
    if (std::isfinite(now)) r.explore_stamp_time = std::max(explore_since(r), now);
}

template <>
PlayerRecord read_record<PlayerRecord>(const nlohmann::json& in, RecordReader& reader) {
    return read_fields<PlayerRecord>(in, reader);
}

nlohmann::json to_json(const PlayerRecord& r) { return write_fields(r); }

}  // namespace game
