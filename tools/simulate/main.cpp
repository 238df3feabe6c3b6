// starhive_simulate: the balance bot. Plays the real game headless and reports when the
// milestones of progression come.
#include <filesystem>
#include <iostream>

#include "tools/simulate/ProgressChart.h"
#include "tools/simulate/ProgressReport.h"
#include "tools/simulate/SimOptions.h"
#include "tools/simulate/Simulation.h"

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

    const SimResult result = run_simulation(options);
    if (!result.started) {
        for (const auto& n : result.notes) std::cerr << "starhive_simulate: " << n << "\n";
        return 1;
    }
    const std::filesystem::path dir(options.out_dir);
    bool ok = write_progress_csv(result, (dir / "progress.csv").string(), error);
    if (!ok) std::cerr << "starhive_simulate: " << error << "\n";
    if (!write_milestones(result, options, (dir / "milestones.txt").string(), error)) {
        std::cerr << "starhive_simulate: " << error << "\n";
        ok = false;
    }
    // The chart is a nicety: a failure is reported but does not fail the run.
    if (!write_progress_chart(result, (dir / "progress.png").string(), error))
        std::cerr << "starhive_simulate: no chart: " << error << "\n";
    std::cout << milestone_text(result, options);
    return ok ? 0 : 1;
}
