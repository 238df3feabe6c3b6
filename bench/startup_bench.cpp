// Start-up of the real binary: from exec to the login screen answering a driver command.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/GameFixture.h"

extern char** environ;

namespace {

// Runs the binary headless on a fresh data folder (a first run: the tables are copied) and
// returns the seconds until the answer to its first command, a look at the login button.
double seconds_to_login_answer(const std::string& data_dir) {
    int to_child[2], from_child[2];
    if (pipe(to_child) != 0 || pipe(from_child) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, to_child[1]);
    posix_spawn_file_actions_addclose(&actions, from_child[0]);
    const char* other = std::getenv("STARHIVE_BENCH_BINARY");  // e.g. an older build, to compare
    const std::string binary = other && *other ? other : STARHIVE_BINARY;
    const char* argv[] = {binary.c_str(), "--headless", "--script", "-", "--data-dir", data_dir.c_str(),
                          "--clock", "1798675200", "--seed", "1", nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(to_child[0]);
    close(from_child[1]);
    double seconds = -1;
    if (spawned == 0) {
        const std::string script = "{\"cmd\":\"get\",\"path\":\"LoginButton\"}\n";
        if (write(to_child[1], script.data(), script.size()) == static_cast<ssize_t>(script.size())) {
            char c = 0;
            while (read(from_child[0], &c, 1) == 1 && c != '\n') {}
            if (c == '\n') seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    close(to_child[1]);  // end of script: the driver quits
    close(from_child[0]);
    if (spawned == 0) waitpid(pid, nullptr, 0);
    return seconds;
}

void BM_StartToLogin(benchmark::State& state) {
    game::testing::TempDir dir;
    int run = 0;
    for (auto _ : state) {
        const double s = seconds_to_login_answer(dir.path() + "/run" + std::to_string(run++) + "/d");
        if (s < 0) {
            state.SkipWithError("the binary did not answer");
            return;
        }
        state.SetIterationTime(s);
    }
}
// Median of five starts.
BENCHMARK(BM_StartToLogin)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
