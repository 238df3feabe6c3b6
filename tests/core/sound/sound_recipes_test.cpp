#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "art/sound/EffectRecipes.h"
#include "art/sound/MusicRecipes.h"
#include "art/sound/SoundSet.h"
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

TEST_F(SoundRecipesTest, LoopsJoinWithoutAClick) {
    for (const std::string name : {"UnLockMine", "InputText", "OpenGift", "MiningBgm", "ExploreBgm", "BattleBgm"}) {
        const SoundEntry* e = sounds().find_effect(name) ? sounds().find_effect(name) : sounds().find_music(name);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_TRUE(e->loop) << name;
        const auto& s = e->sound.samples();
        const std::size_t start = e->sound.frames_for(lead_in(e->sound) > 0.3 ? 0.4 : 0.0);
        EXPECT_LT(std::fabs(s.back() - s[start]), 0.02f) << name;
    }
    for (const char* once : {"EnterScene", "UpLevel", "BattleWin"}) EXPECT_FALSE(sounds().find_effect(once)->loop);
}

TEST_F(SoundRecipesTest, MusicIsAShortSteadyLoop) {
    for (const SoundEntry& e : sounds().music) {
        EXPECT_GE(e.sound.duration(), 8.0) << e.name;
        EXPECT_LE(e.sound.duration(), 20.0) << e.name;
        EXPECT_LE(e.sound.peak(), 0.9f) << e.name;
        // Sound all the way through: no quarter of the loop is near silence.
        const std::size_t quarter = e.sound.samples().size() / 4;
        for (int q = 0; q < 4; ++q) {
            engine::Sound part(e.sound.sample_rate(), 1,
                               {e.sound.samples().begin() + q * quarter, e.sound.samples().begin() + (q + 1) * quarter});
            EXPECT_GT(part.rms(), 0.03) << e.name << " quarter " << q;
        }
    }
}

TEST_F(SoundRecipesTest, RecipesAreDeterministic) {
    EXPECT_EQ(coin_drop_sound().samples(), sounds().find_effect("CoinDrop")->sound.samples());
    EXPECT_EQ(open_gift_sound().samples(), sounds().find_effect("OpenGift")->sound.samples());
    EXPECT_EQ(mining_bgm().samples(), sounds().find_music("MiningBgm")->sound.samples());
}

// Silent backends take each sound's declared length instead of the sound, so a declared
// length that drifted from its recipe would end voices early or late.
TEST_F(SoundRecipesTest, DeclaredLengthsAreWhatTheRecipesMake) {
    for (const SoundRecipe& r : sound_recipes()) {
        const SoundEntry* e = r.music ? sounds().find_music(r.name) : sounds().find_effect(r.name);
        ASSERT_NE(e, nullptr) << r.name;
        EXPECT_EQ(e->sound.sample_rate(), engine::Sound::kDefaultRate) << r.name;
        EXPECT_EQ(e->sound.frame_count(), r.frames) << r.name;
        EXPECT_EQ(e->loop, r.loop) << r.name;
    }
}

// For listening: STARHIVE_SOUND_DUMP=/some/dir test_core_sound --gtest_filter='*DumpAll*'
// writes every sound as a WAV (CI sets it, so the writing is tested there).
TEST_F(SoundRecipesTest, DumpAll) {
    const char* dir = std::getenv("STARHIVE_SOUND_DUMP");
    if (!dir) GTEST_SKIP() << "set STARHIVE_SOUND_DUMP to a folder";
    for (const auto* group : {&sounds().effects, &sounds().music})
        for (const SoundEntry& e : *group) {
            const auto bytes = engine::encode_wav(e.sound);
            std::ofstream out(std::string(dir) + "/" + e.name + ".wav", std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            EXPECT_TRUE(out.good()) << e.name;
        }
}

}  // namespace
}  // namespace game
