/*
 * Drives SoundManager against two backends and checks which voices it starts, stops and fades. The
 * fixture uses NullAudio, which keeps a clock and a record of starts and stops, with sounds made
 * beforehand. The SoundManagerFromRecipes tests let the manager make its sounds from recipes, and
 * most of them use SampleBackend, which holds frame counts and has no clock. Time passes just when
 * a test says so, through advance() or update(). The last test covers the music director, which
 * turns scene changes into play and stop calls.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <string>
#include <vector>

#include "art/sound/SoundSet.h"
#include "core/SoundManager.h"
#include "engine/audio/NullAudio.h"

namespace game {
namespace {

using engine::AudioRecord;

// The real synthesised set, made once for the whole suite.
class SoundManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_sounds = std::make_unique<SoundSet>(make_game_sounds()); }
    // Runs after the last test's fixture is gone, so no manager built on the set outlives it.
    static void TearDownTestSuite() { s_sounds.reset(); }

    void SetUp() override {
        // The log listener is added before the manager is built, so lines logged during
        // construction are caught too. The manager's own listener can come only after it exists.
        log.set_echo_to_stderr(false);
        log.add_listener([this](const std::string& line) { log_lines.push_back(line); });
        sound = std::make_unique<SoundManager>(audio, log, *s_sounds);
        sound->add_listener([this](const std::string& kind, const std::string& name) { heard.push_back(kind + " " + name); });
    }

    // Moves the backend's clock first, so that when the manager updates, voices that ran out in
    // this step have already ended. Calling the two the other way round would leave the manager
    // one step behind.
    void advance(double seconds) {
        audio.update(seconds);
        sound->update(seconds);
    }

    // Returns pointers into the backend's own records, in the order they were made. Take what is
    // needed from them before the records are cleared or added to.
    std::vector<const AudioRecord*> records_of(AudioRecord::Kind kind, const std::string& name) const {
        std::vector<const AudioRecord*> out;
        for (const auto& r : audio.records())
            if (r.kind == kind && r.name == name) out.push_back(&r);
        return out;
    }

    static std::unique_ptr<SoundSet> s_sounds;
    engine::NullAudio audio;
    engine::Log log;
    std::vector<std::string> log_lines;
    std::vector<std::string> heard;
    // Declared last so that it is destroyed first: its destructor stops voices through audio,
    // which must still be alive then.
    std::unique_ptr<SoundManager> sound;
};

std::unique_ptr<SoundSet> SoundManagerTest::s_sounds;

// Written out by hand, not taken from the sound set, so that a sound renamed or lost there fails a
// test.
const std::vector<std::string> kEffects = {
    "EnterScene", "PressButton",   "Toast",        "GetItem",   "Mining",          "CoinDrop",        "StarDustDrop",
    "UpLevel",    "UnLockMine",    "ExplorePlanet", "ExploreThing", "InputText",   "ClickIntensify",  "OpenGift",
    "GiftGet",    "BattleWin",     "BattleFail",   "RoleShortAttack", "RoleHighAttack", "EnemyHighAttack", "RoleDie"};
const std::vector<std::string> kMusic = {"MiningBgm", "ExploreBgm", "BattleBgm"};

TEST_F(SoundManagerTest, EveryNameOfTheVocabularyHasAPlayer) {
    for (const auto& name : kEffects) EXPECT_TRUE(sound->has_player(name)) << name;
    for (const auto& name : kMusic) EXPECT_TRUE(sound->has_player(name)) << name;
    EXPECT_FALSE(sound->has_player("Explosion"));
    // Every listed name has a player and the counts are equal, so the set holds no effect or track
    // missing from the lists. The battle's layer is not counted among the music.
    EXPECT_EQ(s_sounds->effects.size(), kEffects.size());
    EXPECT_EQ(s_sounds->music.size(), kMusic.size());
}

TEST_F(SoundManagerTest, EffectsStartPastTheirLeadInOnTheEffectsBus) {
    for (const auto& name : kEffects) {
        // Mining is checked apart below, because it starts at 0.0 and not 0.4 seconds in.
        if (name == "Mining") continue;
        audio.clear_records();
        sound->play_sfx(name);
        ASSERT_EQ(audio.records().size(), 1u) << name;
        const AudioRecord& r = audio.records()[0];
        EXPECT_EQ(r.name, name);
        EXPECT_DOUBLE_EQ(r.offset, 0.4) << name;
        EXPECT_EQ(r.bus, SoundManager::kEffectsBus) << name;
        EXPECT_TRUE(sound->is_sfx_playing(name)) << name;
    }
    audio.clear_records();
    sound->play_sfx("Mining");
    ASSERT_EQ(audio.records().size(), 1u);
    EXPECT_DOUBLE_EQ(audio.records()[0].offset, 0.0);
    EXPECT_EQ(audio.records()[0].bus, SoundManager::kEffectsBus);
}

TEST_F(SoundManagerTest, ARepeatedEffectRestartsInsteadOfOverlapping) {
    sound->play_sfx("EnterScene");
    advance(0.1);
    sound->play_sfx("EnterScene");
    const auto starts = records_of(AudioRecord::Kind::start, "EnterScene");
    const auto stops = records_of(AudioRecord::Kind::stop, "EnterScene");
    ASSERT_EQ(starts.size(), 2u);
    ASSERT_EQ(stops.size(), 1u);
    // The stop at 0.1 belongs to the first voice; the second starts again at 0.4, not where the
    // first had got to.
    EXPECT_EQ(stops[0]->voice, starts[0]->voice);
    EXPECT_DOUBLE_EQ(stops[0]->time, 0.1);
    EXPECT_DOUBLE_EQ(starts[1]->offset, 0.4);
    EXPECT_EQ(audio.playing_count(), 1u);
}

TEST_F(SoundManagerTest, MiningVoicesOverlapAndEachSoundsInFull) {
    const double length = audio.sound_duration("Mining");
    // The first voice must still be sounding when the second starts at 0.1, or there would be no
    // overlap to test.
    ASSERT_GT(length, 0.1);
    sound->play_sfx("Mining");
    advance(0.1);
    sound->play_sfx("Mining");
    EXPECT_EQ(sound->mining_voice_count(), 2u);
    EXPECT_TRUE(records_of(AudioRecord::Kind::stop, "Mining").empty());
    // The clock now stands at length + 0.01. The first voice ended at length, and the second,
    // started at 0.1, lasts until length + 0.1. The next step takes the clock to length + 0.11,
    // past both.
    advance(length - 0.1 + 0.01);  // the first has run out, the second not yet
    EXPECT_EQ(sound->mining_voice_count(), 1u);
    advance(0.1);
    EXPECT_EQ(sound->mining_voice_count(), 0u);
    // No stop was recorded, so both voices ran out by themselves and were not cut off.
    EXPECT_TRUE(records_of(AudioRecord::Kind::stop, "Mining").empty());
}

TEST_F(SoundManagerTest, MiningVoicesAreBoundedAndTheOldestGiveWay) {
    const std::size_t requests = SoundManager::kMaxMiningVoices + 4;
    // No time passes between the requests, so none of these voices can have ended by itself; the
    // four over the bound must each push one out.
    for (std::size_t i = 0; i < requests; ++i) sound->play_sfx("Mining");
    EXPECT_EQ(sound->mining_voice_count(), SoundManager::kMaxMiningVoices);
    EXPECT_EQ(audio.playing_count(), SoundManager::kMaxMiningVoices);
    const auto starts = records_of(AudioRecord::Kind::start, "Mining");
    const auto stops = records_of(AudioRecord::Kind::stop, "Mining");
    ASSERT_EQ(stops.size(), 4u);
    // The voices stopped are the first four started, in the same order.
    for (std::size_t i = 0; i < stops.size(); ++i) EXPECT_EQ(stops[i]->voice, starts[i]->voice);
}

TEST_F(SoundManagerTest, FinishedMiningVoicesAreFreedOverALongRun) {
    // An hour of ore at five a second: nothing piles up and nothing is cut short.
    for (int i = 0; i < 5 * 3600; ++i) {
        sound->play_sfx("Mining");
        advance(0.2);
    }
    // The last voice started 0.2 seconds ago and may still sound, but the one before it, 0.4
    // seconds old, must be gone.
    EXPECT_LE(sound->mining_voice_count(), 1u);
    EXPECT_TRUE(records_of(AudioRecord::Kind::stop, "Mining").empty());
}

TEST_F(SoundManagerTest, LoopingEffectsRunUntilStopped) {
    for (const char* name : {"UnLockMine", "InputText", "OpenGift"}) {
        sound->play_sfx(name);
        // Two minutes without a stop: a sound that does not loop would have run out, as
        // PressButton does below within five seconds.
        advance(120.0);
        EXPECT_TRUE(sound->is_sfx_playing(name)) << name;
        sound->stop_sfx(name);
        EXPECT_FALSE(sound->is_sfx_playing(name)) << name;
    }
    sound->play_sfx("PressButton");
    advance(5.0);
    EXPECT_FALSE(sound->is_sfx_playing("PressButton"));
}

TEST_F(SoundManagerTest, MusicLoopsFromItsStartOnTheMusicBus) {
    sound->play_bgm("MiningBgm");
    advance(60.0);
    sound->play_bgm("MiningBgm");
    const auto starts = records_of(AudioRecord::Kind::start, "MiningBgm");
    ASSERT_EQ(starts.size(), 2u);
    for (const auto* r : starts) {
        EXPECT_DOUBLE_EQ(r->offset, 0.0);
        EXPECT_EQ(r->bus, SoundManager::kMusicBus);
        EXPECT_TRUE(r->loop);
    }
    // Playing the same track again stops the old voice and starts a new one from the beginning, so
    // there are two starts and a single stop.
    EXPECT_EQ(records_of(AudioRecord::Kind::stop, "MiningBgm").size(), 1u);
    EXPECT_TRUE(sound->is_bgm_playing("MiningBgm"));
    sound->play_bgm("BattleBgm");
    // Starting the battle's track has already ended the old one. Stopping the old one by name
    // afterwards must leave the new one alone.
    sound->stop_bgm("MiningBgm");
    EXPECT_FALSE(sound->is_bgm_playing("MiningBgm"));
    EXPECT_TRUE(sound->is_bgm_playing("BattleBgm"));
}

// One track gives way to the next over half a second: the old one fades out and stops,
// the new one starts silent and rises.
TEST_F(SoundManagerTest, ATrackFadesIntoTheNext) {
    sound->play_bgm("MiningBgm");
    const engine::VoiceId mining = audio.records().back().voice;
    // Long enough for the track to reach full gain, so the fade measured below starts from 1.0.
    advance(2.0);
    EXPECT_DOUBLE_EQ(audio.voice_gain(mining), 1.0);
    audio.clear_records();
    sound->play_bgm("ExploreBgm");
    const engine::VoiceId explore = records_of(AudioRecord::Kind::start, "ExploreBgm").at(0)->voice;
    const auto stops = records_of(AudioRecord::Kind::stop, "MiningBgm");
    ASSERT_EQ(stops.size(), 1u);
    // The stop is recorded at once and carries the fade's length; the voice itself sounds on until
    // the fade is over.
    EXPECT_DOUBLE_EQ(stops[0]->seconds, SoundManager::kMusicFadeSeconds);
    EXPECT_DOUBLE_EQ(audio.voice_gain(explore), 0.0);
    advance(0.25);
    // 0.25 of 0.5 seconds is halfway, and both ramps are straight, so each voice stands at 0.5.
    EXPECT_NEAR(audio.voice_gain(explore), 0.5, 1e-9);
    EXPECT_NEAR(audio.voice_gain(mining), 0.5, 1e-9);
    // 0.55 seconds in all, just past the end of the fade.
    advance(0.3);
    EXPECT_FALSE(audio.is_playing(mining));
    EXPECT_DOUBLE_EQ(audio.voice_gain(explore), 1.0);
    EXPECT_TRUE(sound->is_bgm_playing("ExploreBgm"));
    EXPECT_FALSE(sound->is_bgm_playing("MiningBgm"));
}

// A battle's layer rises in step with its track, settles, and ends with the track; it
// never plays without it.
TEST_F(SoundManagerTest, ALayerRisesInStepWithItsTrackAndEndsWithIt) {
    // Without its track the request is dropped, not kept for later: the single start found below
    // has an offset of 10, not 0.
    sound->set_layer("BattleBgmRise", 1.0);
    EXPECT_TRUE(records_of(AudioRecord::Kind::start, "BattleBgmRise").empty());
    sound->play_bgm("BattleBgm");
    advance(10.0);
    sound->set_layer("BattleBgmRise", 1.0);
    const auto starts = records_of(AudioRecord::Kind::start, "BattleBgmRise");
    ASSERT_EQ(starts.size(), 1u);
    // The layer joins where the track is, 10 seconds in; starting at 0 would put the two out of
    // step.
    EXPECT_NEAR(starts[0]->offset, 10.0, 1e-9);
    EXPECT_EQ(starts[0]->bus, SoundManager::kMusicBus);
    const engine::VoiceId layer = starts[0]->voice;
    advance(SoundManager::kLayerGlideSeconds);
    EXPECT_DOUBLE_EQ(audio.voice_gain(layer), 1.0);
    EXPECT_DOUBLE_EQ(sound->layer_gain("BattleBgmRise"), 1.0);
    sound->set_layer("BattleBgmRise", 0.0);
    advance(SoundManager::kLayerGlideSeconds);
    EXPECT_DOUBLE_EQ(audio.voice_gain(layer), 0.0);
    EXPECT_TRUE(audio.is_playing(layer));  // silent, still in step for the next rise
    sound->set_layer("BattleBgmRise", 0.6);
    // Raising the layer again changes the gain of the voice that is still running, so no second
    // start is recorded.
    EXPECT_EQ(records_of(AudioRecord::Kind::start, "BattleBgmRise").size(), 1u);
    sound->play_bgm("MiningBgm");
    // Longer than the half second of the fade, so both the track and its layer have ended.
    advance(1.0);
    EXPECT_FALSE(audio.is_playing(layer));
    EXPECT_DOUBLE_EQ(sound->layer_gain("BattleBgmRise"), 0.0);
    log_lines.clear();
    // Layers and tracks are separate groups: a track's name is no layer and a layer's name is no
    // track, so each call logs one line.
    sound->set_layer("BattleBgm", 1.0);
    sound->play_bgm("BattleBgmRise");
    EXPECT_EQ(log_lines.size(), 2u);
}

TEST_F(SoundManagerTest, ListenersHearEveryStartAndStop) {
    sound->play_sfx("Toast");
    sound->stop_sfx("Toast");
    sound->play_sfx("Mining");
    sound->play_bgm("ExploreBgm");
    sound->stop_bgm("ExploreBgm");
    const std::vector<std::string> expected = {"sfx Toast", "sfx_stop Toast", "sfx Mining", "bgm ExploreBgm",
                                               "bgm_stop ExploreBgm"};
    // A kind and a name for each call, in the order of the calls. The stop of a track is heard
    // when it is asked for, not when its fade ends.
    EXPECT_EQ(heard, expected);
}

TEST_F(SoundManagerTest, AnUnknownNameLogsOneLineAndPlaysNothing) {
    struct Case {
        const char* what;
        void (SoundManager::*call)(const std::string&);
    };
    for (const Case& c : {Case{"play_sfx", &SoundManager::play_sfx}, Case{"stop_sfx", &SoundManager::stop_sfx},
                          Case{"play_bgm", &SoundManager::play_bgm}, Case{"stop_bgm", &SoundManager::stop_bgm},
                          // Each group knows only its own names.
                          Case{"play_sfx", nullptr}}) {
        log_lines.clear();
        // The entry without a function pointer passes play_sfx a real name from the other group,
        // which must be refused like an invented one.
        const std::string name = c.call ? "Explosion" : "MiningBgm";
        if (c.call) {
            (sound.get()->*c.call)(name);
        } else {
            sound->play_sfx(name);
        }
        ASSERT_EQ(log_lines.size(), 1u) << c.what;
        EXPECT_NE(log_lines[0].find(name), std::string::npos) << log_lines[0];
    }
    // The reverse case, an effect's name given to the music. After all these calls the backend has
    // recorded nothing and no listener was told of anything.
    sound->play_bgm("EnterScene");
    EXPECT_TRUE(audio.records().empty());
    EXPECT_TRUE(heard.empty());
}

TEST_F(SoundManagerTest, BusVolumesReachTheBackend) {
    sound->set_bus_volume_db(SoundManager::kMusicBus, -20.0);
    sound->set_bus_volume_db(SoundManager::kEffectsBus, -60.0);
    // Ties the bus constants to the backend's numbers, 1 for music and 2 for effects. Bus 0 was
    // not set and stays at 0 dB.
    EXPECT_EQ(audio.bus_volume_db(1), -20.0);
    EXPECT_EQ(audio.bus_volume_db(2), -60.0);
    EXPECT_EQ(sound->bus_volume_db(0), 0.0);
    sound->set_bus_volume_db(9, -10.0);
    // An unknown bus logs one line, and the two valid calls before it logged none.
    EXPECT_EQ(log_lines.size(), 1u);
}

TEST_F(SoundManagerTest, ItsVoicesStopWhenItGoes) {
    // One voice of each sort: a looping track, a looping effect and a mining voice, which the
    // manager counts apart. The first two would not end by themselves, so they would play on if
    // the manager did not stop them.
    sound->play_bgm("MiningBgm");
    sound->play_sfx("UnLockMine");
    sound->play_sfx("Mining");
    sound.reset();
    EXPECT_EQ(audio.playing_count(), 0u);
}

// A backend like a sound card's: it wants every sound's samples before it can play it.
class SampleBackend final : public engine::AudioBackend {
public:
    // Keeps just the length of each sound, which is enough to tell whether it is held and was made
    // in full. Nothing here takes a lock, so the object counts on being called from one thread.
    bool register_sound(const std::string& id, const engine::Sound& sound) override {
        frames[id] = sound.frame_count();
        return true;
    }
    bool has_sound(const std::string& id) const override { return frames.count(id) > 0; }
    engine::VoiceId play(const std::string& id, int, double, bool) override {
        // Noted before the check and marked when the sound is not there, so a list of plain names
        // proves that each sound was registered before it was played.
        played.push_back(id + (has_sound(id) ? "" : " (missing)"));
        if (!has_sound(id)) return engine::kNoVoice;
        live.insert(next);
        return next++;
    }
    // A voice lives until it is stopped; with no clock here, none runs out by itself.
    void stop(engine::VoiceId voice) override { live.erase(voice); }
    bool is_playing(engine::VoiceId voice) const override { return live.count(voice) > 0; }
    void forget_stream(const std::string& id) override { frames.erase(id); }
    void set_bus_volume_db(int, double) override {}
    double bus_volume_db(int) const override { return 0.0; }

    std::map<std::string, std::size_t> frames;
    std::vector<std::string> played;
    std::set<engine::VoiceId> live;
    engine::VoiceId next = 1;
};

// Updates, with no game time passing, until `done` holds; the bound is only a safety net.
template <typename Done>
void wait_for(SoundManager& sound, Done done) {
    // 60000 turns of at least 2 ms allow two minutes or more. Running out of turns is not reported
    // here, so callers check afterwards for what they waited for.
    for (int i = 0; i < 60000 && !done(); ++i) {
        sound.update(0.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Waits until every sound is made and handed to the backend. No game time passes meanwhile,
// so how long the worker takes (many seconds in a sanitized build on a busy machine) cannot
// count as silence; the bound is only a safety net.
void wait_for_every_sound(SoundManager& sound, const SampleBackend& audio) {
    wait_for(sound, [&] { return audio.frames.size() >= sound_recipes().size(); });
}

TEST(SoundManagerFromRecipes, SilentBackendGetsEveryLengthAtOnce) {
    engine::NullAudio audio;
    engine::Log log;
    log.set_echo_to_stderr(false);
    SoundManager sound(audio, log);
    // Checked straight after construction with no update between, so the lengths must come from
    // the recipes and cannot wait for the sounds to be made.
    for (const SoundRecipe& r : sound_recipes()) EXPECT_DOUBLE_EQ(audio.sound_duration(r.name), r.seconds()) << r.name;
}

TEST(SoundManagerFromRecipes, SoundsAskedForBeforeTheWorkerReachesThemAreMadeOnTheSpot) {
    SampleBackend audio;
    engine::Log log;
    log.set_echo_to_stderr(false);
    {
        SoundManager sound(audio, log);
        // Asked for at once, in an order unlike the worker's: each is there when it starts.
        sound.play_bgm("BattleBgm");
        sound.play_sfx("RoleDie");
        sound.play_sfx("Mining");
        // No name is marked as missing, so all three were registered before play() was called,
        // although no update has run.
        EXPECT_EQ(audio.played, (std::vector<std::string>{"BattleBgm", "RoleDie", "Mining"}));
        wait_for_every_sound(sound, audio);
    }
    // The manager is gone by now, so the counts are final. They must match the recipes for sounds
    // made on the spot and for those made by the worker alike.
    ASSERT_EQ(audio.frames.size(), sound_recipes().size());
    for (const SoundRecipe& r : sound_recipes()) EXPECT_EQ(audio.frames[r.name], r.frames) << r.name;
}

TEST(SoundManagerFromRecipes, TracksSilentForAWhileAreLetGoAndMadeAgainWhenPlayed) {
    SampleBackend audio;
    engine::Log log;
    log.set_echo_to_stderr(false);
    SoundManager sound(audio, log);
    wait_for_every_sound(sound, audio);
    ASSERT_EQ(audio.frames.size(), sound_recipes().size());
    auto held = [&audio](const char* name) { return audio.frames.count(name) > 0; };
    // Passes time in steps of half a second, as frames would, through the manager alone.
    auto play_on = [&sound](double seconds) {
        for (double t = 0; t < seconds; t += 0.5) sound.update(0.5);
    };

    sound.play_bgm("MiningBgm");
    // One second short of the limit; the two seconds that follow take it one second past.
    play_on(SoundManager::kMusicKeptSilentSeconds - 1);
    EXPECT_TRUE(held("BattleBgm"));  // not yet silent long enough
    play_on(2);
    EXPECT_TRUE(held("MiningBgm"));
    for (const char* gone : {"BattleBgm", "BattleBgmRise", "ExploreBgm"}) EXPECT_FALSE(held(gone)) << gone;
    EXPECT_TRUE(held("RoleDie"));  // effects stay

    // Played again: the frame asking does not make it; the worker does, the same, with its
    // layer, and the track starts once both are there.
    const std::size_t played_before = audio.played.size();
    sound.play_bgm("BattleBgm");
    EXPECT_FALSE(held("BattleBgm"));
    EXPECT_FALSE(held("BattleBgmRise"));
    EXPECT_FALSE(sound.is_bgm_playing("BattleBgm"));
    EXPECT_FALSE(sound.is_bgm_playing("MiningBgm"));  // the scene's change is not held up
    wait_for(sound, [&] { return sound.is_bgm_playing("BattleBgm"); });
    // Just the track is started. Its layer has been made again but stays unplayed, since no one
    // has called set_layer.
    EXPECT_EQ(std::vector<std::string>(audio.played.begin() + played_before, audio.played.end()),
              (std::vector<std::string>{"BattleBgm"}));
    for (const char* name : {"BattleBgm", "BattleBgmRise"}) EXPECT_EQ(audio.frames[name], find_recipe(name)->frames) << name;
    play_on(SoundManager::kMusicKeptSilentSeconds + 1);
    EXPECT_FALSE(held("MiningBgm"));  // faded out when the battle's track began
    EXPECT_TRUE(held("BattleBgm"));
    EXPECT_TRUE(held("BattleBgmRise"));  // a layer stays while its track plays
}

// Scenes changing again while a track let go is being made: the track asked for last plays,
// and one stopped before it was ready never starts.
TEST(SoundManagerFromRecipes, OfTracksAskedForWhileOneIsMadeTheLastPlays) {
    // A list of play and stop calls made in one go, with no update between them, and the track
    // that must be playing once everything is ready.
    struct Case {
        const char* what;
        std::vector<std::string> asked;  // "-Name" stops it
        const char* playing;             // "" for none
    };
    const Case cases[] = {
        {"two let go in a row", {"BattleBgm", "ExploreBgm"}, "ExploreBgm"},
        {"let go, then one still held", {"BattleBgm", "MiningBgm"}, "MiningBgm"},
        {"back to the first", {"BattleBgm", "ExploreBgm", "BattleBgm"}, "BattleBgm"},
        {"stopped before ready", {"BattleBgm", "-BattleBgm"}, ""},
    };
    for (const Case& c : cases) {
        SampleBackend audio;
        engine::Log log;
        log.set_echo_to_stderr(false);
        SoundManager sound(audio, log);
        wait_for_every_sound(sound, audio);
        sound.play_bgm("MiningBgm");
        // The <= adds one more half-second step, so the silent tracks go past the limit and are
        // let go, while MiningBgm is held because it plays.
        for (double t = 0; t <= SoundManager::kMusicKeptSilentSeconds; t += 0.5) sound.update(0.5);
        ASSERT_EQ(audio.frames.count("ExploreBgm"), 0u) << c.what;
        for (const std::string& a : c.asked) {
            if (a[0] == '-') sound.stop_bgm(a.substr(1));
            else sound.play_bgm(a);
        }
        // Waits until each track asked for is held by the backend. In the last case BattleBgm is
        // waited for although it was stopped, so the check proves that it stays silent once it is
        // ready.
        wait_for(sound, [&] {
            return std::all_of(c.asked.begin(), c.asked.end(), [&](const std::string& a) { return a[0] == '-' || audio.frames.count(a); });
        });
        // Gives the manager one more turn to start a track that became ready in the last one.
        sound.update(0.0);
        for (const char* track : {"MiningBgm", "BattleBgm", "ExploreBgm"})
            EXPECT_EQ(sound.is_bgm_playing(track), std::string(track) == c.playing) << c.what << ": " << track;
    }
}

// Scenes switch the music through the director alone: entering a scene starts its track and
// stops the one of the scene left; at the start, or when the same scene is entered again (a
// fresh main scene), every other track stops.
TEST_F(SoundManagerTest, TheMusicDirectorStopsTheTrackOfTheSceneLeft) {
    using S = MusicScene;
    struct Case {
        const char* what;
        std::vector<MusicScene> scenes;
        std::vector<std::string> last;  // what the last switch played and stopped
    };
    // With no earlier scene, or with the same scene entered again, there is no single track to
    // stop, so both others are named. The listener hears bgm_stop for them even though they were
    // not playing.
    const Case cases[] = {
        {"the game starts", {S::Mining}, {"bgm MiningBgm", "bgm_stop ExploreBgm", "bgm_stop BattleBgm"}},
        {"into exploration", {S::Mining, S::Explore}, {"bgm ExploreBgm", "bgm_stop MiningBgm"}},
        {"back from exploration", {S::Mining, S::Explore, S::Mining}, {"bgm MiningBgm", "bgm_stop ExploreBgm"}},
        {"into a battle", {S::Mining, S::Battle}, {"bgm BattleBgm", "bgm_stop MiningBgm"}},
        {"out of a battle", {S::Mining, S::Battle, S::Mining}, {"bgm MiningBgm", "bgm_stop BattleBgm"}},
        {"a fresh main scene", {S::Mining, S::Mining}, {"bgm MiningBgm", "bgm_stop ExploreBgm", "bgm_stop BattleBgm"}},
    };
    for (const Case& c : cases) {
        // Each case needs its own director, which must not remember a scene from the case before.
        SoundManager fresh(audio, log, *s_sounds);
        std::vector<std::string> last;
        fresh.add_listener([&](const std::string& kind, const std::string& name) { last.push_back(kind + " " + name); });
        for (MusicScene scene : c.scenes) {
            // Emptied before each scene, so that after the loop it holds just what the final
            // switch did.
            last.clear();
            fresh.music().enter(scene);
        }
        EXPECT_EQ(last, c.last) << c.what;
        EXPECT_EQ(fresh.music().scene(), c.scenes.back()) << c.what;
        EXPECT_TRUE(fresh.is_bgm_playing(MusicDirector::track_of(c.scenes.back()))) << c.what;
    }
}

}  // namespace
}  // namespace game
