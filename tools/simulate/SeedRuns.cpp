/*
 * Plays a range of seeds, either one after another in this process or several at once in forked
 * children, and gathers the results in seed order. A child cannot return its result through
 * memory, so it writes the parts the summary needs as JSON into its seed's folder, and the parent
 * reads them once the waiting is over. The serial way therefore returns full results, while the
 * parallel way fills only the fields in the handover. A failed seed does not stop the others and
 * still gets an entry.
 */
#include "tools/simulate/SeedRuns.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include <nlohmann/json.hpp>

namespace game::sim {

namespace {

// What a run in a process of its own hands back to the one that summarises the seeds.
constexpr const char* handover_file = "summary.json";

// Child and parent both derive the folder here, which is how the parent finds what the child
// wrote: "sim-out" with seed 3 gives "sim-out/seed3". Clearing `last_seed` makes the copy describe
// a single run.
SimOptions seed_options(const SimOptions& options, std::uint64_t seed) {
    SimOptions one = options;
    one.seed = seed;
    one.last_seed = 0;
    one.out_dir = (std::filesystem::path(options.out_dir) / ("seed" + std::to_string(seed))).string();
    return one;
}

// Samples, counters and notes are not carried over, so a summary that needs another field must
// have it added here and in read_handover. The folder has to exist already, because opening the
// stream does not create it.
bool write_handover(const SimResult& r, const std::string& dir) {
    nlohmann::json j;
    j["started"] = r.started;
    j["game_seconds"] = r.game_seconds;
    j["purchase_times"] = r.purchase_times;
    // Starting from an empty object makes a run without milestones write {} instead of null.
    // Milestones not reached are left out.
    nlohmann::json reached = nlohmann::json::object();
    for (const Milestone& m : r.milestones.all())
        if (m.time) reached[m.key] = *m.time;
    j["milestones"] = reached;
    const CampaignFigures& c = r.campaign;
    j["wins"] = c.win_times;
    // Null stands for a campaign that did not end; the reader leaves the field unset unless it
    // finds a number.
    j["campaign_end"] = c.campaign_end ? nlohmann::json(*c.campaign_end) : nlohmann::json();
    j["gas"] = c.gas_by_source;
    j["visits"] = c.visits;
    j["visits_with_purchase"] = c.visits_with_purchase;
    j["stalls"] = c.stalls;
    std::ofstream out((std::filesystem::path(dir) / handover_file).string());
    out << j.dump() << '\n';
    return bool(out);
}

bool read_handover(const std::string& dir, SimResult& r) {
    std::ifstream in((std::filesystem::path(dir) / handover_file).string());
    // With exceptions turned off, a missing or malformed file gives a discarded value, which the
    // next line turns into false.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    // A missing key or a wrong type throws from at() or get(). `r` may be partly filled by then,
    // so its contents count only when the result is true.
    try {
        r.started = j.at("started").get<bool>();
        r.game_seconds = j.at("game_seconds").get<double>();
        r.purchase_times = j.at("purchase_times").get<std::vector<double>>();
        for (const auto& [key, time] : j.at("milestones").items()) r.milestones.reach(key, time.get<double>());
        CampaignFigures& c = r.campaign;
        c.win_times = j.at("wins").get<std::vector<double>>();
        if (j.at("campaign_end").is_number()) c.campaign_end = j.at("campaign_end").get<double>();
        c.gas_by_source = j.at("gas").get<std::map<std::string, double>>();
        c.visits = j.at("visits").get<int>();
        c.visits_with_purchase = j.at("visits_with_purchase").get<int>();
        c.stalls = j.at("stalls").get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}

// In the child: plays the seed, leaves the handover and ends without returning.
[[noreturn]] void play_in_child(const SimOptions& one, const SeedRun& run) {
    SimResult result;
    const bool ok = run(one, result) && write_handover(result, one.out_dir);
    std::cout.flush();
    std::cerr.flush();
    // _exit skips the exit handlers and static destructors inherited from the parent, and it
    // flushes nothing, hence the two flushes above. The status is 0 only if both the run and its
    // handover succeeded.
    _exit(ok ? 0 : 1);
}

}  // namespace

bool run_seeds(const SimOptions& options, const SeedRun& run, std::vector<std::pair<std::uint64_t, SimResult>>& runs) {
    bool ok = true;
    if (options.jobs <= 1) {
        for (std::uint64_t seed = options.seed; seed <= options.last_seed; ++seed) {
            if (!options.quiet) std::cerr << "simulate: seed " << seed << "\n";
            SimResult result;
            // The call stands to the left of && so that later seeds are still played after one has
            // failed.
            ok = run(seed_options(options, seed), result) && ok;
            runs.emplace_back(seed, std::move(result));
        }
        return ok;
    }
    std::map<pid_t, std::uint64_t> running;
    std::map<std::uint64_t, bool> finished;
    // Collects one ended child and blocks until there is one. False means waitpid returned no
    // child, which ends the loops that call this; a pid not in `running` is passed over and the
    // caller tries again.
    auto wait_one = [&] {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid <= 0) return false;
        auto it = running.find(pid);
        if (it == running.end()) return true;
        // A child killed by a signal has not exited normally and counts as failed.
        finished[it->second] = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        running.erase(it);
        return true;
    };
    for (std::uint64_t seed = options.seed; seed <= options.last_seed; ++seed) {
        // With 4 jobs, the fifth seed waits here until one of the first four has ended.
        while (static_cast<int>(running.size()) >= options.jobs && wait_one()) {
        }
        if (!options.quiet) std::cerr << "simulate: seed " << seed << " started\n";
        // fork copies unflushed buffers, so text still waiting here would be printed a second time
        // by the child.
        std::cout.flush();
        std::cerr.flush();
        const pid_t pid = fork();
        // The child never comes back from this call, so everything below runs in the parent alone.
        if (pid == 0) play_in_child(seed_options(options, seed), run);
        if (pid < 0) {
            std::cerr << "starhive_simulate: could not start a process for seed " << seed << "\n";
            finished[seed] = false;
            continue;
        }
        running[pid] = seed;
    }
    while (!running.empty() && wait_one()) {
    }
    for (std::uint64_t seed = options.seed; seed <= options.last_seed; ++seed) {
        SimResult result;
        // The handover is read only after a clean exit, so one left in the folder by an earlier
        // run is not taken for this seed's. A seed with no recorded end reads as false, since the
        // map creates missing entries that way.
        const bool read = finished[seed] && read_handover(seed_options(options, seed).out_dir, result);
        if (finished[seed] && !read) std::cerr << "starhive_simulate: seed " << seed << " left no summary\n";
        ok = read && ok;
        runs.emplace_back(seed, std::move(result));
    }
    return ok;
}

}  // namespace game::sim
