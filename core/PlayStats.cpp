/*
 * Gathers a player's totals and a rolling chart of coin income, and turns them into JSON and back.
 * Play time drives the chart: add_play_time closes a bucket at every 900 seconds and opens the
 * next, add_star_coin pays into the last one, and the sum and rate methods read back from that
 * end. The single numbers are saved and loaded through one key table, the bucket list apart from
 * them.
 */
#include "core/PlayStats.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/records/JsonNumber.h"

namespace game {
namespace {

// Pairs a JSON key with a pointer to member, so saving and loading share one list; a new single
// number needs a row in it to be kept.
struct Field {
    const char* key;
    double PlayStats::*member;
};

constexpr Field fields[] = {
    {"time_played", &PlayStats::time_played},
    {"time_away_paid", &PlayStats::time_away_paid},
    {"star_coin_earned", &PlayStats::star_coin_earned},
    {"explorations", &PlayStats::explorations},
    {"planets_taken", &PlayStats::planets_taken},
    {"planets_given_up", &PlayStats::planets_given_up},
    {"buffs_bought", &PlayStats::buffs_bought},
    {"battles_won", &PlayStats::battles_won},
    {"battles_lost", &PlayStats::battles_lost},
    {"boxes_opened", &PlayStats::boxes_opened},
    {"videos_watched", &PlayStats::videos_watched},
    {"bucket_time", &PlayStats::bucket_time},
};

// Infinity and NaN are refused because a total that took one in could not return to a finite
// number by adding.
bool usable(double v) { return std::isfinite(v) && v >= 0; }

}  // namespace

void PlayStats::add_play_time(double seconds) {
    if (!usable(seconds)) return;
    time_played += seconds;
    if (coin_buckets.empty()) coin_buckets.push_back(0);
    bucket_time += seconds;
    // A loop, because one long step can fill several buckets: 2000 seconds on fresh stats leave
    // three buckets, with 200 seconds in the last.
    while (bucket_time >= bucket_seconds) {
        bucket_time -= bucket_seconds;
        coin_buckets.push_back(0);
        if (coin_buckets.size() > bucket_count) coin_buckets.erase(coin_buckets.begin());
    }
}

void PlayStats::add_star_coin(double amount) {
    if (!usable(amount)) return;
    star_coin_earned += amount;
    if (coin_buckets.empty()) coin_buckets.push_back(0);
    coin_buckets.back() += amount;
}

double PlayStats::star_coin_earned_in_last(double seconds) const {
    // Rounds up to whole buckets and takes at least one: 1000 seconds read two, the one being
    // filled and the one before it.
    const auto buckets = static_cast<std::size_t>(std::max(1.0, std::ceil(seconds / bucket_seconds)));
    double sum = 0;
    for (std::size_t i = 0; i < buckets && i < coin_buckets.size(); ++i) sum += coin_buckets[coin_buckets.size() - 1 - i];
    return sum;
}

std::vector<double> PlayStats::coin_rates() const {
    std::vector<double> rates;
    if (coin_buckets.empty()) return rates;
    for (std::size_t i = 0; i + 1 < coin_buckets.size(); ++i) rates.push_back(coin_buckets[i] / bucket_seconds);
    rates.push_back(recent_coin_rate());
    return rates;
}

double PlayStats::recent_coin_rate() const {
    if (coin_buckets.empty()) return 0;
    // A harvest lands in one lump: over the few seconds of a bucket just begun it would
    // read as many times the mines' pace. The newest figure spans a whole bucket of play,
    // the rest taken from the bucket before as an even share of it.
    const double newest = coin_buckets.back();
    // With no earlier bucket to borrow from, the time is held at a minute or more: 600 coins in
    // the first 10 seconds read as 10 a second, not 60.
    if (coin_buckets.size() < 2) return newest / std::max(bucket_time, min_rate_seconds);
    // At 300 seconds into a bucket the share is 2/3: with 300 coins in it and 900 in the one
    // before, the rate is (300 + 600) / 900 = 1.
    const double earlier_share = 1 - std::min(bucket_time, bucket_seconds) / bucket_seconds;
    return (newest + coin_buckets[coin_buckets.size() - 2] * earlier_share) / bucket_seconds;
}

nlohmann::json to_json(const PlayStats& stats) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& f : fields) out[f.key] = json_number(stats.*f.member);
    nlohmann::json buckets = nlohmann::json::array();
    for (double b : stats.coin_buckets) buckets.push_back(json_number(b));
    out["coin_buckets"] = std::move(buckets);
    return out;
}

PlayStats play_stats_from_json(const nlohmann::json& doc) {
    PlayStats stats;
    if (!doc.is_object()) return stats;
    for (const auto& f : fields) {
        auto it = doc.find(f.key);
        if (it != doc.end() && it->is_number() && usable(it->get<double>())) stats.*f.member = it->get<double>();
    }
    auto it = doc.find("coin_buckets");
    if (it != doc.end() && it->is_array()) {
        for (const auto& b : *it) {
            // Unusable entries are dropped, not zeroed, so the ones after them move up a place.
            if (b.is_number() && usable(b.get<double>())) stats.coin_buckets.push_back(b.get<double>());
            if (stats.coin_buckets.size() == PlayStats::bucket_count) break;
        }
    }
    // An open bucket holds less than 900 seconds; a stored time at or past that restarts at 0, so
    // the next add_play_time does not roll over at once.
    if (stats.bucket_time >= PlayStats::bucket_seconds) stats.bucket_time = 0;
    return stats;
}

}  // namespace game
