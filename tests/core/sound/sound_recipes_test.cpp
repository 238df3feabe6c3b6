#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "art/sound/EffectRecipes.h"
#include "art/sound/MusicRecipes.h"
#include "art/sound/SoundLevels.h"
#include "art/sound/SoundSet.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/Mixing.h"
#include "engine/audio/WavFile.h"

namespace game {
namespace {

class SoundRecipesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_sounds = new SoundSet(make_game_sounds()); }
    static void TearDownTestSuite() {
        delete s_sounds;
        s_sounds = nullptr;
    }
    static const SoundSet& sounds() { return *s_sounds; }
    static const SoundEntry* entry_of(const std::string& name) {
        if (const SoundEntry* e = sounds().find_effect(name)) return e;
        if (const SoundEntry* e = sounds().find_music(name)) return e;
        return sounds().find_layer(name);
    }

private:
    static SoundSet* s_sounds;
};

SoundSet* SoundRecipesTest::s_sounds = nullptr;

// Seconds of silence before the first audible sample.
double lead_in(const engine::Sound& s) {
    std::size_t i = 0;
    while (i < s.samples().size() && std::fabs(s.samples()[i]) < 1e-4f) ++i;
    return static_cast<double>(i / s.channels()) / s.sample_rate();
}

TEST_F(SoundRecipesTest, EffectsAreAudibleUnclippedAndOpenWithTheirLeadIn) {
    for (const SoundEntry& e : sounds().effects) {
        const engine::Sound& s = e.sound;
        EXPECT_GT(s.peak(), 0.2f) << e.name;
        EXPECT_LE(s.peak(), 0.9f) << e.name;
        const double head = e.name == "Mining" ? 0.0 : 0.4;
        EXPECT_NEAR(lead_in(s), head, 0.002) << e.name;
        const double body = s.duration() - head;
        EXPECT_GT(body, 0.02) << e.name;
        EXPECT_LT(body, 4.0) << e.name;
    }
    // Ore clinks come several a second; each must be over quickly.
    EXPECT_LT(sounds().find_effect("Mining")->sound.duration(), 0.3);
}

// The sample after the last is the first again: no step in level or slope at the join.
TEST_F(SoundRecipesTest, LoopsJoinWithoutAClick) {
    for (const std::string name :
         {"UnLockMine", "InputText", "OpenGift", "MiningBgm", "ExploreBgm", "BattleBgm", "BattleBgmRise"}) {
        const SoundEntry* e = entry_of(name);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_TRUE(e->loop) << name;
        const auto& s = e->sound.samples();
        const std::size_t start = e->sound.frames_for(lead_in(e->sound) > 0.3 ? 0.4 : 0.0);
        const std::size_t n = s.size();
        const float join = std::fabs(s[start] - s[n - 1]);
        EXPECT_LT(join, 0.02f) << name;
        // The step across the join is no steeper than the wave's own steps around it.
        float steepest = 0.0f;
        for (std::size_t i = 1; i < 64; ++i)
            steepest = std::max({steepest, std::fabs(s[start + i] - s[start + i - 1]), std::fabs(s[n - i] - s[n - i - 1])});
        EXPECT_LE(join, steepest * 1.5f + 1e-4f) << name;
    }
    for (const char* once : {"EnterScene", "UpLevel", "BattleWin"}) EXPECT_FALSE(sounds().find_effect(once)->loop);
}

double rms_of(const std::vector<float>& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(count));
}

// How unlike two stretches are: the level of their difference against the louder one.
double unlikeness(const std::vector<float>& s, std::size_t a, std::size_t b, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double d = static_cast<double>(s[a + i]) - s[b + i];
        sum += d * d;
    }
    return std::sqrt(sum / static_cast<double>(count)) / std::max(rms_of(s, a, count), rms_of(s, b, count));
}

