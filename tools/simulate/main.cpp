// starhive_simulate: the balance bot. Plays the real game headless and reports when the
// milestones of progression come.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/simulate/CampaignSummary.h"
#include "tools/simulate/ProgressChart.h"
#include "tools/simulate/ProgressReport.h"
#include "tools/simulate/SeedRuns.h"
#include "tools/simulate/SeedSummary.h"
#include "tools/simulate/SimOptions.h"
#include "tools/simulate/Simulation.h"

namespace {

// Plays one run and writes its files into the run's folder.
bool run_one(const game::sim::SimOptions& options, game::sim::SimResult& result) {
    using namespace game::sim;
    std::error_code ec;
    std::filesystem::create_directories(options.out_dir, ec);
    // Tests for the folder itself rather than ec or the return value, since create_directories
    // returns false when the folder already exists.
    if (!std::filesystem::is_directory(options.out_dir)) {
        std::cerr << "starhive_simulate: cannot make the folder " << options.out_dir << "\n";
        return false;
    }
    // Stored in the caller's result before any check, so the caller can still read started and the
    // measurements when this function returns false.
    result = run_simulation(options);
    if (!result.started) {
        for (const auto& n : result.notes) std::cerr << "starhive_simulate: " << n << "\n";
        return false;
    }
    std::string error;
    const std::filesystem::path dir(options.out_dir);
    // A failed CSV does not stop the later files: each write is tried and reports its own error,
    // while ok remembers the failure.
    bool ok = write_progress_csv(result, (dir / "progress.csv").string(), error);
    if (!ok) std::cerr << "starhive_simulate: " << error << "\n";
    if (!write_milestones(result, options, (dir / "milestones.txt").string(), error)) {
        std::cerr << "starhive_simulate: " << error << "\n";
        ok = false;
    }
    // The chart is a nicety: a failure is reported but does not fail the run.
    if (!write_progress_chart(result, (dir / "progress.png").string(), error))
        std::cerr << "starhive_simulate: no chart: " << error << "\n";
    return ok;
}

}  // namespace

// Exits with 2 when the options or the output folder are unusable, 1 when a run or one of its
// required files fails, and 0 otherwise.
int main(int argc, char** argv) {
    using namespace game::sim;
    SimOptions options;
    std::string error;
    if (!parse_sim_options(argc, argv, options, error)) {
        std::cerr << "starhive_simulate: " << error << "\n" << sim_usage();
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(options.out_dir, ec);
    if (!std::filesystem::is_directory(options.out_dir)) {
        std::cerr << "starhive_simulate: cannot make the folder " << options.out_dir << "\n";
        return 2;
    }

    // Seeds 3 to 5 take this branch; a last_seed equal to or below seed falls through to the
    // single run.
    if (options.last_seed > options.seed) {
        std::vector<std::pair<std::uint64_t, SimResult>> runs;
        const bool ok = run_seeds(options, run_one, runs);
        const std::string summary = seed_summary_text(runs, options.active_seconds) + campaign_summary_text(runs);
        // The temporary stream closes at the end of this statement, so the file is flushed before
        // the summary is printed.
        std::ofstream((std::filesystem::path(options.out_dir) / "seeds.txt").string()) << summary;
        std::cout << summary;
        return ok ? 0 : 1;
    }
    SimResult result;
    const bool ok = run_one(options, result);
    // A run that played but could not save its files still prints its milestones, then exits with
    // 1.
    if (result.started) std::cout << milestone_text(result, options);
    return ok ? 0 : 1;
}
