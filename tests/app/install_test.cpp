/*
 * Installs the build into a temporary prefix with CMake and plays the installed binary from there.
 * First the files are checked in place, then a short script is run and its answers are read back
 * from a file. The binary gets no resource folder and search paths that lead nowhere, so a
 * populated main scene proves that it found the installed tables.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/GameFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// std::system returns a wait status, which is unpacked here into the exit code. A command ended by
// a signal gives -1, so it cannot pass for a success.
int shell(const std::string& command) {
    int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// A file that is missing or empty gives an empty string, so a failure message can use this without
// checking first.
std::string slurp(const std::string& path) {
    std::stringstream s;
    s << std::ifstream(path).rdbuf();
    return s.str();
}

TEST(Install, PutsEachPartInItsPlaceAndTheInstalledGamePlaysIntoAPopulatedMainScene) {
    testing::TempDir dir;
    const std::string prefix = dir.path() + "/prefix";
    // The install step copies what is already in the build tree and compiles nothing, so the build
    // has to be complete beforehand. Its output is kept to be shown if it fails.
    ASSERT_EQ(shell(std::string(STARHIVE_CMAKE) + " --install " + STARHIVE_BUILD_DIR + " --prefix " + prefix +
                    " >" + dir.path() + "/install.txt 2>&1"),
              0)
        << slurp(dir.path() + "/install.txt");
    for (const char* part : {"bin/starhive", "share/starhive/file/planet.json", "share/starhive/file/adv.json",
                             "share/applications/starhive.desktop", "share/metainfo/io.github.starhive.Starhive.metainfo.xml",
                             "share/man/man6/starhive.6.gz", "share/icons/hicolor/48x48/apps/starhive.png",
                             "share/icons/hicolor/128x128/apps/starhive.png", "share/icons/hicolor/256x256/apps/starhive.png",
                             "share/icons/hicolor/512x512/apps/starhive.png"})
        EXPECT_TRUE(fs::exists(prefix + "/" + part)) << part;
    // An exact count of folder entries, so adding or dropping a default table means changing this
    // number too.
    EXPECT_EQ(std::distance(fs::directory_iterator(prefix + "/share/starhive/file"), fs::directory_iterator{}), 14)
        << "the fourteen default tables";
    const std::string desktop = slurp(prefix + "/share/applications/starhive.desktop");
    EXPECT_NE(desktop.find("Name=星巢"), std::string::npos);
    EXPECT_NE(desktop.find("Categories=Game;Simulation;"), std::string::npos);

    // The installed binary, away from the build tree and with no other copy in reach, finds its
    // tables in ../share/starhive.
    const std::string script = dir.path() + "/script.jsonl";
    // The newlines are separate plain literals because a raw string would keep the backslash and
    // the n as they are. The temporary stream closes at the end of the statement, before the game
    // reads the script.
    std::ofstream(script) << R"({"cmd":"press","path":"LoginButton"})" "\n"
                          << R"({"cmd":"advance","seconds":3})" "\n"
                          << R"({"cmd":"tree","path":"MainScene","depth":1})" "\n"
                          << R"({"cmd":"get","path":"MainScene/PlanetView1/HarvestButton"})" "\n"
                          << R"({"cmd":"table","name":"planet"})" "\n";
    // The folder "none" is never created, so a copy of the game already on the machine cannot
    // supply the tables.
    const std::string env = "XDG_DATA_HOME=" + dir.path() + "/none XDG_DATA_DIRS=" + dir.path() + "/none ";
    ASSERT_EQ(shell(env + prefix + "/bin/starhive --headless --script " + script + " --data-dir " + dir.path() +
                    "/save/d --clock 1798675200 --seed 1 >" + dir.path() + "/out.txt 2>" + dir.path() + "/err.txt"),
              0)
        << slurp(dir.path() + "/err.txt");
    EXPECT_EQ(slurp(dir.path() + "/err.txt"), "") << "a clean start logs nothing below a warning";
    std::istringstream out(slurp(dir.path() + "/out.txt"));
    std::vector<json> answers;
    for (std::string line; std::getline(out, line);) answers.push_back(json::parse(line));
    ASSERT_EQ(answers.size(), 5u);
    std::vector<std::string> children;
    for (auto& c : answers[2]["tree"]["children"]) children.push_back(c["name"]);
    for (const char* screen : {"PlanetView1", "ButtonUI"})
        EXPECT_NE(std::find(children.begin(), children.end(), screen), children.end()) << screen;
    EXPECT_TRUE(answers[3]["ok"]) << answers[3].dump();
    EXPECT_GT(answers[4]["data"].size(), 1u) << "the galaxy's planets were copied from the installed tables";
}

}  // namespace
}  // namespace game
