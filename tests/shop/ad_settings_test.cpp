/*
 * Checks where the ad settings come from when several sources give them: environment variables, a
 * file in the player's folder and the shipped file. Each field is settled separately, so one
 * result can mix all three. The tests change a source while a game exists and ask for the settings
 * again, so they rely on settings() seeing the change without a restart.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/AdSettings.h"
#include "core/Mining.h"
#include "support/GameFixture.h"

namespace game::testing {
namespace {

class AdSettingsTest : public GameFixture {
protected:
    // Environment variables belong to the whole process, so they are removed here or later tests
    // would read them.
    void TearDown() override {
        for (const char* v : {"STARHIVE_AD_MEDIA_ID", "STARHIVE_AD_MEDIA_KEY", "STARHIVE_AD_SLOT_ID", "STARHIVE_AD_MEDIA_NAME"})
            unsetenv(v);
        GameFixture::TearDown();
    }
    void write_user_file(const std::string& text) {
        make_game();
        // The game is made first because it supplies the path. The temporary stream closes at the
        // end of the statement, so the text is on disk before settings() is asked.
        std::ofstream(game->hub().path_of("ad_service.json")) << text;
    }
};

TEST_F(AdSettingsTest, TheEnvironmentComesFirstThenThePlayersFileThenTheShippedOne) {
    make_game();
    const engine::AdConfig shipped = game->hub().ads.settings();
    EXPECT_EQ(shipped.media_name, "星巢");
    EXPECT_EQ(shipped.media_key.size(), 64u);
    EXPECT_GT(shipped.media_id, 0);
    EXPECT_GT(shipped.slot_id, 0);

    write_user_file(R"({"media_id": 42, "media_key": "userkey"})");
    engine::AdConfig c = game->hub().ads.settings();
    EXPECT_EQ(c.media_id, 42);
    EXPECT_EQ(c.media_key, "userkey");
    EXPECT_EQ(c.slot_id, shipped.slot_id);  // what the player's file leaves out

    setenv("STARHIVE_AD_MEDIA_KEY", "envkey", 1);
    setenv("STARHIVE_AD_SLOT_ID", "77", 1);
    // A value that is no number is passed over for this field alone: the id stays 42 from the
    // player's file, while the key and slot come from the environment.
    setenv("STARHIVE_AD_MEDIA_ID", "not a number", 1);
    clear_records();
    c = game->hub().ads.settings();
    EXPECT_EQ(c.media_key, "envkey");
    EXPECT_EQ(c.slot_id, 77);
    EXPECT_EQ(c.media_id, 42);
    // The key itself never reaches the log.
    for (const std::string& line : log_lines()) EXPECT_EQ(line.find("envkey"), std::string::npos) << line;
}

TEST_F(AdSettingsTest, ABrokenPlayersFileFallsBackToTheShippedSettings) {
    write_user_file("{not json");
    const engine::AdConfig c = game->hub().ads.settings();
    EXPECT_EQ(c.media_key.size(), 64u);
}

}  // namespace
}  // namespace game::testing
