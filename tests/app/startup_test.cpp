/*
 * Runs the game as a separate process and checks what a user or a shell would see at startup: the
 * exit status, the output and the error text. The run helper does the redirection and reads the
 * results back, and MovedBinary sets up a copy of the binary with no data near it. Starting from
 * that bare state, the tests cover missing data, the places searched, a save folder that cannot be
 * made, wrong options and a missing display.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/GameFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    // Stays -1 when the program did not exit normally, for instance after a signal.
    int status = -1;
    std::string out, err;
};

// Runs a shell command line, with standard input from `input`.
ProgramRun run(const std::string& command, const std::string& input, const std::string& dir) {
    // Runs that share a folder overwrite these files, so the contents are copied into the result
    // before returning and earlier results stay valid.
    const std::string in = dir + "/in.txt", out = dir + "/out.txt", err = dir + "/err.txt";
    std::ofstream(in) << input;
    ProgramRun r;
    int raw = std::system((command + " <" + in + " >" + out + " 2>" + err).c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::stringstream o, e;
    o << std::ifstream(out).rdbuf();
    e << std::ifstream(err).rdbuf();
    r.out = o.str();
    r.err = e.str();
    return r;
}

// Counts newline characters, so text after the last newline is not counted as a line.
std::size_t count_lines(const std::string& s) { return std::count(s.begin(), s.end(), '\n'); }

const std::string login_script = "{\"cmd\":\"press\",\"path\":\"LoginButton\"}\n{\"cmd\":\"advance\",\"seconds\":3}\n";

// The binary copied into a bare folder, with no data of the game in reach.
struct MovedBinary {
    testing::TempDir dir;
    std::string bin() const { return dir.path() + "/bin/starhive"; }
    // The closing space lets the text stand before a command as shell assignments. None of these
    // folders is created here; a test makes the one it needs.
    std::string env() const {
        return "XDG_DATA_HOME=" + dir.path() + "/xdg-home XDG_DATA_DIRS=" + dir.path() + "/xdg-a:" + dir.path() + "/xdg-b ";
    }
    MovedBinary() {
        fs::create_directories(dir.path() + "/bin");
        fs::copy_file(STARHIVE_BINARY, bin());
    }
    // The script arrives on standard input, hence the dash. The "d" that ends the data path is a
    // file name prefix: the planet table becomes save/dplanet.json.
    ProgramRun play(const std::string& extra = "") const {
        return run(env() + bin() + " --headless --script - --data-dir " + dir.path() + "/save/d --clock 1798675200 " + extra,
                   login_script, dir.path());
    }
};

// Status 1 and a single error line are expected, naming each folder searched: beside the binary,
// the share folder next to it, then the XDG folders.
TEST(Startup, WithoutDataItNamesEveryFolderTriedInOneLineAndSavesNothing) {
    MovedBinary m;
    ProgramRun r = m.play();
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(count_lines(r.err), 1u) << r.err;
    for (const char* folder : {"/bin", "/share/starhive", "/xdg-home/starhive", "/xdg-a/starhive", "/xdg-b/starhive"})
        EXPECT_NE(r.err.find(m.dir.path() + folder), std::string::npos) << folder << " in: " << r.err;
    EXPECT_NE(r.err.find("file/planet.json"), std::string::npos);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(m.dir.path() + "/save/dplayer_data.json"));

    ProgramRun chosen = m.play("--resources " + m.dir.path() + "/nowhere");
    EXPECT_EQ(chosen.status, 1);
    EXPECT_NE(chosen.err.find("/nowhere"), std::string::npos);
    EXPECT_EQ(chosen.err.find("/bin"), std::string::npos) << "a chosen folder is the only one looked in";
}

TEST(Startup, FindsItsDataInEachPlaceItLooks) {
    for (const char* place : {"/bin", "/share/starhive", "/xdg-home/starhive", "/xdg-b/starhive"}) {
        // A new copy for each place, so that tables put there in an earlier round cannot be found.
        // Using xdg-b without xdg-a shows that the search goes past the first entry of the list.
        MovedBinary m;
        fs::create_directories(m.dir.path() + place);
        fs::copy(std::string(STARHIVE_SOURCE_DIR) + "/file", m.dir.path() + place + "/file");
        ProgramRun r = m.play();
        EXPECT_EQ(r.status, 0) << place << ": " << r.err;
        EXPECT_EQ(r.err, "") << place;
        EXPECT_TRUE(fs::exists(m.dir.path() + "/save/dplanet.json")) << place << ": the missing save folder is made";
    }
}

TEST(Startup, DataDirectoryThatCannotBeMadeGivesOneLineAndAFailingStatus) {
    testing::TempDir dir;
    // A plain file stands where a folder is needed, so making the path fails even for root, which
    // a permission bit would not ensure.
    std::ofstream(dir.path() + "/afile") << "x";
    ProgramRun r = run(std::string(STARHIVE_BINARY) + " --headless --script - --resources " + STARHIVE_SOURCE_DIR +
                    " --data-dir " + dir.path() + "/afile/save/d",
                login_script, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(count_lines(r.err), 1u) << r.err;
    EXPECT_NE(r.err.find(dir.path() + "/afile/save"), std::string::npos) << r.err;
}

// Usage mistakes end with 2, which sets them apart from the 1 of a failed start. Usage after a
// mistake goes to the error stream, while requested help goes to standard output.
TEST(Startup, CommandLineMistakesPrintTheUsageAndExitWithTwo) {
    testing::TempDir dir;
    for (const char* args : {"--bogus", "--data-dir", "--clock 1e300", "extra"}) {
        ProgramRun r = run(std::string(STARHIVE_BINARY) + " " + args, "", dir.path());
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("usage: starhive"), std::string::npos) << args;
        EXPECT_EQ(r.out, "") << args;
    }
    ProgramRun help = run(std::string(STARHIVE_BINARY) + " -h", "", dir.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--data-dir DIR"), std::string::npos);
    ProgramRun version = run(std::string(STARHIVE_BINARY) + " -V", "", dir.path());
    EXPECT_EQ(version.status, 0);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(version.out.rfind("starhive ", 0), 0u);
}

TEST(Startup, WithoutADisplayTheFirstLineSaysSoAndSuggestsTheDriver) {
    testing::TempDir dir;
    // The variables are removed so that the test behaves the same on a desktop, where a window
    // would otherwise open, and where a chosen SDL driver could stand in for a display.
    ProgramRun r = run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(STARHIVE_BINARY) +
                    " --resources " + STARHIVE_SOURCE_DIR + " --data-dir " + dir.path() + "/d",
                "", dir.path());
    EXPECT_EQ(r.status, 1);
    // With no newline in the text, find gives npos and the whole text is taken.
    const std::string first = r.err.substr(0, r.err.find('\n'));
    EXPECT_NE(first.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(first.find("--headless"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace game
