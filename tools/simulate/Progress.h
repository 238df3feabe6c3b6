#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game::sim {

// What the bot has done so far.
struct BotCounters {
    int harvests = 0;
    int unlocks = 0;
    int upgrades = 0;
    int explorations = 0;
    int planets_taken = 0;
    int events_answered = 0;
    int buffs_bought = 0;
    int book_rewards = 0;
    int videos = 0;
    int shop_offers = 0;
    int box_openings = 0;
    double boxes_opened = 0;
    int score_bonuses = 0;
    int jumps = 0;
    double offline_paid = 0;
    int units_unlocked = 0;
    int evolutions = 0;
    int battles_won = 0;
    int battles_lost = 0;
    int sink_buys = 0;
};

// One row of the progress table, at a moment of game time.
struct ProgressSample {
    double time = 0;  // seconds since the first start
    double star_coin = 0;
    double coin_rate = 0;  // star coins per second
    int planets = 0;
    int mines_built = 0;
    int max_level = 0;
    int level_sum = 0;
    int buff_levels = 0;
    double star_dust = 0;
    double gas = 0;
    double explore_point = 0;
    BotCounters counters;
};

// A first time something happened, in seconds of game time, or why it did not.
struct Milestone {
    std::string key;
    std::string title;
    std::optional<double> time;
    std::string note;  // shown when it was not reached
};

// The milestones in report order; `reach` keeps only the first time.
class Milestones {
public:
    Milestones();
    void reach(const std::string& key, double time);
    bool reached(const std::string& key) const;
    void set_note(const std::string& key, const std::string& note);
    const std::vector<Milestone>& all() const { return m_all; }

private:
    Milestone* find(const std::string& key);
    std::vector<Milestone> m_all;
};

// "1h 02m 05s" and the like.
std::string game_time_text(double seconds);

}  // namespace game::sim
