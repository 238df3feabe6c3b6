/*
 * Turns a finished simulation result into two reports: a CSV with one row per kept sample, and a
 * plain-text account of milestones, purchases, battles, stalls and running time. The text is built
 * whole in memory, so it can be shown elsewhere as well as written to a file. Both writers open
 * the path, stream into it, flush and then test the stream, and they put a different reason in
 * `error` for a failed opening than for a failed write. The lookups by game time rely on the
 * samples being in ascending time order.
 */
#include "tools/simulate/ProgressReport.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/simulate/CampaignSummary.h"
#include "tools/simulate/SeedSummary.h"

namespace game::sim {

// The order must match the values streamed in write_progress_csv. Nothing ties a name to its
// value, so adding, dropping or moving a column means changing both places.
const char* const progress_columns[] = {
    "time_s",       "game_time",    "star_coin",  "coin_rate",    "planets",    "mines_built",
    "max_level",    "level_sum",    "buff_levels", "star_dust",   "gas",        "explore_point",
    "upgrades",     "unlocks",      "explorations", "events",     "planets_taken", "buffs_bought",
    "book_rewards", "harvests",     "jumps",      "offline_paid",
};
const int progress_column_count = sizeof(progress_columns) / sizeof(progress_columns[0]);

namespace {

// Keeps six significant digits and switches to an exponent for large values: 0.5 stays 0.5, while
// 1234567 becomes 1.23457e+06. The precision is fixed, so the result fits the buffer however large
// the value is.
std::string number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

}  // namespace

bool write_progress_csv(const SimResult& result, const std::string& path, std::string& error) {
    std::ofstream out(path);
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    // The comma goes in front of each name but the first, so the header has no trailing comma that
    // would read as an extra empty column.
    for (int i = 0; i < progress_column_count; ++i) out << (i ? "," : "") << progress_columns[i];
    out << '\n';
    for (const ProgressSample& r : result.samples) {
        const BotCounters& c = r.counters;
        // Time is written twice, as plain seconds for plotting and as readable text. Fields are
        // not quoted, so none of them may contain a comma.
        out << number(r.time) << ',' << game_time_text(r.time) << ',' << number(r.star_coin) << ','
            << number(r.coin_rate) << ',' << r.planets << ',' << r.mines_built << ',' << r.max_level << ','
            << r.level_sum << ',' << r.buff_levels << ',' << number(r.star_dust) << ',' << number(r.gas) << ','
            << number(r.explore_point) << ',' << c.upgrades << ',' << c.unlocks << ',' << c.explorations << ','
            << c.events_answered << ',' << c.planets_taken << ',' << c.buffs_bought << ',' << c.book_rewards << ','
            << c.harvests << ',' << c.jumps << ',' << number(c.offline_paid) << '\n';
    }
    // The stream buffers its output, so an error such as a full disk may appear only when the
    // buffer is pushed out. Without the flush, the test below could pass and the destructor would
    // meet the error unnoticed.
    out.flush();
    if (!out) {
        error = "writing " + path + " failed";
        return false;
    }
    return true;
}

std::string milestone_text(const SimResult& result, const SimOptions& options) {
    std::ostringstream out;
    out << "Milestones of a simulated run: seed " << options.seed << ", " << game_time_text(result.game_seconds)
        << " of game time, greedy strategy, videos " << (options.videos ? "watched" : "not watched")
        << "\nplayed without a break for " << game_time_text(options.active_seconds) << ", then "
        << game_time_text(options.session_seconds) << " each time the offline income reached its cap\n\n";
    // A milestone without a time was not reached, and its note is printed in place of the time.
    for (const Milestone& m : result.milestones.all()) {
        out << m.title << ": ";
        if (m.time) out << game_time_text(*m.time) << " (" << number(*m.time) << " s)";
        else out << m.note;
        out << '\n';
    }
    // run_simulation forces a row at its end, so the last sample holds the final state. A run that
    // failed to start has no samples and skips this block.
    if (!result.samples.empty()) {
        const ProgressSample& last = result.samples.back();
        out << "\nAt the end: " << number(last.coin_rate) << " star coins/s, " << last.planets << " planets, "
            << last.mines_built << " mines, highest level " << last.max_level << ", " << last.buff_levels
            << " buff levels, " << last.counters.upgrades << " upgrades, " << last.counters.unlocks << " unlocks, "
            << last.counters.explorations << " explorations\n"
            << "Shop and boxes: " << last.counters.shop_offers << " shop offers taken, "
            << number(last.counters.boxes_opened) << " boxes opened in " << last.counters.box_openings
            << " openings, " << last.counters.score_bonuses << " box-score bonuses claimed\n";
    }
    // Decisions per stretch of play: how steady the stream is.
    const double marks[] = {60, 300, 600, 1800, 3600, 7200, 4 * 3600, 86400, 3 * 86400, 7 * 86400, 30 * 86400};
    out << "\nPurchases (unlocks + upgrades + buffs) made by:";
    for (double t : marks) {
        // The marks ascend, so the first one beyond the run ends the loop. The extra second keeps
        // a mark the run barely missed: 3600 is still shown for a run of 3599.5 s.
        if (t > result.game_seconds + 1) break;
        int n = 0;
        // The last sample at or before the mark wins. With samples at 50 s and 70 s, the 60 s mark
        // shows the count from 50 s, so the figure is only as fine as the sampling.
        for (const ProgressSample& r : result.samples)
            if (r.time <= t) n = r.counters.unlocks + r.counters.upgrades + r.counters.buffs_bought;
        out << ' ' << game_time_text(t) << " " << n << ';';
    }
    out << '\n';
    out << "Battles won by:";
    for (double t : marks) {
        if (t > result.game_seconds + 1) break;
        int won = 0, lost = 0;
        // Both counts are taken from the same sample, so wins and losses belong to the same
        // moment.
        for (const ProgressSample& r : result.samples)
            if (r.time <= t) won = r.counters.battles_won, lost = r.counters.battles_lost;
        out << ' ' << game_time_text(t) << " " << won << " (" << lost << " lost);";
    }
    out << '\n';
    const auto gaps = longest_purchase_gaps(result, options.active_seconds);
    if (!gaps.empty()) {
        out << "Longest wait between purchases while playing, hour by hour:";
        // Index 0 is labelled "0-1h", index 1 "1-2h" and so on.
        for (std::size_t h = 0; h < gaps.size(); ++h) out << ' ' << h << "-" << h + 1 << "h " << game_time_text(gaps[h]) << ';';
        out << '\n';
    }
    out << "Campaign: " << campaign_line(result) << '\n';
    if (!result.campaign.stalls.empty()) out << "Stalls (a battle lost three visits running):\n" << stall_text(result, 1000);
    if (!result.notes.empty()) {
        out << "\nNotes:\n";
        for (const std::string& n : result.notes) out << "- " << n << '\n';
    }
    const double hours = result.game_seconds / 3600.0;
    out << "\nRun: " << result.frames << " frames, " << number(result.real_seconds) << " s of real time";
    // Guards the division for a result with no game time. As an example, 7200 s of game played in
    // 30 s gives 15 s per simulated hour.
    if (hours > 0) out << ", " << number(result.real_seconds / hours) << " s per simulated hour";
    out << '\n';
    return out.str();
}

bool write_milestones(const SimResult& result, const SimOptions& options, const std::string& path, std::string& error) {
    std::ofstream out(path);
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    out << milestone_text(result, options);
    out.flush();
    if (!out) {
        error = "writing " + path + " failed";
        return false;
    }
    return true;
}

}  // namespace game::sim
