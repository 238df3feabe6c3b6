#pragma once
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/records/ExtraKeys.h"
#include "core/records/Fields.h"
#include "core/records/RecordReader.h"

namespace game {

// player_data.json: the single record of the player table: every balance and counter.
struct PlayerRecord {
    static constexpr const char* table_file = "player_data.json";

    double star_coin = 0;
    double gas = 0;
    double star_dust = 0;
    double explore_point = 0;
    double gene1_frag = 0;
    double gene2_frag = 0;
    double gene3_frag = 0;
    double gene4_frag = 0;
    double gene5_frag = 0;
    double low_box = 0;
    double mid_box = 0;
    double high_box = 0;
    double box_score = 0;
    int box_score_level = 1;  // 1..5
    int cur_extract_pool = 1;  // planet blocks open to discovery
    int dis_end_times = 0;
    // Unix seconds of the last leave. 0: never left. Below 0: never left either, and the
    // game was last seen running at -exit_time (the stamp a killed run leaves behind).
    double exit_time = 0;
    double explore_left_time = 0;
    int explore_point_limit = 10;
    std::optional<std::string> game_version;  // absent in records saved by earlier versions
    double login_time = 0;  // Unix seconds
    double music1_value = 0;  // decibels, -60 is off
    double music2_value = 0;
    int replace_planet_num = 0;
    double s_output_sum = 0;  // star coins per second when last left
    int sum_adv_counts = 0;
    int unlock_planet_limit = 3;
    int unlock_planet_num = 1;
    // The moment explore_left_time was taken, Unix seconds; 0 in records of earlier versions,
    // where the leave stamp stands in. The point regeneration's own stamp: it moves with
    // every point credited, so a stop never credits the same span twice.
    double explore_stamp_time = 0;
    // Offline income offered and not yet taken (star coins), and the minutes away it pays.
    // The absence is taken into these when it is offered, so a close or a stop before the
    // claim keeps it.
    double offline_income = 0;
    double offline_minutes = 0;
    // The event an exploration drew that is not answered yet, by its position in
    // adventure.json; -1: none. Saved with the point it cost, so a stop does not lose it.
    int pending_event = -1;
    // The outcomes of the last explorations, oldest first: an event's position, or "-" for a
    // planet ("4,-,11"). Absent in records of earlier versions, which start with none.
    std::optional<std::string> recent_explorations;
    // Keys the record was read with that the game does not know, written back unchanged.
    ExtraKeys extra{};
};

// The fields of the record in table order, with the range of each number.
void visit_fields(PlayerRecord& record, FieldVisitor& visit);
// Whether the player has ever left the game by a pause, a back or a close request.
inline bool has_left(const PlayerRecord& r) { return r.exit_time > 0; }
// The last moment the game is known to have run: the last leave, or the last stamp of a
// player who never left; 0 when nothing was stamped.
inline double last_seen_time(const PlayerRecord& r) { return r.exit_time < 0 ? -r.exit_time : r.exit_time; }
// Stamps the moment `now` into exit_time (a leave when `leaving`, else the mark of a game
// still running), never earlier than the last moment seen: a clock set back must not open a
// span that was paid for again.
void stamp_exit_time(PlayerRecord& r, double now, bool leaving);
// Stamps the point regeneration's countdown: `left` seconds to the next point at `now` (never
// earlier than its last stamp).
void stamp_explore_time(PlayerRecord& r, double left, double now);
// Where the point regeneration counts from: its own stamp, or the leave stamp before it had one.
inline double explore_since(const PlayerRecord& r) { return r.explore_stamp_time > 0 ? r.explore_stamp_time : last_seen_time(r); }

template <>
PlayerRecord read_record<PlayerRecord>(const nlohmann::json& in, RecordReader& reader);
nlohmann::json to_json(const PlayerRecord& record);

}  // namespace game