// An idle game stays open for hours: each track runs a minute and a half before any bar
// comes round again, and sounds all the way through.
TEST_F(SoundRecipesTest, MusicRunsAMinuteAndAHalfBeforeABarComesRound) {
    struct Case {
        const char* name;
        double bpm;
    };
    for (const Case c : {Case{"MiningBgm", 80.0}, Case{"ExploreBgm", 72.0}, Case{"BattleBgm", 140.0}}) {
        const engine::Sound& track = sounds().find_music(c.name)->sound;
        EXPECT_GE(track.duration(), 90.0) << c.name;
        EXPECT_LE(track.peak(), 0.9f) << c.name;
        const std::size_t bar = track.frames_for(4.0 * 60.0 / c.bpm);
        const std::size_t bars = track.frame_count() / bar;
        double closest = 1e9;
        for (std::size_t i = 0; i < bars; ++i) {
            EXPECT_GT(rms_of(track.samples(), i * bar, bar), 0.01) << c.name << " bar " << i;
            for (std::size_t j = i + 1; j < bars; ++j)
                closest = std::min(closest, unlikeness(track.samples(), i * bar, j * bar, bar));
        }
        // A bar heard again differs from its first hearing by next to nothing (noise aside,
        // well under a tenth); ours differ by more than that.
        EXPECT_GT(closest, 0.1) << c.name;
    }
}

// The mix is decided by kind: every sound measures its kind's loudness, so a press, a
// coin and a battle's end each sit where they should beside the music, and a battle's
// rising layer lifts its track by a few LU, not more.
TEST_F(SoundRecipesTest, EachKindMeetsItsLoudness) {
    for (const SoundRecipe& r : sound_recipes()) {
        const SoundEntry* e = entry_of(r.name);
        ASSERT_NE(e, nullptr) << r.name;
        const LoudnessTarget target = loudness_target(r.kind);
        EXPECT_NEAR(heard_loudness(e->sound, r), target.lufs, target.tolerance) << r.name;
    }
    for (SoundKind quieter : {SoundKind::ambience, SoundKind::music, SoundKind::ui})
        EXPECT_LT(loudness_target(quieter).lufs, loudness_target(SoundKind::feedback).lufs);
    EXPECT_LT(loudness_target(SoundKind::feedback).lufs, loudness_target(SoundKind::moment).lufs);

    engine::Sound risen = sounds().find_music("BattleBgm")->sound;
    engine::mix_into(risen, sounds().find_layer("BattleBgmRise")->sound, 0.0);
    const double lift = engine::integrated_lufs(risen) - engine::integrated_lufs(sounds().find_music("BattleBgm")->sound);
    EXPECT_GT(lift, 0.5);
    EXPECT_LT(lift, 3.0);
    EXPECT_LE(risen.peak(), 1.0f);
}

TEST_F(SoundRecipesTest, RecipesAreDeterministic) {
    EXPECT_EQ(make_sound(*find_recipe("CoinDrop")).samples(), sounds().find_effect("CoinDrop")->sound.samples());
    EXPECT_EQ(make_sound(*find_recipe("OpenGift")).samples(), sounds().find_effect("OpenGift")->sound.samples());
    EXPECT_EQ(make_sound(*find_recipe("MiningBgm")).samples(), sounds().find_music("MiningBgm")->sound.samples());
}

// Silent backends take each sound's declared length instead of the sound, so a declared
// length that drifted from its recipe would end voices early or late.
TEST_F(SoundRecipesTest, DeclaredLengthsAreWhatTheRecipesMake) {
    for (const SoundRecipe& r : sound_recipes()) {
        const SoundEntry* e = entry_of(r.name);
        ASSERT_NE(e, nullptr) << r.name;
        EXPECT_EQ(e->sound.sample_rate(), r.rate) << r.name;
        EXPECT_EQ(e->sound.frame_count(), r.frames) << r.name;
        EXPECT_EQ(e->loop, r.loop) << r.name;
    }
}

// For listening: STARHIVE_SOUND_DUMP=/some/dir test_core_sound --gtest_filter='*DumpAll*'
// writes every sound as a WAV (CI sets it, so the writing is tested there).
TEST_F(SoundRecipesTest, DumpAll) {
    const char* dir = std::getenv("STARHIVE_SOUND_DUMP");
    if (!dir) GTEST_SKIP() << "set STARHIVE_SOUND_DUMP to a folder";
    for (const auto* group : {&sounds().effects, &sounds().music, &sounds().layers})
        for (const SoundEntry& e : *group) {
            const auto bytes = engine::encode_wav(e.sound);
            std::ofstream out(std::string(dir) + "/" + e.name + ".wav", std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            EXPECT_TRUE(out.good()) << e.name;
        }
}

}  // namespace
}  // namespace game
