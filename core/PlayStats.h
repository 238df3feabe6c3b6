#pragma once
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

// What a player's time has built, kept in a file of its own beside the save tables.
struct PlayStats {
    static constexpr const char* file_name = "stats.json";
    // The rate chart: star coins earned per bucket of play time over the last day of play.
    static constexpr double bucket_seconds = 900;
    static constexpr std::size_t bucket_count = 96;
    // The shortest play a rate is taken over, so the first seconds do not read as a pace.
    static constexpr double min_rate_seconds = 60;

    double time_played = 0;         // seconds in the game
    double time_away_paid = 0;      // seconds of absence paid as offline income
    double star_coin_earned = 0;
    double explorations = 0;
    double planets_taken = 0;
    double planets_given_up = 0;
    double buffs_bought = 0;
    double battles_won = 0;
    double battles_lost = 0;
    double boxes_opened = 0;
    double videos_watched = 0;
    // Oldest first; the last is the bucket being filled.
    std::vector<double> coin_buckets;
    double bucket_time = 0;  // play seconds in the last bucket so far

    // Counts play time and rolls the buckets over.
    void add_play_time(double seconds);
    void add_star_coin(double amount);
    // Star coins earned in the last `seconds` of play, by whole buckets (the one being
    // filled included).
    double star_coin_earned_in_last(double seconds) const;
    // Star coins a second for each full bucket, oldest first, then recent_coin_rate().
    std::vector<double> coin_rates() const;
    // Star coins a second over the last bucket_seconds of play (all of it, a minute at
    // least, while there is less): harvests, drops and rewards, as they came in.
    double recent_coin_rate() const;
};

nlohmann::json to_json(const PlayStats& stats);
// Lenient: a missing or wrong field keeps its zero; never throws.
PlayStats play_stats_from_json(const nlohmann::json& doc);

}  // namespace game
