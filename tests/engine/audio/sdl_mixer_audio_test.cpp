#include <gtest/gtest.h>

#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/Synth.h"

namespace engine {
namespace {

// Runs on the dummy driver in CI; skipped where SDL cannot open audio at all.
TEST(SdlMixerAudio, LoadsSynthesisedSoundsAndControlsVoices) {
    Log log;
    log.set_echo_to_stderr(false);
    auto audio = SdlMixerAudio::open(log);
    if (!audio) GTEST_SKIP() << "no audio driver";
    Tone t;
    t.gate = 2.0;
    ASSERT_TRUE(audio->register_sound("tone", render_tone(t)));
    EXPECT_TRUE(audio->has_sound("tone"));
    EXPECT_FALSE(audio->register_sound("empty", Sound()));

    const VoiceId plain = audio->play("tone", 1, 0.0, false);
    const VoiceId late = audio->play("tone", 2, 0.4, true);
    ASSERT_NE(plain, kNoVoice);
    ASSERT_NE(late, kNoVoice);
    EXPECT_TRUE(audio->is_playing(plain));
    EXPECT_TRUE(audio->is_playing(late));
    audio->stop(late);
    EXPECT_FALSE(audio->is_playing(late));
    EXPECT_TRUE(audio->is_playing(plain));

    EXPECT_EQ(audio->play("tone", 2, 10.0, false), kNoVoice);  // nothing left after the offset
    EXPECT_EQ(audio->play("missing", 2, 0.0, false), kNoVoice);
    EXPECT_EQ(audio->play("tone", 5, 0.0, false), kNoVoice);

    audio->set_bus_volume_db(2, -12.0);
    EXPECT_EQ(audio->bus_volume_db(2), -12.0);
    // Re-registering cuts the voices of the old sound rather than leaving them on freed data.
    ASSERT_TRUE(audio->register_sound("tone", render_tone(t)));
    EXPECT_FALSE(audio->is_playing(plain));
}

// Many more starts than a bus has channels: the oldest voice gives way, nothing fails.
// Music streams from its own compact samples: it plays, fades, keeps a layer in step and
// is replaced whole, through the same voices as the rest.
TEST(SdlMixerAudio, StreamedSoundsPlayFadeAndTakeLayers) {
    Log log;
    log.set_echo_to_stderr(false);
    auto audio = SdlMixerAudio::open(log);
    if (!audio) GTEST_SKIP() << "no audio driver";
    Tone t;
    t.gate = 3.0;
    ASSERT_TRUE(audio->register_stream("track", render_tone(t, 22050)));
    ASSERT_TRUE(audio->register_stream("layer", render_tone(t, 22050)));
    EXPECT_TRUE(audio->has_sound("track"));
    EXPECT_FALSE(audio->register_stream("empty", Sound()));
    const VoiceId track = audio->fade_in("track", 1, true, 0.5);
    ASSERT_NE(track, kNoVoice);
    EXPECT_TRUE(audio->is_playing(track));
    const VoiceId layer = audio->play_alongside("layer", track, 0.0);
    ASSERT_NE(layer, kNoVoice);
    EXPECT_NE(layer, track);
    audio->glide(layer, 1.0, 1.0, false);
    EXPECT_TRUE(audio->is_playing(layer));
    audio->stop(layer);
    EXPECT_FALSE(audio->is_playing(layer));
    EXPECT_EQ(audio->play_alongside("layer", kNoVoice, 1.0), kNoVoice);
    ASSERT_TRUE(audio->register_stream("track", render_tone(t, 22050)));
    EXPECT_FALSE(audio->is_playing(track));
}

TEST(SdlMixerAudio, ABusTakesOverItsOldestChannelWhenFull) {
    Log log;
    log.set_echo_to_stderr(false);
    auto audio = SdlMixerAudio::open(log);
    if (!audio) GTEST_SKIP() << "no audio driver";
    Tone t;
    t.gate = 2.0;
    ASSERT_TRUE(audio->register_sound("tone", render_tone(t)));
    const VoiceId first = audio->play("tone", 1, 0.0, false);
    VoiceId last = kNoVoice;
    for (int i = 0; i < 40; ++i) last = audio->play("tone", 1, 0.0, false);
    ASSERT_NE(last, kNoVoice);
    EXPECT_TRUE(audio->is_playing(last));
    EXPECT_FALSE(audio->is_playing(first));
}

}  // namespace
}  // namespace engine
