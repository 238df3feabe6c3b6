// The system asks the game to stop (a logout, a terminal closed, Ctrl-C): it leaves as a
// close does, stamping the leave and saving its statistics.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/FileIO.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using nlohmann::json;

// Reads one line of the game's answers.
std::string read_line(int fd) {
    std::string line;
    char c = 0;
    while (::read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

TEST(StopSignals, AHeadlessGameAskedToStopLeavesThroughThePathThatSaves) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        testing::TempDir dir;
        const std::string data = dir.path() + "/d";
        int to_game[2], from_game[2];
        ASSERT_EQ(::pipe(to_game), 0);
        ASSERT_EQ(::pipe(from_game), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(to_game[0], 0);
            ::dup2(from_game[1], 1);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 2);
            for (int fd : {to_game[0], to_game[1], from_game[0], from_game[1]}) ::close(fd);
            ::execl(STARHIVE_BINARY, STARHIVE_BINARY, "--headless", "--script", "-", "--data-dir", data.c_str(), "--resources",
                    STARHIVE_SOURCE_DIR, "--clock", "1798675200", "--seed", "3", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(to_game[0]);
        ::close(from_game[1]);
        const std::string commands = json{{"cmd", "press"}, {"path", "LoginButton"}}.dump() + "\n" +
                                     json{{"cmd", "advance"}, {"seconds", 10}}.dump() + "\n";
        ASSERT_EQ(::write(to_game[1], commands.data(), commands.size()), static_cast<ssize_t>(commands.size()));
        EXPECT_NE(read_line(from_game[0]).find("\"ok\":true"), std::string::npos);
        EXPECT_NE(read_line(from_game[0]).find("\"frames\""), std::string::npos);
        // The game now waits for its next line, as a driven game does.
        ::kill(pid, signal);
        ::close(to_game[1]);  // a signal just before its read began is then still seen
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(from_game[0]);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + signal) << status;

        std::string player, stats;
        ASSERT_TRUE(engine::read_file(data + "player_data.json", player));
        EXPECT_GT(json::parse(player)["data"][0]["exit_time"].get<double>(), 0) << "the leave is stamped";
        ASSERT_TRUE(engine::read_file(data + "stats.json", stats));
        EXPECT_GT(json::parse(stats)["time_played"].get<double>(), 7) << "the statistics of the whole run are saved";
    }
}

}  // namespace
}  // namespace game
