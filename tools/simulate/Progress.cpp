/*
 * Keeps the table of first-time achievements and formats game time for reports. The constructor
 * fixes the keys and their order; reach fills in a time, and set_note replaces the text explaining
 * why one is absent. Keys outside the table are ignored without an error, so a mistyped key leaves
 * no trace.
 */
#include "tools/simulate/Progress.h"

#include <cmath>
#include <cstdio>

namespace game::sim {

Milestones::Milestones() {
    // An empty time is what marks a milestone as not reached; the last text is the note until
    // set_note changes it.
    m_all = {
        {"first_upgrade", "first mine upgrade", std::nullopt, "not reached"},
        {"second_mine", "second mine built", std::nullopt, "not reached"},
        {"first_exploration", "first exploration", std::nullopt, "not reached"},
        {"second_planet", "second planet taken", std::nullopt, "not reached"},
        {"third_planet", "third planet taken", std::nullopt, "not reached"},
        {"first_buff", "first buff bought", std::nullopt, "not reached"},
        {"first_level20", "first level-20 mine", std::nullopt, "not reached"},
        {"first_shop_offer", "first shop offer taken", std::nullopt, "not reached"},
        {"first_box_opened", "first resource box opened", std::nullopt, "not reached"},
        {"first_score_bonus", "first box-score bonus claimed", std::nullopt, "not reached"},
        {"first_battle_won", "first battle won", std::nullopt, "not reached"},
        {"all_planets_full", "ten planets held", std::nullopt, "not reached"},
    };
}

Milestone* Milestones::find(const std::string& key) {
    for (Milestone& m : m_all)
        if (m.key == key) return &m;
    return nullptr;
}

void Milestones::reach(const std::string& key, double time) {
    Milestone* m = find(key);
    // A time already set is kept, so callers may report the same event repeatedly.
    if (m && !m->time) m->time = time;
}

bool Milestones::reached(const std::string& key) const {
    for (const Milestone& m : m_all)
        if (m.key == key) return m.time.has_value();
    return false;
}

void Milestones::set_note(const std::string& key, const std::string& note) {
    if (Milestone* m = find(key)) m->note = note;
}

std::string game_time_text(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // Rounded before it is split, so 59.6 seconds reads "1m 00s" and not "0m 60s".
    const long long total = std::llround(seconds);
    // Each remainder feeds the next unit: 3725 gives 1 hour, 2 minutes and 5 seconds. From one day
    // on the seconds are not printed, so 90061 reads "1d 01h 01m".
    const long long days = total / 86400, hours = total % 86400 / 3600, minutes = total % 3600 / 60, secs = total % 60;
    char buf[64];
    if (days > 0) std::snprintf(buf, sizeof buf, "%lldd %02lldh %02lldm", days, hours, minutes);
    else if (hours > 0) std::snprintf(buf, sizeof buf, "%lldh %02lldm %02llds", hours, minutes, secs);
    else std::snprintf(buf, sizeof buf, "%lldm %02llds", minutes, secs);
    return buf;
}

}  // namespace game::sim
