/*
 * Runs a headless game and checks that the two volume controls, their audio buses and the saved
 * player record agree. Control 1 drives the effects bus and control 2 the music bus, and a level
 * of -60 dB counts as off. Most tests plant levels in the save through store_levels, then change a
 * control by a press or by set_value, and read slider, bus and record separately. The bus follows
 * a change at once, while the record follows when the game is paused, left or closed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Mining.h"
#include "core/SoundManager.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "shop/MusicSettings.h"
#include "support/GameFixture.h"

namespace game::testing {
namespace {

constexpr int effects_bus = SoundManager::kEffectsBus;
constexpr int music_bus = SoundManager::kMusicBus;

class SettingsTest : public GameFixture {
protected:
    // Levels are read when a game starts, so the record has to be saved before the game under test
    // exists. One game seeds the tables and saves the changed player, then a second one boots from
    // the same data directory. It replaces an earlier game, so a loop may call it again and again.
    void store_levels(double music1, double music2) {
        make_game();
        game->boot();  // seeds the save tables
        PlayerRecord p = player();
        p.music1_value = music1;
        p.music2_value = music2;
        game->hub().save_player(p);
        // An empty pointer makes boot_to_main_scene build a new game; otherwise it would boot this
        // one a second time.
        game.reset();
        boot_to_main_scene();
    }
    void open_settings() {
        ASSERT_TRUE(press("EnterMusicSettings"));
        advance(0.3);
    }
    engine::Switch* toggle(int control) { return find_as<engine::Switch>("Music" + std::to_string(control) + "Switch"); }
    engine::Slider* bar(int control) { return find_as<engine::Slider>("Music" + std::to_string(control) + "Bar"); }
    double bus_db(int bus) { return game->sound().bus_volume_db(bus); }
};

TEST_F(SettingsTest, StoredLevelsAreRestoredOnTheirBusesAtStart) {
    struct Case {
        double stored1, stored2;
        bool on1, on2;
        double bar1, bar2;
    };
    // -60 is the off level itself: it hides the bar, while -59 still counts as on.
    const Case cases[] = {
        {-60, -20, false, true, -60, -20},
        {0, -60, true, false, 0, -60},
        {-35, -59, true, true, -35, -59},
        // Below the off level is no level: the control stays as laid out, on at 0 dB.
        {-75, 6, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored1) + " / " + std::to_string(c.stored2));
        store_levels(c.stored1, c.stored2);
        EXPECT_EQ(toggle(1)->is_on(), c.on1);
        EXPECT_EQ(toggle(2)->is_on(), c.on2);
        EXPECT_EQ(bar(1)->visible, c.on1);
        EXPECT_EQ(bar(2)->visible, c.on2);
        EXPECT_DOUBLE_EQ(bar(1)->value(), c.bar1);
        EXPECT_DOUBLE_EQ(bar(2)->value(), c.bar2);
        // Control 1 is the effects bus 2, control 2 the music bus 1; the master is untouched.
        EXPECT_DOUBLE_EQ(bus_db(effects_bus), c.bar1);
        EXPECT_DOUBLE_EQ(bus_db(music_bus), c.bar2);
        EXPECT_DOUBLE_EQ(bus_db(SoundManager::kMasterBus), 0);
    }
}

TEST_F(SettingsTest, SwitchingOffAndOnAgainComesBackAtZeroDecibels) {
    store_levels(0, -20);
    open_settings();
    ASSERT_TRUE(press("Music2Switch"));
    EXPECT_FALSE(bar(2)->is_visible_in_tree());
    EXPECT_DOUBLE_EQ(bus_db(music_bus), -60);
    ASSERT_TRUE(press("Music2Switch"));
    EXPECT_TRUE(bar(2)->is_visible_in_tree());
    EXPECT_DOUBLE_EQ(bar(2)->value(), 0);
    EXPECT_DOUBLE_EQ(bus_db(music_bus), 0);
    // A press on the slider's track sets the bus at once, dialog open or closed.
    const engine::Rect track = bar(2)->global_rect();
    // The press lands a quarter of the way along the track. The exact level is left open: it has
    // to be below -30 dB and equal to what the bus got.
    press_at(track.x + track.w * 0.25, track.y + track.h / 2);
    EXPECT_LT(bar(2)->value(), -30);
    EXPECT_DOUBLE_EQ(bus_db(music_bus), bar(2)->value());
    // The change is not saved until the game is left or paused.
    EXPECT_DOUBLE_EQ(player().music2_value, -20);
}

TEST_F(SettingsTest, LevelsAreSavedOnEveryLeavingMomentAndRestoredAtTheNextStart) {
    // Three of the moments arrive as app notices and one as the hub's exit_game event. Each pass
    // starts from 0 dB again, so a level saved by the pass before can't satisfy the checks.
    const char* moments[] = {"pause", "back", "close", "exit_game"};
    for (const char* moment : moments) {
        SCOPED_TRACE(moment);
        store_levels(0, 0);
        // Only control 1 moves, so the 0 expected for control 2 shows that saving leaves the other
        // level alone.
        bar(1)->set_value(-35);
        const std::string m = moment;
        if (m == "pause") game->notice(engine::AppNotice::Pause);
        else if (m == "back") game->notice(engine::AppNotice::Back);
        else if (m == "close") game->notice(engine::AppNotice::Close);
        else game->hub().events.exit_game.emit();
        EXPECT_DOUBLE_EQ(player().music1_value, -35);
        EXPECT_DOUBLE_EQ(player().music2_value, 0);
        game.reset();
        boot_to_main_scene();
        EXPECT_DOUBLE_EQ(bar(1)->value(), -35);
        EXPECT_DOUBLE_EQ(bus_db(effects_bus), -35);
    }
}

TEST_F(SettingsTest, ResumeSavesNothing) {
    store_levels(0, 0);
    bar(1)->set_value(-10);
    game->notice(engine::AppNotice::Resume);
    EXPECT_DOUBLE_EQ(player().music1_value, 0);
}

TEST_F(SettingsTest, CloseButtonSlidesTheDialogAway) {
    boot_to_main_scene();
    auto* settings = find_as<MusicSettings>("MusicSettings");
    open_settings();
    EXPECT_TRUE(settings->is_open());
    EXPECT_TRUE(find("MusicShadow")->is_visible_in_tree());
    // Forgets the sounds of opening, so an EnterScene found below comes from closing.
    clear_records();
    ASSERT_TRUE(press("MusicCloseButton"));
    advance(0.3);
    EXPECT_FALSE(settings->is_open());
    EXPECT_FALSE(settings->is_visible_in_tree());
    const auto effects = played_effects();
    EXPECT_NE(std::find(effects.begin(), effects.end(), "EnterScene"), effects.end());
}

TEST_F(SettingsTest, LeavingTheGameSavesEveryComponentsPart) {
    boot_to_main_scene();
    advance(40);  // the first mine brings ore into the harvest pool
    bar(2)->set_value(-12);
    // Read after the 40 seconds of play, so a later exit_time can come only from the leave call.
    const double before = player().exit_time;
    game->leave(engine::AppNotice::Close);
    const PlayerRecord p = player();
    EXPECT_DOUBLE_EQ(p.music2_value, -12);
    EXPECT_GT(p.exit_time, before);
    EXPECT_GT(p.s_output_sum, 0);
    const auto planets = table<Planet>();
    EXPECT_GT(planets.at(0).income, 0);
}

// The levels change what the mixer plays, not only the stored numbers.
TEST_F(SettingsTest, TheMixerPlaysAtTheChosenLevels) {
    // Built by hand because make_game uses options with real_audio off. The listeners of make_game
    // are therefore not attached, and boot_to_main_scene keeps this game because the pointer is
    // already set.
    GameOptions o = headless_options(data_dir(), 7);
    o.real_audio = true;
    game = std::make_unique<Game>(o);
    auto* mixer = dynamic_cast<engine::SdlMixerAudio*>(&game->audio());
    if (!mixer) GTEST_SKIP() << "no SDL_mixer output could be opened";
    boot_to_main_scene();
    open_settings();
    // SDL_mixer volumes run from 0 to 128, so 0 dB is 128 and a control switched off is 0.
    EXPECT_EQ(mixer->applied_volume(effects_bus), 128);
    ASSERT_TRUE(press("Music1Switch"));
    EXPECT_EQ(mixer->applied_volume(effects_bus), 0);
    EXPECT_EQ(mixer->applied_volume(music_bus), 128);
    ASSERT_TRUE(press("Music1Switch"));
    bar(1)->set_value(-6);
    // -6 dB is a factor of 10^(-6/20), about 0.501, and 128 times that is 64.2; the tolerance of 1
    // allows for whole steps.
    EXPECT_NEAR(mixer->applied_volume(effects_bus), 64, 1);
}

}  // namespace
}  // namespace game::testing
