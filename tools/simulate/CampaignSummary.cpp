/*
 * Turns the campaign figures of simulated runs into report text. campaign_line() words one run;
 * campaign_summary_text() prints that line for each seed, then asks figures() for a list of named
 * measures and gives each one's lowest, median and highest over the seeds, and last the stall
 * lines. A measure pairs a function that reads a value from a run with one that words it, so a new
 * row needs only an entry in figures().
 */
#include "tools/simulate/CampaignSummary.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace game::sim {

namespace {

constexpr double hour = 3600, day = 86400, week = 7 * day;

struct Mark {
    const char* name;
    double at;
};
constexpr Mark win_marks[] = {{"1h", hour},      {"4h", 4 * hour},   {"1d", day},        {"3d", 3 * day},
                              {"7d", 7 * day}, {"14d", 14 * day}, {"28d", 28 * day}};

std::string fixed(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

// The floor keeps the gas rates finite for a run of no length.
double days_played(const SimResult& r) { return std::max(r.game_seconds / day, 1e-9); }

// No visits means no share, not 0 %; 3 purchases in 4 visits give 75.
std::optional<double> purchase_share(const SimResult& r) {
    if (r.campaign.visits == 0) return std::nullopt;
    return 100.0 * r.campaign.visits_with_purchase / r.campaign.visits;
}

// The figures of one run that the spread is taken of; none where a run has no value.
struct Figure {
    std::string name;
    std::function<std::optional<double>(const SimResult&)> value;
    std::function<std::string(double)> text;
};

std::string hours_text(double s) { return fixed(s / hour, 1) + " h"; }
std::string day_text(double s) { return "day " + fixed(s / day, 1); }

std::vector<Figure> figures(const std::set<std::string>& sources, double shortest_run) {
    std::vector<Figure> out;
    for (const Mark& m : win_marks) {
        // The marks must ascend, as the first one beyond the shortest run ends the loop. The extra
        // second lets a run that stops just short of a mark still count as reaching it.
        if (m.at > shortest_run + 1) break;
        // Only a median between two runs needs a decimal: 3 and 4 wins give 3.5.
        out.push_back({std::string("battles won by ") + m.name,
                       [at = m.at](const SimResult& r) { return std::optional<double>(wins_by(r.campaign, at)); },
                       [](double v) { return fixed(v, v == static_cast<int>(v) ? 0 : 1); }});
    }
    out.push_back({"longest wait for a new win in week 1",
                   [](const SimResult& r) { return std::optional<double>(longest_win_wait(r.campaign, 0, week, r.game_seconds)); },
                   hours_text});
    // The row needs the shortest run to pass week 1 by more than an hour, so each seed has a
    // stretch to measure.
    if (shortest_run > week + hour)
        out.push_back({"longest wait for a new win after week 1",
                       [](const SimResult& r) {
                           return std::optional<double>(longest_win_wait(r.campaign, week, r.game_seconds, r.game_seconds));
                       },
                       hours_text});
    out.push_back({"campaign ends", [](const SimResult& r) { return r.campaign.campaign_end; }, day_text});
    out.push_back({"visits after day 1 with a purchase", purchase_share, [](double v) { return fixed(v, 0) + " %"; }});
    for (const std::string& s : sources)
        out.push_back({"gas a day from " + s,
                       [s](const SimResult& r) {
                           const auto it = r.campaign.gas_by_source.find(s);
                           // A source this seed did not use counts as 0, so the seed stays in the
                           // spread instead of dropping out.
                           return std::optional<double>((it == r.campaign.gas_by_source.end() ? 0 : it->second) / days_played(r));
                       },
                       [](double v) { return fixed(v, 2); }});
    return out;
}

}  // namespace

std::string campaign_line(const SimResult& r) {
    const CampaignFigures& c = r.campaign;
    std::ostringstream out;
    out << "battles won by";
    for (const Mark& m : win_marks)
        if (m.at <= r.game_seconds + 1) out << ' ' << m.name << ' ' << wins_by(c, m.at);
    out << "; longest wait for a new win: week 1 " << hours_text(longest_win_wait(c, 0, week, r.game_seconds));
    if (r.game_seconds > week + hour) out << ", after " << hours_text(longest_win_wait(c, week, r.game_seconds, r.game_seconds));
    out << "; campaign " << (c.campaign_end ? "ends " + day_text(*c.campaign_end) : "not over");
    if (const auto share = purchase_share(r))
        out << "; visits after day 1 with a purchase " << c.visits_with_purchase << " of " << c.visits << " (" << fixed(*share, 0) << " %)";
    out << "; gas a day:";
    for (const auto& [source, amount] : c.gas_by_source) out << ' ' << source << ' ' << fixed(amount / days_played(r), 2);
    return out.str();
}

// With five stalls and a limit of 3, it prints three lines and then a count of 2 more.
std::string stall_text(const SimResult& r, std::size_t most) {
    std::ostringstream out;
    const auto& stalls = r.campaign.stalls;
    for (std::size_t i = 0; i < stalls.size() && i < most; ++i) out << "  stall " << stalls[i] << '\n';
    if (stalls.size() > most) out << "  ... and " << stalls.size() - most << " more stall lines\n";
    return out.str();
}

std::string campaign_summary_text(const std::vector<std::pair<std::uint64_t, SimResult>>& runs) {
    std::ostringstream out;
    if (runs.empty()) return "";
    out << "\nCampaign by seed\n";
    // Sources are gathered over the runs, so each gets a row even if only one seed used it. The
    // shortest run decides which marks can be compared.
    std::set<std::string> sources;
    double shortest = 1e300;
    for (const auto& [seed, r] : runs) {
        out << "  seed " << seed << ": " << campaign_line(r) << '\n';
        for (const auto& [source, amount] : r.campaign.gas_by_source) sources.insert(source);
        shortest = std::min(shortest, r.game_seconds);
    }
    out << "\nCampaign over the seeds (lowest / median / highest)\n";
    for (const Figure& f : figures(sources, shortest)) {
        std::vector<double> values;
        for (const auto& [seed, r] : runs)
            if (const auto v = f.value(r)) values.push_back(*v);
        out << "  " << f.name << ": ";
        if (values.empty()) {
            out << "none\n";
            continue;
        }
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        // Both indexes meet on the middle value when n is odd: 5 values use index 2 twice, 4
        // values average indexes 1 and 2.
        const double median = (values[(n - 1) / 2] + values[n / 2]) / 2;
        out << f.text(values.front()) << " / " << f.text(median) << " / " << f.text(values.back());
        // The three numbers cover only the seeds with a value, such as campaigns that ended; the
        // others are given as a count.
        if (n < runs.size()) out << " (" << runs.size() - n << " of " << runs.size() << " seeds without)";
        out << '\n';
    }
    out << "\nStalls (a battle lost three visits running)\n";
    for (const auto& [seed, r] : runs) {
        out << "  seed " << seed << ": " << r.campaign.stalls.size() << " stall lines\n";
        out << stall_text(r, 3);
    }
    return out.str();
}

}  // namespace game::sim
