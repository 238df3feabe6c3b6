// Runs the balance simulator as its users do, from the command line, and reads what it wrote.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace {

namespace fs = std::filesystem;

// The simulator is looked for in the same folder as the game's own binary.
std::string simulator() { return (fs::path(STARHIVE_BINARY).parent_path() / "starhive_simulate").string(); }

// Gives the exit code, or -1 when the process did not end normally, so a crash can match neither 0
// nor 2. The arguments reach the shell as written, which is why callers put quotes round their
// paths.
int run(const std::string& args) {
    const std::string cmd = "'" + simulator() + "' " + args + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Cells are cut at plain commas with no quoting. An empty last cell is dropped: "a,b," gives two
// cells, not three.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) out.push_back(cell);
    return out;
}

// Reads in binary so that PNG bytes arrive unchanged. A file that cannot be opened gives an empty
// string, which the searches in the tests then report as missing text.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SimulatorRun : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing simulator
        // gives one clear message.
        if (!fs::exists(simulator())) GTEST_FAIL() << "build starhive_simulate first: " << simulator();
    }
    game::testing::TempDir dir;
};

TEST_F(SimulatorRun, TenMinutesReachTheFirstUpgradeAndWriteTheReport) {
    const fs::path out = fs::path(dir.path()) / "report";
    ASSERT_EQ(run("--minutes 10 --seed 3 --quiet --out '" + out.string() + "'"), 0);

    std::ifstream csv(out / "progress.csv");
    ASSERT_TRUE(csv) << "no progress.csv";
    std::string header_line;
    std::getline(csv, header_line);
    const auto header = split(header_line);
    // Looks a column up by name, so the order of columns may change freely. A missing name is
    // recorded without stopping, which lets one run list all the missing ones.
    auto column = [&](const std::string& name) {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == name) return static_cast<int>(i);
        ADD_FAILURE() << "progress.csv has no column " << name;
        return -1;
    };
    const int time = column("time_s"), coins = column("star_coin"), rate = column("coin_rate"),
              planets = column("planets"), mines = column("mines_built"), level = column("max_level"),
              upgrades = column("upgrades");
    // These two are only checked for presence; their values are not used.
    column("buff_levels");
    column("explore_point");
    // Stops here if a column was missing, before its -1 could be used as an index.
    ASSERT_FALSE(::testing::Test::HasFailure());

    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(csv, line);)
        if (!line.empty()) rows.push_back(split(line));
    ASSERT_GE(rows.size(), 10u);
    // Rows as wide as the header make each column index valid in the lookups below.
    for (const auto& r : rows) ASSERT_EQ(r.size(), header.size());

    const auto& first = rows.front();
    const auto& last = rows.back();
    EXPECT_LT(std::stod(first[time]), 10.0);
    // Ten minutes are 600 seconds, and the last row may lie up to one second to either side.
    EXPECT_NEAR(std::stod(last[time]), 600.0, 1.0);
    EXPECT_GE(std::stod(last[coins]), 0.0);
    EXPECT_EQ(std::stoi(last[planets]), 1);
    EXPECT_GE(std::stoi(last[mines]), 1);
    // Upgrades happened and they show in the output.
    EXPECT_GT(std::stoi(last[upgrades]), 0);
    EXPECT_GT(std::stoi(last[level]), 1);
    // Compares the two ends of the run, so the rate may dip in between as long as it finishes
    // higher.
    EXPECT_GT(std::stod(last[rate]), std::stod(first[rate]));

    const std::string milestones = read_file(out / "milestones.txt");
    const auto at = milestones.find("first mine upgrade: ");
    ASSERT_NE(at, std::string::npos) << milestones;
    // The label is 20 characters long, so the value starts at + 20, and "not reached" takes up 11.
    EXPECT_NE(milestones.substr(at + 20, 11), "not reached") << milestones;
    // The campaign is played too: its milestone and its count of battles are reported.
    EXPECT_NE(milestones.find("first battle won: "), std::string::npos) << milestones;
    // No battle is expected to be won in the first minute.
    EXPECT_NE(milestones.find("Battles won by: 1m 00s 0"), std::string::npos) << milestones;
    EXPECT_NE(milestones.find("Campaign: battles won by"), std::string::npos) << milestones;

    const std::string png = read_file(out / "progress.png");
    ASSERT_GE(png.size(), 8u);
    // A PNG starts with one non-text byte, and the letters follow at positions 1 to 3.
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

// The shipped tables let a new player win the first battle within the first half hour.
TEST_F(SimulatorRun, FirstBattleIsWonInTheFirstHalfHour) {
    const fs::path out = fs::path(dir.path()) / "report";
    ASSERT_EQ(run("--minutes 30 --seed 1 --quiet --out '" + out.string() + "'"), 0);
    const std::string milestones = read_file(out / "milestones.txt");
    const auto at = milestones.find("first battle won: ");
    ASSERT_NE(at, std::string::npos) << milestones;
    // Here the label takes 18 characters; any value but "not reached" passes.
    EXPECT_NE(milestones.substr(at + 18, 11), "not reached") << milestones;
}

// Seeds played side by side in processes of their own report what one process playing them
// in turn reports, each seed's files included.
TEST_F(SimulatorRun, SeedsInParallelReportAsSeedsInTurn) {
    // Separate folders keep the two runs from overwriting each other's files.
    const fs::path in_turn = fs::path(dir.path()) / "turn", side_by_side = fs::path(dir.path()) / "parallel";
    ASSERT_EQ(run("--minutes 2 --seeds 1-3 --quiet --out '" + in_turn.string() + "'"), 0);
    ASSERT_EQ(run("--minutes 2 --seeds 1-3 --jobs 3 --quiet --out '" + side_by_side.string() + "'"), 0);
    const std::string summary = read_file(side_by_side / "seeds.txt");
    EXPECT_NE(summary.find("first mine upgrade:  1: "), std::string::npos) << summary;
    EXPECT_NE(summary.find("Campaign over the seeds (lowest / median / highest)"), std::string::npos) << summary;
    // The summaries must match byte for byte, so neither the number of jobs nor the order in which
    // they finish may show in the text.
    EXPECT_EQ(summary, read_file(in_turn / "seeds.txt"));
    for (const char* seed : {"seed1", "seed2", "seed3"})
        EXPECT_EQ(read_file(side_by_side / seed / "progress.csv"), read_file(in_turn / seed / "progress.csv")) << seed;
}

// Exit status 2 stands for a refused command line. The list covers missing values, zero, negative
// and non-numeric ones, a run length given twice over, and an option that must be refused.
TEST_F(SimulatorRun, BadCommandLinesAreRefusedBeforePlaying) {
    const char* bad[] = {"--hours", "--hours 0", "--hours -2", "--days x", "--seed 1.5", "--hours 1 --days 1",
                         "--speed 3", "--out", "--jobs 0", "--jobs x", "--jobs"};
    for (const char* args : bad) EXPECT_EQ(run(args), 2) << args;
}

}  // namespace
